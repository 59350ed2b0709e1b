// Body building and selection in a real GL context, with the baked data tree as the
// working folder.
#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/SolarSystem.h"
#include "app/ViewState.h"
#include "common/TestGlWindow.h"
#include "g3d/G3DInterface.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <unistd.h>

namespace {

const int kWindowSize = 256;

// Ends the test program: a failed environment would otherwise only skip the tests.
void Abort(const char* what)
{
    std::fprintf(stderr, "scene tests cannot run: %s\n", what);
    std::exit(1);
}

// One GLUT window for the whole program; the tests run in the runtime folder.
class SceneEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        const char* runtime = std::getenv("DIEASTRULEN_RUNTIME_DIR");
        if (runtime == nullptr || chdir(runtime) != 0)
            Abort("DIEASTRULEN_RUNTIME_DIR is not set or cannot be entered");
        windowId = testwindow::Open("scene tests", kWindowSize, kWindowSize);
    }

    void TearDown() override { testwindow::Close(windowId); }

private:
    int windowId = 0;
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new SceneEnvironment);

// Rows of a body table: the body and its satellites.
size_t BodyRowCount(const CBodyInfo* table)
{
    size_t rows = 0;
    while (table[rows].textureFile != nullptr)
        ++rows;
    return rows;
}

// Texture names in use among the first few thousand.
int LiveTextures()
{
    int count = 0;
    for (GLuint name = 1; name < 4000; ++name)
        count += glIsTexture(name) ? 1 : 0;
    return count;
}

// The planet's fact panel that the application's view shows; null for none.
const char* ShownPlanetPanel(const CSolarSystem& app)
{
    const char* shown = nullptr;
    ForEachShownByName(app.View(), [&shown](const char* name, bool on) {
        for (int body = 0; body < kSunIndex; ++body)
            if (on && std::strcmp(name, PlanetPanelName(body)) == 0)
                shown = name;
    });
    return shown;
}

// A window, globals and interface of the test's own, for the application object
// to reach.
class AppFixture : public testing::Test
{
protected:
    void Wire(CSolarSystem& app)
    {
        app.window = &window;
        window.events = &app;
        app.globals = &globals;
        app.gG3Dinterface = &gui;
    }

    CGL_Window window;
    CG3DGlobals globals;
    CG3DInterface gui;
};

class SceneBuild : public AppFixture
{
protected:
    void SetUp() override { Wire(app); }

    // The application keeps its bodies to the end of the process; a test frees them.
    void TearDown() override
    {
        if (app.currentBody != nullptr && app.currentBody != app.sunBody)
        {
            app.ClearBody(app.currentBody);
            delete app.currentBody;
        }
        if (app.sunBody != nullptr)
        {
            app.ClearBody(app.sunBody);
            glDeleteTextures(32, app.sunBody->noiseTextures);
            delete[] app.sunBody->noiseTextures;
            delete app.sunBody;
        }
    }

    CSolarSystem app;
};

} // namespace

TEST_F(SceneBuild, SunShownTwiceKeepsExactly32NoiseTextures)
{
    const int before = LiveTextures();
    app.SelectBody(8);
    // 32 frames for the Sun, 2 patches and the one texel of its mean colour for each of
    // the eight planets.
    EXPECT_EQ(LiveTextures() - before, 32 + 8 * 3);
    app.SelectBody(8);
    EXPECT_EQ(LiveTextures() - before, 32 + 8 * 3);
    for (int i = 0; i < 32; ++i)
        EXPECT_TRUE(glIsTexture(app.sunBody->noiseTextures[i])) << "frame " << i;
    EXPECT_EQ(app.sunBody->animationTextures, 32);
    EXPECT_EQ(app.sunBody->framesPerTexture, 4);
}

TEST_F(SceneBuild, PlanetViewAfterSunReusesTheSunObject)
{
    app.SelectBody(8);
    EXPECT_EQ(app.currentBody, app.sunBody);
    EXPECT_EQ(ShownPlanetPanel(app), nullptr);
    app.zoom = 1.5f;
    app.SelectBody(5);
    EXPECT_EQ(app.currentBody, app.sunBody);
    EXPECT_EQ(app.bodyIndex, 5);
    EXPECT_STREQ(ShownPlanetPanel(app), "SaturnInfoBox");
    EXPECT_EQ(app.currentBody->animationTextures, 0);
    EXPECT_EQ(app.currentBody->satellites.size(), 5u);
    EXPECT_FLOAT_EQ(app.zoom, 1.5f); // kept: no new body object was made
    EXPECT_EQ(window.camera.eye.z, -80.0f);
}

TEST_F(SceneBuild, FirstBodyObjectStartsAtZoomPointSeven)
{
    app.SelectBody(3);
    EXPECT_FLOAT_EQ(app.zoom, 0.7f);
    EXPECT_TRUE(app.currentBody->satellites.empty()); // Mars: no moons
    EXPECT_STREQ(ShownPlanetPanel(app), "MarsInfoBox");
}

TEST_F(SceneBuild, SatellitesKeepTableOrderAndStartHidden)
{
    app.SelectBody(4);
    ASSERT_EQ(app.currentBody->satellites.size(), 4u);
    const char* names[] = {"Io", "Europa", "Ganymed", "Kallisto"};
    for (int i = 0; i < 4; ++i)
    {
        const CMond& moon = app.currentBody->satellites[i];
        EXPECT_STREQ(moon.info->name, names[i]);
        EXPECT_FALSE(moon.LabelVisible());
        EXPECT_GE(moon.orbitAngle, 0.0f);
        EXPECT_LT(moon.orbitAngle, 360.0f);
        EXPECT_NE(moon.orbit.displayList, 0u);
    }
}

