// The viewer over a long run, in a real GL context with the baked runtime tree:
// many body switches through the interface and many reloads of the interface must
// not make it hold more, and what it draws must still be there. Then damaged data
// files, each reported once while the viewer goes on.
//
// Sections: the window and the viewer; body switches; reloads; damaged files.
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "app/Viewer.h"
#include "common/HeldMemory.h"
#include "common/StartedApplication.h"
#include "common/TestGlWindow.h"
#include "g3d/G3DCommand.h"
#include "g3d/G3DInterface.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceTableau.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---- The window and the viewer -----------------------------------------------

const int kWidth = 1024;
const int kHeight = 768;

void Abort(const char* what)
{
    std::fprintf(stderr, "long-run tests cannot run: %s\n", what);
    std::exit(1);
}

// The one viewer drives the window's frames, so the tests wire it to one window,
// record and interface for the whole program.
CGL_Window gWindow;
CG3DGlobals gGlobals;
CG3DInterface gGui;
std::string gRuntime;

// The count of a long loop: DIEASTRULEN_LONG_RUN_DIVISOR (set where the programs run
// emulated and each step takes many times as long) divides it, down to at least minimum.
int Scaled(int count, int minimum)
{
    const char* divisor = std::getenv("DIEASTRULEN_LONG_RUN_DIVISOR");
    const int by = divisor != nullptr ? std::atoi(divisor) : 1;
    return by > 1 ? std::max(minimum, count / by) : count;
}

// Runs the start-up of the viewer in folder dir, as the first reshape does.
void StartIn(const std::string& dir)
{
    if (chdir(dir.c_str()) != 0)
        Abort("cannot enter a test folder");
    gViewer.Detach();
    gViewer.Attach(&gWindow, &gGlobals, &gGui);
    gWindow.anaglyph = false;
    gWindow.Reshape(kWidth, kHeight);
}

class LongRunEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        const char* runtime = std::getenv("DIEASTRULEN_RUNTIME_DIR");
        if (runtime == nullptr)
            Abort("DIEASTRULEN_RUNTIME_DIR is not set");
        gRuntime = fs::absolute(runtime).string();
        windowId = testwindow::Open("long-run tests", kWidth, kHeight);
        gWindow.events = &gViewer;
        StartIn(gRuntime);
    }

    void TearDown() override
    {
        gViewer.Detach(); // the bodies go before the window
        testwindow::Close(windowId);
    }

private:
    int windowId = 0;
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new LongRunEnvironment);

// Mesa hands out texture and list names counting upwards; everything alive lies
// below the next free name (with a margin, should a driver reuse names).
template<class Gen, class Del, class Is> int CountLive(Gen gen, Del del, Is is)
{
    const GLuint next = gen();
    del(next);
    int count = 0;
    for (GLuint name = 1; name < next + 4096; ++name)
        count += is(name) ? 1 : 0;
    return count;
}

int LiveTextures()
{
    return CountLive(
        [] {
            GLuint name = 0;
            glGenTextures(1, &name);
            return name;
        },
        [](GLuint name) { glDeleteTextures(1, &name); }, [](GLuint name) { return glIsTexture(name) == GL_TRUE; });
}

int LiveLists()
{
    return CountLive([] { return glGenLists(1); }, [](GLuint name) { glDeleteLists(name, 1); },
                     [](GLuint name) { return glIsList(name) == GL_TRUE; });
}

// The heap the process holds, in kB; printed beside it, the resident size, which
// only informs: it also counts freed pages the kernel has not yet taken back.
long HeldKb()
{
    glFinish(); // the driver's memory for frames in flight is not what the program holds
    return static_cast<long>(HeldHeapBytes() / 1024);
}

