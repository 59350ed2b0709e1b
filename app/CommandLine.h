#pragma once

// What the program does with its command line.
enum class ECommandLineAction
{
    Run,     // open the window (argv goes on unchanged to GLUT)
    Version, // print the version line and end
    Usage,   // print the usage line and end
};

// Scans the arguments in order: "-version" ends the scan at once, "-fullscreen" sets
// fullScreen, anything else is passed over (GLUT may take it). Two or more arguments
// without "-version" ask for the usage line, even when both are valid.
ECommandLineAction ScanCommandLine(int argc, const char* const* argv, bool& fullScreen);

extern const char* const kVersionLine;
extern const char* const kUsageLine;
