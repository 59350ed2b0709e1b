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

// The leading fields of the window's mouse record, the only ones the interface reads.
struct CMousePoint
{
    int x, y;
};

class InstalledInterface : public testing::Test
{
protected:
    static int window;
    static CG3DGlobals globals;
    static CG3DInterface gui;
    static std::string loadOutput;
    static std::string fault; // report of a fault in the files, empty when they load

    static void SetUpTestSuite()
    {
        window = testwindow::Open("resource files", 1024, 768);
        globals.screenWidth = 1024;
        globals.screenHeight = 768;
        gG3DGlobals = &globals;
        // The interface ends the process on a fault in the files, which would end the
        // test with status 0; a separate list hands the fault back instead.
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
        // As the program starts: both toggles on, the Earth view.
        SetButton("RotationBt", true);
        SetButton("OrbitBt", true);
        gui.Command(EG3DcomUpdate, nullptr);
        gui.Command(EG3DcomShow, const_cast<char*>("Infobox"));
        gui.Command(EG3DcomShow, const_cast<char*>("EarthInfoBox"));
    }

    static void TearDownTestSuite() { testwindow::Close(window); }

    void SetUp() override { ASSERT_EQ(fault, "") << "the resource files do not load"; }

    static CG3DResChild* Find(const std::string& name)
    {
        CG3DCommand record;
        record.name = name;
        gui.Command(EG3DcomSearchChild, &record);
        return record.link;
    }

    static void SetButton(const std::string& name, bool on)
    {
        CG3DCommand record;
        record.name = name;
        gui.Command(EG3DcomSearchChild, &record);
        record.value = on ? 1 : 0;
        gui.Command(EG3DcomSetButton, &record);
    }

    // Moves the mouse onto the middle of the named resource, runs one hover step and
    // clicks; returns the filled record.
    static CG3DCommand ClickOn(const std::string& name)
    {
        CG3DCommand record;
        const CG3DResChild* link = Find(name);
        EXPECT_NE(link, nullptr) << name;
        if (!link)
            return record;
        CMousePoint mouse{static_cast<int>(link->pos.x + link->pos.width / 2),
                          static_cast<int>(link->pos.y + link->pos.height / 2)};
        gui.Command(EG3DcomMouse, &mouse);
        EXPECT_EQ(gui.Command(EG3DcomClick, &record), 1) << name;
        return record;
    }
};

int InstalledInterface::window = 0;
CG3DGlobals InstalledInterface::globals;
CG3DInterface InstalledInterface::gui;
std::string InstalledInterface::loadOutput;
std::string InstalledInterface::fault;

} // namespace

TEST_F(InstalledInterface, LoadsWithoutAnyReport)
{
    EXPECT_EQ(loadOutput.find("*****"), std::string::npos) << loadOutput;
}

TEST_F(InstalledInterface, NamesTheProgramLooksUpAreFound)
{
    for (const char* name : {"PlanetNameStr", "MondName", "AppInfoBox", "Infobox", "InfoboxS", "MerkurInfoBox",
                             "NeptunInfoBox", "AnaglyphBt", "QuitButton"})
        EXPECT_NE(Find(name), nullptr) << name;
}

TEST_F(InstalledInterface, ClicksDeliverNamesAndValues)
{
    const struct
    {
        const char* name;
        int first, second; // value after a first and a second click
    } cases[] = {
        {"RotationBt", 0, 1},                          // on at start: the first click switches it off
        {"OrbitBt", 0, 1},       {"AnaglyphBt", 1, 0}, // off at start
        {"SonneButton", 0, 0},                         // body, language, about: never stay selected
        {"EarthButton", 0, 0},   {"NeptunButton", 0, 0},  {"GermanButton", 0, 0},
        {"EnglishButton", 0, 0}, {"AppInfoButton", 0, 0},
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
    EXPECT_EQ(gui.Command(EG3DcomShow, const_cast<char*>("AppInfoBox")), 0);
    gui.Command(EG3DcomUpdate, nullptr);
    const CG3DCommand ok = ClickOn("OkButton");
    EXPECT_EQ(ok.name, "OkButton");
    gui.Command(EG3DcomHide, const_cast<char*>("AppInfoBox"));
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
            gui.Command(EG3DcomHide, const_cast<char*>(name));
        gui.Command(EG3DcomShow, const_cast<char*>(view[0]));
        gui.Command(EG3DcomShow, const_cast<char*>(view[1]));
        for (int language : {0, 1})
        {
            globals.language = language;
            gui.Command(EG3DcomUpdate, nullptr);
            glClear(GL_COLOR_BUFFER_BIT);
            gui.Command(EG3DcomDraw, nullptr);
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << view[1] << " " << language;
        }
    }
    globals.language = 0;
}