long ResidentKb()
{
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr || std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        Abort("cannot read /proc/self/statm");
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

CG3DResChild* Find(const char* name)
{
    CG3DCommand record;
    record.name = name;
    gGui.Command(EG3DcomSearchChild, &record);
    return record.link;
}

// One hover step with the pointer at GUI (x, y), as every frame makes one.
void HoverAt(int x, int y)
{
    CGL_MouseState mouse;
    mouse.x = x;
    mouse.y = y;
    gGui.Command(EG3DcomMouse, &mouse);
}

void HoverOver(const CG3DResChild& link)
{
    HoverAt(static_cast<int>(link.pos.x + link.pos.width / 2), static_cast<int>(link.pos.y + link.pos.height / 2));
}

// A place of the window with no button: the middle of the scene.
void HoverOverTheScene()
{
    HoverAt(kWidth / 3, kHeight / 2);
}

// Points at the button and clicks it as the user does: a hover step, then the click.
void Click(const char* name)
{
    const CG3DResChild* link = Find(name);
    ASSERT_NE(link, nullptr) << name;
    HoverOver(*link);
    gViewer.OnGuiClick();
}

// ---- Body switches -------------------------------------------------------------

struct CBodyButtonName
{
    const char* name;
    int bodyIndex;
};

const CBodyButtonName kBodies[] = {
    {"SonneButton", 8},   {"MerkurButton", 0}, {"VenusButton", 1},  {"EarthButton", 2},  {"MarsButton", 3},
    {"JupiterButton", 4}, {"SaturnButton", 5}, {"UranusButton", 6}, {"NeptunButton", 7},
};

// 56 rounds of the nine bodies: 504 switches, every second round in red/cyan.
TEST(LongRun, BodySwitchesHoldNoMoreMemoryTexturesOrLists)
{
    const int kRounds = Scaled(56, 4);
    int textures = 0, lists = 0;
    long firstRoundKb = 0, mostKb = 0, firstResidentKb = 0, mostResidentKb = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        for (const CBodyButtonName& body : kBodies)
        {
            Click(body.name);
            ASSERT_EQ(gViewer.Body(), body.bodyIndex) << "round " << round << ", " << body.name;
            gWindow.RenderFrame();
        }
        Click("AnaglyphBt"); // rebuilds the body shown, grey or in colour
        ASSERT_EQ(gWindow.anaglyph, round % 2 == 0) << "round " << round;
        if (round == 0)
        {
            textures = LiveTextures();
            lists = LiveLists();
            firstRoundKb = HeldKb();
            firstResidentKb = ResidentKb();
            continue;
        }
        ASSERT_EQ(LiveTextures(), textures) << "after round " << round;
        ASSERT_EQ(LiveLists(), lists) << "after round " << round;
        mostKb = std::max(mostKb, HeldKb());
        mostResidentKb = std::max(mostResidentKb, ResidentKb());
    }
    std::printf("heap held after the first round: %ld kB, most after a later round: %ld kB "
                "(resident: %ld kB, most %ld kB)\n",
                firstRoundKb, mostKb, firstResidentKb, mostResidentKb);
    EXPECT_LT(mostKb - firstRoundKb, 10 * 1024);
    if (gWindow.anaglyph)
        Click("AnaglyphBt");
}

// The first Sun view after a planet view takes the planet's object over.
TEST(LongRun, SunViewAfterAPlanetKeepsNoSecondBodyObject)
{
    StartIn(gRuntime); // Earth, from no settings file
    ASSERT_EQ(gViewer.Scene().Sun(), nullptr);
    CPlanet* planet = gViewer.Scene().Body();
    // A right drag of 80 pixels upwards enlarges the planet view to 1.5.
    gViewer.OnPointerMotion(0, 0, false, false);
    gViewer.OnPointerMotion(0, -80, false, true);
    ASSERT_FLOAT_EQ(gViewer.SceneView().zoom, 1.5f);
    Click("SonneButton");
    EXPECT_EQ(gViewer.Scene().Sun(), planet);
    EXPECT_EQ(gViewer.Scene().Body(), planet);
    EXPECT_FLOAT_EQ(gViewer.SceneView().zoom, 0.7f); // as for the object of a first Sun view
}

