// Markers and the enlarged Sun as GL draws them, read back from the window of the scene
// build tests (256 x 256, in the baked runtime folder).
#include "app/BodyInfo.h"
#include "app/Planet.h"
#include "app/Scene.h"
#include "gl/GL_Camera.h"
#include "gl/GL_SceneLighting.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const int kSize = 256; // the window of app_scene_build_tests

std::vector<unsigned char> ReadBack()
{
    std::vector<unsigned char> rgb(3 * kSize * kSize);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSize, kSize, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

const unsigned char* At(const std::vector<unsigned char>& rgb, int x, int y)
{
    return &rgb[3 * (static_cast<std::size_t>(y) * kSize + x)];
}

// Pixels of row y with any channel above 8, from the left edge of the window.
int LitWidth(const std::vector<unsigned char>& rgb, int y)
{
    int lit = 0;
    for (int x = 0; x < kSize; ++x)
    {
        const unsigned char* p = At(rgb, x, y);
        lit += std::max({p[0], p[1], p[2]}) > 8 ? 1 : 0;
    }
    return lit;
}

// The window's perspective over the whole window, the camera's look-at on the modelview.
void SceneMatrices()
{
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 1.0, 0.1, 2000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    CGL_Camera().LookAt();
}

unsigned int OneTexel(const unsigned char rgb[3])
{
    unsigned int name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

// The window's two lightings: model time's ambient light, and date time's faint scene ambient.
struct CLightingCase
{
    const char* time;
    float lightAmbient;
    float sceneAmbient;
};

const CLightingCase kLightings[] = {{"model time", 0.2f, 0.2f}, {"date time", 0.0f, 0.06f}};

} // namespace

// A moon far too small to see, lit from the right of the window: its marker is 8 logical
// pixels across, its day half in the full mean colour, its night half dim but not black,
// whatever ambient light the kind of time brings; the material is given back after.
TEST(MarkerDraw, NightHalfIsAQuarterOfTheDayHalfInEitherTime)
{
    static const unsigned char kMean[3] = {200, 150, 100};
    static const unsigned char kWhiteTexel[3] = {255, 255, 255};
    static const float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    static const float kNone[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    static const float kFromTheRight[4] = {1.0f, 0.0f, 0.0f, 0.0f}; // eye coordinates
    const float pixelsPerLogical = 2.0f;                            // a disc of 16 window pixels

    CPlanet planet;
    planet.satellites.resize(1);
    CMond& moon = planet.satellites[0];
    unsigned int patches[2] = {OneTexel(kWhiteTexel), OneTexel(kWhiteTexel)};
    moon.SetShape(20, 10, kWhite, 0.05f, 0.05f);
    moon.SetPatchTextures(patches, 2, 1);
    moon.Create();
    moon.meanTextureName = OneTexel(kMean);
    moon.placed = true; // at the centre of the window

    for (const CLightingCase& c : kLightings)
    {
        const float lightAmbient[4] = {c.lightAmbient, c.lightAmbient, c.lightAmbient, 1.0f};
        const float sceneAmbient[4] = {c.sceneAmbient, c.sceneAmbient, c.sceneAmbient, 1.0f};
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        CGL_SceneLighting lighting;
        lighting.SetLight(kFromTheRight, lightAmbient, kWhite, sceneAmbient);
        lighting.SetFrontAmbientAndDiffuse(kWhite); // as the window's overlay leaves it
        SceneMatrices();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        planet.DrawSatellites(false, false, pixelsPerLogical, lighting);
        const std::vector<unsigned char> rgb = ReadBack();
        glPopAttrib();

        const int centre = kSize / 2; // the disc's centre lies on the corner of pixel 128
        EXPECT_NEAR(LitWidth(rgb, centre), 16, 1) << c.time;
        const unsigned char* day = At(rgb, centre + 4, centre);
        const unsigned char* night = At(rgb, centre - 5, centre);
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_GE(day[k], 0.9 * kMean[k]) << c.time << ", channel " << k;
            EXPECT_GT(night[k], 0.1 * day[k]) << c.time << ", channel " << k;
            EXPECT_LT(night[k], 0.5 * day[k]) << c.time << ", channel " << k;
        }
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(lighting.FrontEmission()[k], kNone[k]) << c.time;
            EXPECT_EQ(lighting.FrontAmbient()[k], kWhite[k]) << c.time;
            EXPECT_EQ(lighting.FrontDiffuse()[k], kWhite[k]) << c.time;
        }
    }
    glDeleteTextures(1, &moon.meanTextureName);
    moon.Release();
}

// The Sun zoomed out is drawn no smaller than a marker, and its halo grows with it: the
// frame is the one of the zoom at which the Sun shows exactly 8 logical pixels across.
TEST(MarkerDraw, ZoomedOutSunShowsAsLargeAsAMarkerWithItsHalo)
{
    // The Sun's own width in window pixels is 2 * 20.2 * zoom * cot(22.5 deg) * 128 / 60.
    const double sunPixelsPerZoom = 2.0 * 20.2 * 2.414213562 * 128.0 / 60.0;
    CScene scene;
    ASSERT_TRUE(scene.Build(kSunIndex, false));
    scene.LoadDisks(false);
    auto frame = [&scene](float zoom, float pixelsPerLogical) {
        SceneMatrices();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        glScalef(zoom, zoom, zoom);
        scene.DrawCentre(kSunIndex, 0.0f, false, pixelsPerLogical);
        glPopMatrix();
        std::srand(4711); // the same flicker in every frame
        scene.DrawHalo(zoom);
        return ReadBack();
    };

    const struct
    {
        float zoom;
        float scale;
    } kCases[] = {{0.7f, 1.0f}, {0.02f, 1.0f}, {0.02f, 1.5f}, {0.01f, 1.5f}};
    for (const auto& c : kCases)
    {
        const double shown = sunPixelsPerZoom * c.zoom / c.scale;
        const double expected = shown < 8.0 ? 8.0 / shown : 1.0;
        const std::vector<unsigned char> drawn = frame(c.zoom, c.scale);
        EXPECT_NEAR(scene.SunEnlargement(), expected, 1e-3 * expected) << "zoom " << c.zoom << ", scale " << c.scale;
        if (expected == 1.0)
            continue;
        // As drawn at the zoom that shows it 8 logical pixels across, unenlarged.
        const std::vector<unsigned char> reference = frame(static_cast<float>(c.zoom * expected), c.scale);
        EXPECT_NEAR(scene.SunEnlargement(), 1.0, 1e-3);
        int off = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            off += std::abs(drawn[i] - reference[i]) > 2 ? 1 : 0;
        EXPECT_LE(off, 8) << "zoom " << c.zoom << ", scale " << c.scale;
        // Halo and Sun together reach well beyond the Sun's 8 logical pixels.
        EXPECT_GE(LitWidth(drawn, kSize / 2), static_cast<int>(8.0f * c.scale)) << "zoom " << c.zoom;
    }
    scene.Release();
}
