// The installed resource files loaded by the program's own interface in a GL window,
// and used the way the program uses them: the load reports nothing, the names the
// program looks up are found, and clicks on the buttons deliver the names and values
// the program reacts to, for toggles, for buttons that never stay selected and for
// the about box's OK button.

#include "common/TestGlWindow.h"
#include "g3d/ErrorMessage.h"
#include "g3d/G3DCommand.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResChild.h"
#include "tools/ResourceChecker.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string RuntimePath(const std::string& relative)
{
    const char* root = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    return std::string(root && *root ? root : RESOURCE_RUNTIME_DIR) + "/" + relative;
}

class InstalledInterface : public testing::Test
{
protected:
    static int window;
    static CG3DGlobals globals;
    static CG3DInterface gui;
    static std::string loadOutput;
    static std::string loadedTree; // the tree as the load left it
    static std::string fault;      // report of a fault in the files, empty when they load

    static void SetUpTestSuite()
    {
        window = testwindow::Open("resource files", 1024, 768);
        globals.screenWidth = 1024;
        globals.screenHeight = 768;
        gG3DGlobals = &globals;
        // The interface ends the process on a fault in the files, which would end the
        // test program itself; a separate list hands the fault back instead.
        CG3DResourceList probe;
        CErrorMessage error(0, "");
        if (!probe.TryLoad(RuntimePath("Resource/resource0.r3d"), error))
        {
            fault = error.Format();
            return;
        }
        testing::internal::CaptureStdout();
        const bool ok = gui.Init(RuntimePath("Resource/resource0.r3d").c_str(), &globals);
        loadOutput = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ok);
        loadedTree = DescribeTree(*CG3DInterface::ResourceList());
        // As the program starts: both toggles on, the Earth view.
        SetButton("RotationBt", true);
        SetButton("OrbitBt", true);
        gui.Update();
        gui.Show("Infobox");
        gui.Show("EarthInfoBox");
    }

    static void TearDownTestSuite() { testwindow::Close(window); }

    void SetUp() override { ASSERT_EQ(fault, "") << "the resource files do not load"; }

    static CG3DResChild* Find(const std::string& name) { return gui.SearchChild(name); }
    static void SetButton(const std::string& name, bool on) { gui.SetButton(name, on); }

    // Moves the mouse onto the middle of the named resource, runs one hover step and
    // clicks; returns the filled record.
    static CG3DCommand ClickOn(const std::string& name)
    {
        CG3DCommand record;
        const CG3DResChild* link = Find(name);
        EXPECT_NE(link, nullptr) << name;
        if (!link)
            return record;
        gui.Mouse(static_cast<int>(link->pos.x + link->pos.width / 2),
                  static_cast<int>(link->pos.y + link->pos.height / 2));
        EXPECT_TRUE(gui.Click(record)) << name;
        return record;
    }
};

int InstalledInterface::window = 0;
CG3DGlobals InstalledInterface::globals;
CG3DInterface InstalledInterface::gui;
std::string InstalledInterface::loadOutput;
std::string InstalledInterface::loadedTree;
std::string InstalledInterface::fault;

} // namespace

TEST_F(InstalledInterface, LoadsWithoutAnyReport)
{
    EXPECT_EQ(loadOutput.find("*****"), std::string::npos) << loadOutput;
}

// The checker's load without a window builds what the program builds in its window.
TEST_F(InstalledInterface, WindowFreeLoadBuildsTheSameTree)
{
    CWindowFreeLoad load(RuntimePath("Resource/resource0.r3d"), 1024, 768);
    EXPECT_TRUE(load.ok) << load.output;
    ASSERT_FALSE(loadedTree.empty());
    EXPECT_EQ(DescribeTree(load.List()), loadedTree);
}

TEST_F(InstalledInterface, NamesTheProgramLooksUpAreFound)
{
    for (const char* name : {"PlanetNameStr", "MondName", "AppInfoBox", "Infobox", "InfoboxS", "MerkurInfoBox",
                             "NeptunInfoBox", "AnaglyphBt", "QuitButton"})
        EXPECT_NE(Find(name), nullptr) << name;
}

TEST_F(InstalledInterface, ClicksDeliverNamesAndValues)
{
    const int off = EG3DclickPlain;
    const int on = EG3DclickSelected;
    const struct
    {
        const char* name;
        int first, second; // value after a first and a second click
    } cases[] = {
        {"RotationBt", off, on},                              // on at start: the first click switches it off
        {"OrbitBt", off, on},        {"AnaglyphBt", on, off}, // off at start
        {"SonneButton", off, off},                            // body, language, about: never stay selected
        {"EarthButton", off, off},   {"NeptunButton", off, off},  {"GermanButton", off, off},
        {"EnglishButton", off, off}, {"AppInfoButton", off, off},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CG3DCommand first = ClickOn(c.name);
        EXPECT_EQ(first.name, c.name);
        EXPECT_EQ(first.value, c.first);
        CG3DCommand second = ClickOn(c.name);
        EXPECT_EQ(second.value, c.second);
    }
}

TEST_F(InstalledInterface, AboutBoxClosesWithItsOkButton)
{
    gui.Show("AppInfoBox");
    gui.Update();
    const CG3DCommand ok = ClickOn("OkButton");
    EXPECT_EQ(ok.name, "OkButton");
    gui.Hide("AppInfoBox");
}

TEST_F(InstalledInterface, EveryViewDrawsWithoutGlErrors)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, 1024, 0, 768);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const char* const views[][2] = {{"Infobox", "MarsInfoBox"},
                                    {"InfoboxS", "InfoboxS"},
                                    {"Infobox", "SaturnInfoBox"},
                                    {"AppInfoBox", "AppInfoBox"}};
    for (const auto& view : views)
    {
        for (const char* name : {"Infobox", "InfoboxS", "EarthInfoBox", "MarsInfoBox", "SaturnInfoBox", "AppInfoBox"})
            gui.Hide(name);
        gui.Show(view[0]);
        gui.Show(view[1]);
        for (int language : {LANGUAGE_GERMAN, LANGUAGE_ENGLISH})
        {
            globals.language = language;
            gui.Update();
            glClear(GL_COLOR_BUFFER_BIT);
            gui.Draw();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << view[1] << " " << language;
        }
    }
    globals.language = LANGUAGE_GERMAN;
}