// Exactly one body button wears the selection ring, the shown body's, also while a
// second click on that button has hidden its panel.
TEST(LongRun, TheShownBodyKeepsItsMarkWhileItsPanelIsHidden)
{
    const auto shownMarks = [] {
        std::string shown;
        for (int index = 0; index < 9; ++index)
        {
            const CG3DResChild* mark = Find(BodyMarkName(index));
            if (mark != nullptr && (mark->status & CG3DResChild::ACTIVE) != 0)
                shown += BodyMarkName(index);
        }
        return shown;
    };
    // Some other body first, whatever an earlier test of the program left shown, so
    // that the first click below shows its body rather than hiding its panel.
    if (gViewer.Body() == kBodies[0].bodyIndex)
        Click(kBodies[1].name);
    for (const CBodyButtonName& body : kBodies)
    {
        Click(body.name);
        EXPECT_EQ(shownMarks(), BodyMarkName(body.bodyIndex));
        Click(body.name);
        ASSERT_FALSE(gViewer.View().panelWanted) << body.name;
        EXPECT_EQ(shownMarks(), BodyMarkName(body.bodyIndex)) << "panel of " << body.name << " hidden";
        Click(body.name);
    }
}

// ---- Reloads ---------------------------------------------------------------------

// A moon label is drawn where the moon stands; some of its pixels must be lit.
int LitLabelPixels(CMond& moon)
{
    const int x = 300, y = 300, w = 120, h = 40;
    moon.winX = x;
    moon.winY = y;
    moon.winZ = 0.5; // in front: the label shows
    testwindow::ClearToOverlay(kWidth, kHeight);
    gViewer.DrawMoonLabels();
    std::vector<unsigned char> rgb(3 * w * h);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return static_cast<int>(std::count_if(rgb.begin(), rgb.end(), [](unsigned char c) { return c > 60; }));
}

TEST(LongRun, ReloadsKeepTheMoonLabelsAndFreeWhatTheOldLoadHeld)
{
    Click("EarthButton");
    ASSERT_EQ(gViewer.Body(), 2);
    ASSERT_FALSE(gViewer.Scene().Body()->satellites.empty());
    ASSERT_GT(LitLabelPixels(gViewer.Scene().Body()->satellites[0]), 0) << "no moon label before any reload";

    gViewer.OnKey('r');
    HoverOverTheScene();
    const int textures = LiveTextures();
    const long firstKb = HeldKb();
    const long firstResidentKb = ResidentKb();
    const int reloads = Scaled(200, 10);
    for (int i = 1; i < reloads; ++i)
    {
        gViewer.OnKey('r');
        HoverOverTheScene();
    }
    EXPECT_EQ(LiveTextures(), textures);
    const long lastKb = HeldKb();
    std::printf("heap held after the first reload: %ld kB, after %d: %ld kB (resident: %ld kB, then %ld kB)\n", firstKb,
                reloads, lastKb, firstResidentKb, ResidentKb());
    EXPECT_LT(lastKb - firstKb, 10 * 1024);

    EXPECT_EQ(gViewer.MoonLabelLink(), Find("MondName")); // the label record follows the new tree
    EXPECT_GT(LitLabelPixels(gViewer.Scene().Body()->satellites[0]), 0) << "no moon label after the reloads";
}

// The hovered button of the old tree keeps its load, picture sheet included, until
// the pointer moves on; then the sheet's texture goes.
TEST(LongRun, OldLoadStaysWhileItsButtonIsHovered)
{
    const CG3DResChild* link = Find("EarthButton");
    ASSERT_NE(link, nullptr);
    const CG3DResourceButton* button = static_cast<const CG3DResourceButton*>(link->child);
    ASSERT_NE(button->image, nullptr);
    ASSERT_NE(button->image->tableau, nullptr);
    const GLuint sheet = button->image->tableau->textureName;
    ASSERT_TRUE(glIsTexture(sheet));

    HoverOver(*link);
    gViewer.OnKey('r');
    EXPECT_TRUE(glIsTexture(sheet)) << "the hovered button's sheet went while it was hovered";
    HoverOverTheScene();
    EXPECT_FALSE(glIsTexture(sheet)) << "the old sheet stayed after the pointer left";
}