TEST_F(SceneBuild, RebuildingAPlanetFreesWhatItHeld)
{
    app.SelectBody(2);
    const int withEarth = LiveTextures();
    app.SelectBody(2);
    app.SelectBody(2);
    EXPECT_EQ(LiveTextures(), withEarth);
}

// The digit keys act as the body bar's buttons: 1 to 8 the planets from Merkur
// outwards, 0 the Sun, each with its panel.
TEST_F(SceneBuild, DigitKeysShowTheBodyOfTheirButton)
{
    const int bodyOfDigit[] = {8, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int digit = 0; digit <= 8; ++digit)
    {
        app.OnKey(static_cast<char>('0' + digit));
        const int body = bodyOfDigit[digit];
        EXPECT_EQ(app.bodyIndex, body) << "key " << digit;
        if (body == 8)
            EXPECT_EQ(ShownPlanetPanel(app), nullptr);
        else
            EXPECT_STREQ(ShownPlanetPanel(app), PlanetPanelName(body)) << "key " << digit;
        EXPECT_EQ(app.currentBody->satellites.size() + 1, BodyRowCount(BodyTable(body))) << "key " << digit;
    }
    // The digit of the body shown, like its button, hides or shows the panel and
    // builds nothing.
    ASSERT_FALSE(app.currentBody->satellites.empty());
    app.currentBody->satellites[0].orbitAngle = 1000.0f; // a rebuild starts below 360
    app.OnKey('8');
    EXPECT_FALSE(app.panelWanted);
    app.OnKey('8');
    EXPECT_TRUE(app.panelWanted);
    EXPECT_EQ(app.bodyIndex, 7);
    EXPECT_EQ(app.currentBody->satellites[0].orbitAngle, 1000.0f);
}

TEST_F(SceneBuild, IndexOutsideTheTablesIsRefused)
{
    app.SelectBody(2);
    CPlanet* body = app.currentBody;
    for (int index : {9, -1, 42})
    {
        app.SelectBody(index);
        EXPECT_EQ(app.bodyIndex, 2);
        EXPECT_EQ(app.currentBody, body);
    }
}

namespace {

// Mean x of the pixels whose channel c (0 red, 1 green, 2 blue) is lit.
double MeanLitX(const std::vector<unsigned char>& rgb, int c)
{
    double sum = 0.0;
    int count = 0;
    for (int i = 0; i < kWindowSize * kWindowSize; ++i)
    {
        if (rgb[3 * i + c] > 20)
        {
            sum += i % kWindowSize;
            ++count;
        }
    }
    return count > 0 ? sum / count : -1.0;
}

// The window reaches the one application object; these tests wire it to their own
// window, globals and interface, and unwire it afterwards.
class ThroughTheWindow : public AppFixture
{
protected:
    void SetUp() override { Wire(app); }

    void TearDown() override
    {
        app.initialised = false;
        app.window = nullptr;
        app.globals = nullptr;
        app.gG3Dinterface = nullptr;
    }

    CSolarSystem& app = gSolarSystem;
};

} // namespace

TEST_F(ThroughTheWindow, AnaglyphFrameShowsTheBodyInRedAndCyanFromTwoEyes)
{
    window.width = kWindowSize;
    window.height = kWindowSize;
    window.anaglyph = true;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    window.InitLighting();
    app.SelectBody(3);
    app.initialised = true;
    window.RenderFrame(); // read back before a swap leaves the back buffer undefined
    std::vector<unsigned char> rgb(3 * kWindowSize * kWindowSize);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWindowSize, kWindowSize, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    app.ClearBody(app.currentBody);
    delete app.currentBody;
    app.currentBody = nullptr;

    const double red = MeanLitX(rgb, 0);
    const double green = MeanLitX(rgb, 1);
    const double blue = MeanLitX(rgb, 2);
    ASSERT_GT(red, 0.0) << "nothing drawn in red";
    ASSERT_GT(green, 0.0) << "nothing drawn in green";
    EXPECT_NEAR(green, blue, 0.5); // cyan: green and blue from the same eye
    EXPECT_GT(std::abs(red - green), 1.0) << "both colours show the same view";
    EXPECT_EQ(window.camera.eye.x, 0.0f); // eye put back after the two passes
    EXPECT_EQ(window.camera.centre.x, 0.0f);
}

// A minimised window may report height 0; the aspect of the last real size stays.
TEST_F(ThroughTheWindow, ReshapeToZeroHeightKeepsTheLastAspect)
{
    app.initialised = true; // later reshapes only lay the interface out again
    window.Reshape(200, 100);
    EXPECT_FLOAT_EQ(window.aspect, 2.0f);
    window.Reshape(200, 0);
    EXPECT_FLOAT_EQ(window.aspect, 2.0f);
    EXPECT_EQ(globals.screenHeight, 0);
    window.SetPerspectiveMode();
    EXPECT_FLOAT_EQ(window.aspect, 2.0f);
}

// A body switch keeps the patch lists of the shapes it leaves: coming back finds the
// same lists, still alive, instead of compiling new ones.
TEST_F(SceneBuild, ABodyShownAgainReusesTheListsOfItsShape)
{
    app.SelectBody(5);
    const unsigned int saturnLists = app.currentBody->displayList;
    const unsigned int firstMoonLists = app.currentBody->satellites[0].displayList;
    app.SelectBody(2);
    app.SelectBody(5);
    EXPECT_EQ(app.currentBody->displayList, saturnLists);
    EXPECT_EQ(app.currentBody->satellites[0].displayList, firstMoonLists);
    for (unsigned int n = 0; n < 18; ++n)
        EXPECT_TRUE(glIsList(saturnLists + n)) << n;
}
