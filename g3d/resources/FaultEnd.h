#pragma once

#include "base/ReportSink.h"

// A fault in the interface's files that the program cannot go on from (a missing font
// metrics file, an anchor with nothing placed before it, a malformed $INCLUDE line)
// is reported where it is found and then ends the program through the report sink's
// End (ReportEnd): by default with the fault status.
//
// A check of the files needs to go on instead: while a CFaultEndThrows lives, such an
// end throws CFaultStop, which the check catches after the report has been made.
struct CFaultStop
{
};

// A report sink that throws CFaultStop at a designed end; its lines go on to the sink
// that was in place.
class CFaultEndThrows : public CReportRelay
{
public:
    void End() override;
};
