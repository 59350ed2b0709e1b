// Looks at pixels: a textured patched sphere and a textured disk drawn into the
// window's back buffer. Each picture is also written to render_*.ppm in the test's
// folder, for a look with an image viewer.
#include "gl/GL_DirectionalLight.h"
#include "gl/GL_Camera.h"
#include "gl/GL_Disk.h"
#include "gl/GL_EllipsoidPatched.h"
#include "gl/GL_MatObject.h"
#include "gl/GL_SceneLighting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "GlTestContext.h"
#include "TgaTestFiles.h"

namespace {

using tgatest::Colour;

// One scene unit per pixel: glOrtho(-64 .. 64) on the 128-pixel window, centre (64, 64).
const float kHalf = 64.0f;
const int kCentre = 64;

const Colour kRed{255, 0, 0};
const Colour kGreen{0, 255, 0};
const Colour kBlue{0, 0, 255};
const Colour kBlack{0, 0, 0};

class GL_RenderTest : public testing::Test
{
protected:
    void SetUp() override { gltest::ResetState(kHalf); }
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    // Reads the window, saves it as name.ppm and checks the pixels at the given
    // offsets from the centre.
    struct Probe
    {
        int dx, dy;
        Colour colour;
    };
    void ExpectPixels(const std::string& name, std::initializer_list<Probe> probes)
    {
        const std::vector<unsigned char> pixels = gltest::ReadPixels();
        SavePpm("render_" + name + ".ppm", pixels);
        for (const Probe& p : probes)
        {
            const gltest::Rgb got = gltest::PixelAt(pixels, kCentre + p.dx, kCentre + p.dy);
            EXPECT_NEAR(got.r, p.colour.r, 2) << name << " at " << p.dx << ", " << p.dy;
            EXPECT_NEAR(got.g, p.colour.g, 2) << name << " at " << p.dx << ", " << p.dy;
            EXPECT_NEAR(got.b, p.colour.b, 2) << name << " at " << p.dx << ", " << p.dy;
        }
    }

private:
    // Binary PPM, top row first (GL rows come bottom first).
    static void SavePpm(const std::string& path, const std::vector<unsigned char>& pixels)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const int size = gltest::kWindowSize;
        out << "P6\n" << size << " " << size << "\n255\n";
        for (int y = size - 1; y >= 0; --y)
            out.write(reinterpret_cast<const char*>(&pixels[y * size * 3]), size * 3);
    }
};

} // namespace

TEST_F(GL_RenderTest, PatchedSphereShowsEachImageHalfOnItsHemisphere)
{
    // Left half of the picture red, right half green, split into 2 x 1 patches:
    // patch 0 covers longitudes 0 .. pi (z >= 0), patch 1 pi .. 2pi.
    const std::string path =
        tgatest::WriteRgb("render_body.tga", 8, 4, [](int x, int) { return x < 4 ? kRed : kGreen; });
    unsigned int* names = CGL_Texture().LoadSplitTextures(path.c_str(), 2, 1, false);
    ASSERT_NE(names, nullptr);
    const float colour[4] = {1, 1, 1, 1};
    CGL_EllipsoidPatched body;
    body.SetShape(20, 10, colour, 40.0f, 40.0f);
    body.SetPatchTextures(names, 2, 1);
    body.Create();

    // Seen with z turned upwards on the screen: z >= 0 is the upper half.
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    body.DrawPatches();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    ExpectPixels(
        "sphere",
        {{0, 20, kRed}, {-25, 10, kRed}, {0, -20, kGreen}, {25, -10, kGreen}, {0, 45, kBlack}, {-60, -60, kBlack}});

    // A patch whose texture name is 0 is not drawn: the background stays.
    const unsigned int green = names[1];
    names[1] = 0;
    glClear(GL_COLOR_BUFFER_BIT);
    body.DrawPatches();
    ExpectPixels("sphere_half", {{0, 20, kRed}, {0, -20, kBlack}, {25, -10, kBlack}});
    names[1] = green;

    body.Release();
    delete[] names;
}

