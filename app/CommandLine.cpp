/*
 * Scans the arguments for two exact, case-sensitive switches and reports what to do next; printing
 * is left to the caller.
 */
#include "app/CommandLine.h"

#include "app/Version.h"

#include <cstring>

const char* const kVersionLine = "dieastrulen: Version " DIEASTRULEN_VERSION;
const char* const kUsageLine = "usage: dieastrulen <-version> <-fullscreen>";

ECommandLineAction ScanCommandLine(int argc, const char* const* argv, bool& fullScreen)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "-version") == 0)
            return ECommandLineAction::Version;
        if (std::strcmp(argv[i], "-fullscreen") == 0)
            fullScreen = true;
    }
    // argc counts the program name, so a single argument makes it 2 and still runs.
    return argc > 2 ? ECommandLineAction::Usage : ECommandLineAction::Run;
}
