#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct CommandLineCase
{
    std::vector<const char*> args; // without the program name
    ECommandLineAction action;
    bool fullScreen;
};

} // namespace

TEST(CommandLine, ScanDecidesBetweenWindowVersionAndUsage)
{
    const CommandLineCase cases[] = {
        {{}, ECommandLineAction::Run, false},
        {{"-fullscreen"}, ECommandLineAction::Run, true},
        {{"-version"}, ECommandLineAction::Version, false},
        {{"-version", "anything"}, ECommandLineAction::Version, false},
        // The second argument is examined too: the version wins over the usage line.
        {{"-fullscreen", "-version"}, ECommandLineAction::Version, true},
        {{"-fullscreen", "-fullscreen"}, ECommandLineAction::Usage, true},
        {{"a", "b"}, ECommandLineAction::Usage, false},
        {{"a", "b", "c"}, ECommandLineAction::Usage, false},
        // One unknown argument is passed over and left to GLUT.
        {{"-iconic"}, ECommandLineAction::Run, false},
        // Comparisons are whole-string and case-sensitive.
        {{"-Version"}, ECommandLineAction::Run, false},
        {{"-fullscreenx"}, ECommandLineAction::Run, false},
        {{"-versio"}, ECommandLineAction::Run, false},
    };
    for (const CommandLineCase& c : cases)
    {
        std::vector<const char*> argv{"dieastrulen"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        bool fullScreen = false;
        const ECommandLineAction action = ScanCommandLine(static_cast<int>(argv.size()), argv.data(), fullScreen);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(fullScreen, c.fullScreen);
    }
}