TEST_F(GL_RenderTest, DiskCarriesItsRadialProfileFromCentreToRim)
{
    // Ring images hold their profile along the top row: the rim at the left (s = 0),
    // the centre at the right (s = 1).
    tgatest::WriteRgb("render_ring.tga", 2, 1, [](int x, int) { return x == 0 ? kGreen : kBlue; });
    tgatest::WriteGrey("A_render_ring.tga", 2, 1, [](int, int) { return 255; });
    CGL_Disk disk;
    ASSERT_TRUE(disk.LoadTextureTga2D("render_ring.tga", "A_render_ring.tga", false, false));
    disk.segments = 256;
    disk.radius = 50.0f;
    disk.CreateList();

    glEnable(GL_TEXTURE_2D);
    disk.Draw();
    glDisable(GL_TEXTURE_2D);
    ExpectPixels("disk", {{3, 0, kBlue},
                          {0, -4, kBlue},
                          {45, 0, kGreen},
                          {-30, 30, kGreen},
                          {0, -46, kGreen},
                          {40, 40, kBlack},
                          {0, 55, kBlack}});
    disk.DeleteList();
    disk.DeleteTexture();
}

namespace {

// The scene's light: directional from the left and in front, fixed to the viewer,
// with grey ambient light and no specular reflection; w = 1 makes it positional.
void LightAsTheScene(float w)
{
    static const float kGrey[] = {0.2f, 0.2f, 0.2f, 1.0f};
    static const float kWhiteLight[] = {1.0f, 1.0f, 1.0f, 1.0f};
    static const float kNoSpecular[] = {0.0f, 0.0f, 0.0f, 1.0f};
    static const float kMaterial[] = {0.9f, 0.7f, 0.5f, 1.0f};
    const float position[] = {-3000.0f, 0.0f, 6000.0f, w};
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();
    glLightfv(GL_LIGHT0, GL_AMBIENT, kGrey);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kWhiteLight);
    glLightfv(GL_LIGHT0, GL_SPECULAR, kWhiteLight);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kGrey);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kNoSpecular);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, kMaterial);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

// A ring image 16 texels wide whose alpha is above zero only in its outer texels
// (the left of the top row): opaqueTexels of them, green at the rim, white inside.
void WriteRing(const std::string& name, int opaqueTexels)
{
    tgatest::WriteRgb(name + ".tga", 16, 1, [](int x, int) { return x == 0 ? kGreen : Colour{255, 255, 255}; });
    tgatest::WriteGrey("A_" + name + ".tga", 16, 1, [=](int x, int) { return x < opaqueTexels ? 200 : 0; });
}

bool NoColour(const float rgba[4])
{
    return rgba[0] == 0.0f && rgba[1] == 0.0f && rgba[2] == 0.0f;
}

// GL's current lighting, read back, as CGL_DirectionalLight models it: GL_LIGHT0
// alone, directional, no spot cone, no specular reflection, no colour material,
// one-sided, normals normalised; with the current modelview. False for any other
// lighting. The program never asks GL for this: it keeps the light it set.
bool ReadDirectionalLight(CGL_DirectionalLight& light)
{
    GLint lights = 8;
    GLint twoSided = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &lights);
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    if (!glIsEnabled(GL_LIGHT0) || !glIsEnabled(GL_NORMALIZE) || glIsEnabled(GL_COLOR_MATERIAL) || twoSided != 0)
        return false;
    for (GLint i = 1; i < lights; ++i)
    {
        if (glIsEnabled(static_cast<GLenum>(GL_LIGHT0 + i)))
            return false;
    }
    float position[4], cutoff = 0.0f, lightAmbient[4], lightDiffuse[4], lightSpecular[4];
    float sceneAmbient[4], emission[4], ambient[4], diffuse[4], specular[4], modelview[16];
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse);
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, lightSpecular);
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient);
    glGetMaterialfv(GL_FRONT, GL_EMISSION, emission);
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    if (position[3] != 0.0f || cutoff != 180.0f || !(NoColour(specular) || NoColour(lightSpecular)))
        return false;
    return light.Set(modelview, position, lightAmbient, lightDiffuse, sceneAmbient, emission, ambient, diffuse);
}

// A lit disk drawn with the light that GL has, where the disk can describe it.
void DrawLitUnderGlsLight(CGL_Disk& disk)
{
    CGL_DirectionalLight light;
    disk.DrawLit(ReadDirectionalLight(light) ? &light : nullptr);
}

// Under the scene's light (w as in LightAsTheScene), a disk of radius 60 with a
// WriteRing texture of opaqueTexels, its list made. The caller pops the attributes.
void MakeLitRing(CGL_Disk& disk, float lightW, int opaqueTexels)
{
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
    LightAsTheScene(lightW);
    WriteRing("render_lit_ring", opaqueTexels);
    ASSERT_TRUE(disk.LoadTextureTga2D("render_lit_ring.tga", "A_render_lit_ring.tga", false, false));
    disk.segments = 256;
    disk.radius = 60.0f;
    disk.CreateList();
}