// ---- Damaged files ---------------------------------------------------------------

// A folder whose data are links to the baked tree, file by file, so that single
// files can be replaced.
class CDamagedTree
{
public:
    explicit CDamagedTree(const std::string& name) : dir(fs::temp_directory_path() / ("dieastrulen_damaged_" + name))
    {
        fs::remove_all(dir);
        for (const char* top : {"Resource", "astrulen", "sonne"})
        {
            fs::create_directories(dir / top);
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(gRuntime) / top))
            {
                const fs::path target = dir / fs::relative(entry.path(), gRuntime);
                if (entry.is_directory())
                    fs::create_directories(target);
                else
                    fs::create_symlink(entry.path(), target);
            }
        }
    }

    ~CDamagedTree()
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    std::string Original(const std::string& file) const { return Read(fs::path(gRuntime) / file); }

    void Replace(const std::string& file, const std::string& bytes) const
    {
        fs::remove(dir / file);
        std::ofstream(dir / file, std::ios::binary) << bytes;
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir;
};

// An 8-bit grey TGA (type 3) of w x h pixels, all of value v.
std::string GreyTga(int w, int h, unsigned char v)
{
    std::string header(18, '\0');
    header[2] = 3;                            // uncompressed grey
    header[12] = static_cast<char>(w & 0xFF); // width
    header[13] = static_cast<char>(w >> 8);   //
    header[14] = static_cast<char>(h & 0xFF); // height
    header[15] = static_cast<char>(h >> 8);   //
    header[16] = 8;                           // bits per pixel
    header[17] = 0x20;                        // origin top left
    return header + std::string(static_cast<size_t>(w) * h, static_cast<char>(v));
}

// Every glyph 2^31 - 1 pixels wide.
std::string HugeGlyphs()
{
    std::string metrics(4096, '\0');
    for (int c = 0; c < 256; ++c)
    {
        const unsigned char record[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 16, 0, 0, 0};
        metrics.replace(16 * c, 16, reinterpret_cast<const char*>(record), 16);
    }
    return metrics;
}

struct CDamage
{
    const char* what;
    const char* file;                                      // relative to the runtime folder
    const char* settings;                                  // settings.txt of the run, or null
    std::function<std::string(const std::string&)> damage; // original bytes -> damaged bytes
    const char* expected;                                  // the report line
    bool readOnSwitch;                                     // a body switch loads the file again
};

// Test names and failure messages show the case by its description.
void PrintTo(const CDamage& c, std::ostream* out)
{
    *out << c.what;
}

std::string Cut(const std::string& bytes, size_t keep)
{
    return bytes.substr(0, std::min(keep, bytes.size()));
}

const char* const kToolFont = "Resource/fonts/R_sans14.bin"; // font of the tool-bar labels

const CDamage kDamages[] = {
    {"truncated Sun frame", "sonne/noise5.tga", "PLNT\t8\n", [](const std::string& b) { return Cut(b, 1000); },
     "***** sonne/noise5.tga: truncated: the pixel data ends before the image is complete\n", true},
    {"ring alpha of the wrong size", "astrulen/A_saturnring.tga", nullptr,
     [](const std::string&) { return GreyTga(16, 16, 200); },
     "***** astrulen/A_saturnring.tga: alpha image of another size than its colour image\n", false},
    {"ring alpha of the wrong depth", "astrulen/A_uranusring.tga", nullptr,
     [](const std::string&) { return CDamagedTree::Read(fs::path(gRuntime) / "astrulen/uranusring.tga"); },
     "***** astrulen/A_uranusring.tga: not an 8-bit image\n", false},
    {"truncated ring colour file", "astrulen/uranusring.tga", nullptr,
     [](const std::string& b) { return Cut(b, b.size() / 2); },
     "***** astrulen/uranusring.tga: truncated: the pixel data ends before the image is complete\n", false},
    {"truncated halo colour file", "astrulen/sonnehalo2.tga", nullptr, [](const std::string& b) { return Cut(b, 10); },
     "***** astrulen/sonnehalo2.tga: file shorter than a TGA header\n", false},
    {"short font metrics", kToolFont, nullptr, [](const std::string& b) { return Cut(b, 100); },
     "***** Resource/fonts/R_sans14.bin: metrics file of 100 bytes, not 4096\n", false},
    {"oversized font metrics", kToolFont, nullptr, [](const std::string& b) { return b + std::string(904, 'x'); },
     "***** Resource/fonts/R_sans14.bin: metrics file of 5000 bytes, not 4096\n", false},
    {"huge glyph rectangles", kToolFont, nullptr, [](const std::string&) { return HugeGlyphs(); },
     "***** Resource/fonts/R_sans14.bin: 256 glyphs lie outside the glyph image; they are left empty\n", false},
    {"truncated JPEG", "astrulen/erde.jpg", nullptr, [](const std::string& b) { return Cut(b, b.size() / 3); },
     "***** astrulen/erde.jpg: damaged or truncated JPEG data; the missing part is grey\n", true},
};

