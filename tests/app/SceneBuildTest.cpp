// Body building and selection in a real GL context, with the baked data tree as the
// working folder.
#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/Viewer.h"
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
const char* ShownPlanetPanel(const CViewer& app)
{
    const char* shown = nullptr;
    ForEachShownByName(app.View(), [&shown](const char* name, bool on) {
        for (int body = 0; body < kSunIndex; ++body)
            if (on && std::strcmp(name, PlanetPanelName(body)) == 0)
                shown = name;
    });
    return shown;
}

// A window, globals and interface of the test's own, for the viewer to reach.
class AppFixture : public testing::Test
{
protected:
    void Wire(CViewer& app)
    {
        app.Attach(&window, &globals, &gui);
        window.events = &app;
    }

    CGL_Window window;
    CG3DGlobals globals;
    CG3DInterface gui;
};

class SceneBuild : public AppFixture
{
protected:
    void SetUp() override { Wire(app); }

    // The viewer keeps its bodies to the end of the process; a test frees them.
    void TearDown() override { app.Detach(); }

    CViewer app;
};

} // namespace

TEST_F(SceneBuild, SunShownTwiceKeepsExactly32NoiseTextures)
{
    const int before = LiveTextures();
    app.Invoke({EAction::ShowBody, 8});
    // 32 frames for the Sun, 2 patches and the one texel of its mean colour for each of
    // the eight planets.
    EXPECT_EQ(LiveTextures() - before, 32 + 8 * 3);
    app.Invoke({EAction::ShowBody, 8});
    EXPECT_EQ(LiveTextures() - before, 32 + 8 * 3);
    for (int i = 0; i < 32; ++i)
        EXPECT_TRUE(glIsTexture(app.Scene().Sun()->noiseTextures[i])) << "frame " << i;
    EXPECT_EQ(app.Scene().Sun()->animationTextures, 32);
    EXPECT_EQ(app.Scene().Sun()->framesPerTexture, 4);
}

TEST_F(SceneBuild, PlanetViewAfterSunReusesTheSunObject)
{
    app.Invoke({EAction::ShowBody, 8});
    EXPECT_EQ(app.Scene().Body(), app.Scene().Sun());
    EXPECT_EQ(ShownPlanetPanel(app), nullptr);
    CSceneView zoomed = app.SceneView();
    zoomed.zoom = 1.5f;
    app.SetSceneView(zoomed);
    app.Invoke({EAction::ShowBody, 5});
    EXPECT_EQ(app.Scene().Body(), app.Scene().Sun());
    EXPECT_EQ(app.Body(), 5);
    EXPECT_STREQ(ShownPlanetPanel(app), "SaturnInfoBox");
    EXPECT_EQ(app.Scene().Body()->animationTextures, 0);
    EXPECT_EQ(app.Scene().Body()->satellites.size(), 5u);
    EXPECT_FLOAT_EQ(app.SceneView().zoom, 1.5f); // kept: no new body object was made
    EXPECT_EQ(window.camera.eye.z, -80.0f);
}

TEST_F(SceneBuild, FirstBodyObjectStartsAtZoomPointSeven)
{
    app.Invoke({EAction::ShowBody, 3});
    EXPECT_FLOAT_EQ(app.SceneView().zoom, 0.7f);
    EXPECT_TRUE(app.Scene().Body()->satellites.empty()); // Mars: no moons
    EXPECT_STREQ(ShownPlanetPanel(app), "MarsInfoBox");
}

TEST_F(SceneBuild, SatellitesKeepTableOrderAndStartHidden)
{
    app.Invoke({EAction::ShowBody, 4});
    ASSERT_EQ(app.Scene().Body()->satellites.size(), 4u);
    const char* names[] = {"Io", "Europa", "Ganymed", "Kallisto"};
    for (int i = 0; i < 4; ++i)
    {
        const CMond& moon = app.Scene().Body()->satellites[i];
        EXPECT_STREQ(moon.info->name, names[i]);
        EXPECT_FALSE(moon.LabelVisible());
        EXPECT_GE(moon.orbitAngle, 0.0f);
        EXPECT_LT(moon.orbitAngle, 360.0f);
        EXPECT_NE(moon.orbit.displayList, 0u);
    }
}

TEST_F(SceneBuild, RebuildingAPlanetFreesWhatItHeld)
{
    app.Invoke({EAction::ShowBody, 2});
    const int withEarth = LiveTextures();
    app.Invoke({EAction::ShowBody, 2});
    app.Invoke({EAction::ShowBody, 2});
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
        EXPECT_EQ(app.Body(), body) << "key " << digit;
        if (body == 8)
            EXPECT_EQ(ShownPlanetPanel(app), nullptr);
        else
            EXPECT_STREQ(ShownPlanetPanel(app), PlanetPanelName(body)) << "key " << digit;
        EXPECT_EQ(app.Scene().Body()->satellites.size() + 1, BodyRowCount(BodyTable(body))) << "key " << digit;
    }
    // The digit of the body shown, like its button, hides or shows the panel and
    // builds nothing.
    ASSERT_FALSE(app.Scene().Body()->satellites.empty());
    app.Scene().Body()->satellites[0].orbitAngle = 1000.0f; // a rebuild starts below 360
    app.OnKey('8');
    EXPECT_FALSE(app.View().panelWanted);
    app.OnKey('8');
    EXPECT_TRUE(app.View().panelWanted);
    EXPECT_EQ(app.Body(), 7);
    EXPECT_EQ(app.Scene().Body()->satellites[0].orbitAngle, 1000.0f);
}

TEST_F(SceneBuild, IndexOutsideTheTablesIsRefused)
{
    app.Invoke({EAction::ShowBody, 2});
    CPlanet* body = app.Scene().Body();
    for (int index : {9, -1, 42})
    {
        app.Invoke({EAction::ShowBody, index});
        EXPECT_EQ(app.Body(), 2);
        EXPECT_EQ(app.Scene().Body(), body);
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

// A viewer of the test's own wired to its window, globals and interface, which the
// window's frames reach.
class ThroughTheWindow : public AppFixture
{
protected:
    void SetUp() override { Wire(app); }

    void TearDown() override { app.Detach(); }

    CViewer app;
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
    app.Invoke({EAction::ShowBody, 3});
    app.AssumeSetUp();
    window.RenderFrame(); // read back before a swap leaves the back buffer undefined
    std::vector<unsigned char> rgb(3 * kWindowSize * kWindowSize);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWindowSize, kWindowSize, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());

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
    app.AssumeSetUp(); // later reshapes only lay the interface out again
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
    app.Invoke({EAction::ShowBody, 5});
    const unsigned int saturnLists = app.Scene().Body()->displayList;
    const unsigned int firstMoonLists = app.Scene().Body()->satellites[0].displayList;
    app.Invoke({EAction::ShowBody, 2});
    app.Invoke({EAction::ShowBody, 5});
    EXPECT_EQ(app.Scene().Body()->displayList, saturnLists);
    EXPECT_EQ(app.Scene().Body()->satellites[0].displayList, firstMoonLists);
    for (unsigned int n = 0; n < 18; ++n)
        EXPECT_TRUE(glIsList(saturnLists + n)) << n;
}