// A lit, blended, textured disk tilted towards the viewer as a ring is.
void DrawTiltedRing(const std::function<void()>& draw)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glPushMatrix();
    glRotatef(60.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(25.0f, 0.0f, 1.0f, 0.0f);
    glScalef(0.9f, 0.9f, 0.9f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    draw();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

} // namespace

TEST_F(GL_RenderTest, LitDiskWithAClearCentreGivesTheFansPixels)
{
    CGL_Disk disk;
    MakeLitRing(disk, 0.0f, 3); // clear inside 72 % of the radius
    ASSERT_NE(disk.displayList, 0u);

    DrawTiltedRing([&] { glCallList(disk.displayList); });
    const std::vector<unsigned char> fan = gltest::ReadPixels();
    DrawTiltedRing([&] { DrawLitUnderGlsLight(disk); });
    ExpectPixels("lit_ring", {{0, 0, kBlack}});
    const std::vector<unsigned char> drawn = gltest::ReadPixels();
    int lit = 0;
    int differing = 0;
    int most = 0;
    for (size_t k = 0; k < fan.size(); ++k)
    {
        lit += fan[k] > 0 ? 1 : 0;
        const int d = std::abs(static_cast<int>(fan[k]) - static_cast<int>(drawn[k]));
        differing += d > 0 ? 1 : 0;
        most = std::max(most, d);
    }
    EXPECT_GT(lit, 1000) << "the ring did not show";
    EXPECT_LE(most, 1) << differing << " channels differ";
    glPopAttrib();
    disk.DeleteList();
    disk.DeleteTexture();
}

TEST_F(GL_RenderTest, LitDiskDrawsTheAnnulusOnlyUnderTheSceneLightWithAMostlyClearCentre)
{
    struct CCase
    {
        const char* what;
        float lightW;
        int opaqueTexels;
        int triangles;
    };
    const CCase cases[] = {
        {"clear inside 72 % of the radius: the strip", 0.0f, 3, 512},
        {"a positional light: the fan", 1.0f, 3, 256},
        {"clear inside 53 % of the radius: the fan", 0.0f, 6, 256},
    };
    for (const CCase& c : cases)
    {
        CGL_Disk disk;
        MakeLitRing(disk, c.lightW, c.opaqueTexels);
        ASSERT_NE(disk.displayList, 0u) << c.what;
        glEnable(GL_TEXTURE_2D);
        const auto primitives = gltest::Feedback([&] { DrawLitUnderGlsLight(disk); });
        EXPECT_EQ(gltest::CountPrimitives(primitives, GL_POLYGON_TOKEN), c.triangles) << c.what;
        glPopAttrib();
        disk.DeleteList();
        disk.DeleteTexture();
    }
}

TEST_F(GL_RenderTest, DirectionalLightGivesTheColoursOfGLsOwnLighting)
{
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
    LightAsTheScene(0.0f);
    glPushMatrix();
    glRotatef(40.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-70.0f, 0.0f, 1.0f, 0.0f);
    glScalef(0.7f, 0.7f, 0.7f);
    const CGL_Vector normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0.6f, 0, -0.8f}, {-0.3f, 0.4f, 0.5f}};
    std::vector<GLfloat> feedback(8 * 16);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D_COLOR, feedback.data());
    glRenderMode(GL_FEEDBACK);
    glBegin(GL_POINTS);
    for (const CGL_Vector& n : normals)
    {
        glNormal3f(n.x, n.y, n.z);
        glVertex3f(0.0f, 0.0f, 0.0f);
    }
    glEnd();
    const GLint values = glRenderMode(GL_RENDER);
    CGL_DirectionalLight light;
    const bool read = ReadDirectionalLight(light);
    glPopMatrix();
    glPopAttrib();

    // Each point: the token, the window position, then RGBA.
    ASSERT_EQ(values, 8 * 5);
    ASSERT_TRUE(read);
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_EQ(feedback[8 * i], static_cast<GLfloat>(GL_POINT_TOKEN));
        float rgba[4];
        light.Colour(normals[i], rgba);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(rgba[k], feedback[8 * i + 4 + k], 1e-5f) << "normal " << i << ", channel " << k;
    }
}

