#include "app/CommandLine.h"
#include "base/HeapSettings.h"
#include "app/Viewer.h"
#include "base/ExitStatus.h"

#include <cstdio>

// Faults are reported on standard output; the exit status tells only the kind of
// end (base/ExitStatus.h). The window's ends leave from inside GLUT's loop.
int main(int argc, char** argv)
{
    // Error lines reach a log or a pipe at once, not when a buffer fills.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool fullScreen = false;
    switch (ScanCommandLine(argc, argv, fullScreen))
    {
    case ECommandLineAction::Version: std::printf("%s\n", kVersionLine); return exitstatus::kDone;
    case ECommandLineAction::Usage: std::printf("%s\n", kUsageLine); return exitstatus::kUsage;
    case ECommandLineAction::Run: break;
    }
    KeepImageMemoryMapped();
    gViewer.Run(argc, argv, fullScreen);
    return exitstatus::kDone;
}
