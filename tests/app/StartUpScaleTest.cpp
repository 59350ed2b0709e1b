// The start-up of a user whose settings name an interface scale: every font and picture
// is loaded once, at that scale, not first at the scale the window would get without
// the settings. The runtime folder is mirrored (links to its files) without the files
// made for scale 1.5, so that a load at 1.5, the automatic scale of the window, would
// report each font and picture as drawn magnified. A second start-up, in a window
// too small for the scale the settings name, takes the largest scale it allows and
// writes the user's pick back unchanged.
#include "app/GL_Window.h"
#include "app/Viewer.h"
#include "common/ScratchDir.h"
#include "common/StartedApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const int kWidth = 1440; // 1440 x 1080 gets scale 1.5 automatically
const int kHeight = 1080;

// Puts the mirror in place of the runtime folder, before the start-up, and keeps what
// the start-up prints.
class CMirroredRuntime : public testing::Environment
{
public:
    void SetUp() override
    {
        const auto madeForOneAndAHalf = [](const std::string& name) { return name.find("@1.5x") != std::string::npos; };
        ASSERT_TRUE(MirrorRuntime(mirror.Path(), "LANG\tEN\nPLNT\t2\nSCAL\t1\n", madeForOneAndAHalf));
        testing::internal::CaptureStdout();
    }

    testfiles::ScratchDir mirror;
};

CMirroredRuntime* const gMirror =
    static_cast<CMirroredRuntime*>(testing::AddGlobalTestEnvironment(new CMirroredRuntime));
CStartedApplication* const gStarted = static_cast<CStartedApplication*>(
    testing::AddGlobalTestEnvironment(new CStartedApplication("start-up scale", kWidth, kHeight)));

TEST(StartUpScale, TheSettingsScaleIsTheOnlyOneLoaded)
{
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(gStarted->globals.scale.Halves(), 2);
    EXPECT_EQ(gStarted->globals.language, LANGUAGE_ENGLISH);
    EXPECT_EQ(output.find("@1.5x"), std::string::npos) << output;
    EXPECT_EQ(output.find("magnified"), std::string::npos) << output;
}

std::string SettingsText()
{
    std::ifstream in("settings.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The start-up again, as the first reshape makes it, in a window the viewer is
// told is 1920 x 1080: that allows 2 at most (3 would leave 640 x 360 logical pixels),
// and would get 1.5 without settings. The pick of 3 is applied as 2, and a larger
// window later gets all of it; settings.txt keeps the pick, not the scale applied.
TEST(StartUpScale, APickLargerThanTheWindowAllowsIsAppliedAsTheLargestAllowedAndKept)
{
    std::ofstream("settings.txt") << "LANG\tEN\nPLNT\t2\nSCAL\t3\n";
    gViewer.Detach();
    gViewer.Attach(&gStarted->window, &gStarted->globals, &gStarted->gui);
    gStarted->window.Reshape(1920, 1080);
    ASSERT_TRUE(gViewer.Initialised());
    EXPECT_EQ(gStarted->globals.scale.Halves(), 4);
    EXPECT_EQ(gStarted->globals.screenWidth, 960);
    EXPECT_EQ(gStarted->globals.screenHeight, 540);

    gViewer.WriteSettings();
    EXPECT_EQ(SettingsText(), "LANG\tEN\nPLNT\t2\nSCAL\t3\n");

    gStarted->window.Reshape(3840, 2160);
    EXPECT_EQ(gStarted->globals.scale.Halves(), 6);
    gStarted->window.Reshape(kWidth, kHeight);
    EXPECT_EQ(gStarted->globals.scale.Halves(), 3);
}

} // namespace
