#include "app/CommandLine.h"
#include "app/HeapSettings.h"
#include "app/SolarSystem.h"

#include <cstdio>

// Every way out of the program ends with status 0; errors are reported on
// standard output, never through the exit status.
int main(int argc, char** argv)
{
    // Error lines reach a log or a pipe at once, not when a buffer fills.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    switch (ScanCommandLine(argc, argv, gSolarSystem.fullScreen))
    {
    case ECommandLineAction::Version: std::printf("%s\n", kVersionLine); return 0;
    case ECommandLineAction::Usage: std::printf("%s\n", kUsageLine); return 0;
    case ECommandLineAction::Run: break;
    }
    KeepImageMemoryMapped();
    gSolarSystem.Run(argc, argv);
    return 0;
}
