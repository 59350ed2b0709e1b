#pragma once

// A fault in the interface's files that the program cannot go on from (a missing font
// metrics file, an anchor with nothing placed before it, a malformed $INCLUDE line)
// is printed where it is found and then ends the program with status 0.
//
// A check of the files needs to go on instead: while gFaultThrows is set, EndOnFault
// throws CFaultStop, which the check catches after the message has been printed.
struct CFaultStop
{
};

extern bool gFaultThrows;

// Flushes standard output, then ends the program with status 0 or throws CFaultStop.
[[noreturn]] void EndOnFault();