// "truncated Sun frame" -> "truncated_Sun_frame": a test and folder name.
std::string Identifier(const char* what)
{
    std::string name = what;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class DamagedFile : public testing::TestWithParam<CDamage>
{
};

int Occurrences(const std::string& text, const std::string& line)
{
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

// Each damaged file gives its line once per load: at the start, and again when a
// body switch reads it again; the viewer starts, draws, switches body and still
// quits through its button.
TEST_P(DamagedFile, IsReportedOncePerLoadAndTheViewerGoesOn)
{
    const CDamage& c = GetParam();
    CDamagedTree tree(Identifier(c.what));
    tree.Replace(c.file, c.damage(tree.Original(c.file)));
    if (c.settings != nullptr)
        std::ofstream(tree.dir / "settings.txt") << c.settings;

    testing::internal::CaptureStdout();
    StartIn(tree.dir.string());
    gWindow.RenderFrame();
    const std::string atStart = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    gViewer.Invoke({EAction::ShowBody, gViewer.Body()}); // built again
    gWindow.RenderFrame();
    const std::string onSwitch = testing::internal::GetCapturedStdout();

    EXPECT_EQ(Occurrences(atStart, c.expected), 1) << "output at the start:\n" << atStart;
    EXPECT_EQ(Occurrences(onSwitch, c.expected), c.readOnSwitch ? 1 : 0) << "output of the switch:\n" << onSwitch;

    const CG3DResChild* quit = Find("QuitButton");
    ASSERT_NE(quit, nullptr);
    HoverOver(*quit);
    CG3DCommand record;
    EXPECT_EQ(gGui.Command(EG3DcomClick, &record), 1);
    EXPECT_EQ(record.name, "QuitButton") << "a click on the quit button reaches another resource";
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFile, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<CDamage>& info) { return Identifier(info.param.what); });

// An author breaks an interface file, reloads, mends it, reloads, breaks it again and
// reloads: each reload of the broken file tells of it, the mended one says nothing.
TEST(LongRun, ABrokenFileIsReportedOnEveryReloadThatReadsIt)
{
    CDamagedTree tree("break_mend_break");
    testing::internal::CaptureStdout();
    StartIn(tree.dir.string());
    const char* const sheetAlpha = "Resource/gui/A_bodies.tga"; // the body bar's pictures
    const std::string good = tree.Original(sheetAlpha);
    const std::string broken = GreyTga(16, 16, 200);
    tree.Replace(sheetAlpha, broken);
    gViewer.OnKey('r');
    tree.Replace(sheetAlpha, good);
    gViewer.OnKey('r');
    tree.Replace(sheetAlpha, broken);
    gViewer.OnKey('r');
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Occurrences(out, "***** Resource/gui/A_bodies.tga: alpha image of another size than its colour image\n"),
              2)
        << "output:\n"
        << out;
    StartIn(gRuntime);
}

} // namespace