// The scene keeps the light and material it sets, and works out the modelview of a
// ring as the GL calls form it: the colours it gives a vertex are GL's own.
TEST_F(GL_RenderTest, SceneLightingAndCameraMatrixDescribeWhatGLHas)
{
    static const float kPosition[] = {-3000.0f, 0.0f, 6000.0f, 0.0f};
    static const float kAmbient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    static const float kWhite[] = {1.0f, 1.0f, 1.0f, 1.0f};
    static const float kRed[] = {1.0f, 0.0f, 0.0f, 1.0f};
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
    glPushMatrix();
    glLoadIdentity();
    CGL_SceneLighting lighting;
    lighting.SetLight(kPosition, kAmbient, kWhite, kAmbient);
    lighting.SetFrontDiffuse(kWhite);
    lighting.SetFrontAmbientAndDiffuse(kRed);
    CGL_Camera camera;
    camera.eye = {2.0f, 0.0f, -80.0f};
    camera.centre = {0.3f, 0.0f, 0.0f};
    camera.LookAt();
    glRotatef(35.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-120.0f, 0.0f, 1.0f, 0.0f);
    glScalef(0.7f, 0.7f, 0.7f);
    glRotatef(270.0f, 1.0f, 0.0f, 0.0f);
    CGL_DirectionalLight fromGl;
    const bool read = ReadDirectionalLight(fromGl);
    float glMatrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, glMatrix);
    glPopMatrix();
    glPopAttrib();

    CGL_MatObject m;
    camera.ViewMatrix(m);
    m.RotateX(35.0f);
    m.RotateY(-120.0f);
    m.Scale(0.7f);
    m.RotateX(270.0f);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[i], glMatrix[i], 1e-5f) << "element " << i;
    CGL_DirectionalLight kept;
    ASSERT_TRUE(read);
    ASSERT_TRUE(lighting.LightFor(m, kept));
    const CGL_Vector normals[] = {{0, 0, 1}, {0, 0, -1}, {0.6f, 0, -0.8f}, {-0.3f, 0.4f, 0.5f}};
    for (const CGL_Vector& n : normals)
    {
        float a[4], b[4];
        kept.Colour(n, a);
        fromGl.Colour(n, b);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(a[k], b[k], 1e-6f) << "channel " << k;
    }
}

// Each material setter reaches GL and the record alike: after every step, the colours the
// record gives a vertex are those GL's own lighting gives it.
TEST_F(GL_RenderTest, SceneLightingKeepsEachMaterialColourItSets)
{
    static const float kPosition[] = {1.0f, 0.5f, 2.0f, 0.0f};
    static const float kAmbient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    static const float kWhite[] = {1.0f, 1.0f, 1.0f, 1.0f};
    static const float kQuarter[] = {0.25f, 0.2f, 0.15f, 1.0f};
    static const float kNone[] = {0.0f, 0.0f, 0.0f, 1.0f};
    static const float kRaised[] = {4.0f, 2.0f, 1.0f, 1.0f};
    const struct
    {
        const char* step;
        void (CGL_SceneLighting::*set)(const float*);
        const float* rgba;
    } kSteps[] = {
        {"emission", &CGL_SceneLighting::SetFrontEmission, kQuarter},
        {"ambient", &CGL_SceneLighting::SetFrontAmbient, kNone},
        {"diffuse", &CGL_SceneLighting::SetFrontDiffuse, kRaised},
        {"ambient again", &CGL_SceneLighting::SetFrontAmbient, kQuarter},
        {"ambient and diffuse", &CGL_SceneLighting::SetFrontAmbientAndDiffuse, kWhite},
        {"no emission", &CGL_SceneLighting::SetFrontEmission, kNone},
    };
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
    glPushMatrix();
    glLoadIdentity();
    CGL_SceneLighting lighting;
    lighting.SetLight(kPosition, kAmbient, kWhite, kAmbient);
    CGL_MatObject identity;
    identity.Identity();
    const CGL_Vector normals[] = {{0, 0, 1}, {0, 0, -1}, {0.6f, 0, -0.8f}, {-0.3f, 0.4f, 0.5f}};
    for (const auto& s : kSteps)
    {
        (lighting.*s.set)(s.rgba);
        CGL_DirectionalLight fromGl;
        CGL_DirectionalLight kept;
        ASSERT_TRUE(ReadDirectionalLight(fromGl)) << s.step;
        ASSERT_TRUE(lighting.LightFor(identity, kept)) << s.step;
        for (const CGL_Vector& n : normals)
        {
            float a[4], b[4];
            kept.Colour(n, a);
            fromGl.Colour(n, b);
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(a[k], b[k], 1e-6f) << s.step << ", channel " << k;
        }
    }
    glPopMatrix();
    glPopAttrib();
}
