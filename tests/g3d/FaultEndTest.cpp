// Reports of the resource reader through the report sink, and the designed end of the
// program after a fault, which a check of the files turns into CFaultStop.

#include "g3d/ErrorMessage.h"
#include "g3d/G3DResourceList.h"
#include "g3d/TokenLine.h"
#include "g3d/resources/FaultEnd.h"
#include "base/ReportSink.h"

#include "common/CollectingSink.h"

#include "common/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CLines = std::vector<std::string>;

// The sink gets the same text as standard output would, cut at each line break and without the
// break itself. Print runs unchanged; the scope decides where its lines go.
TEST(FaultReports, ErrorMessageReachesTheSinkOneLineAtATime)
{
    const struct
    {
        const char* what;
        CErrorMessage error;
        // A line number of 0 means no line is known. The break after the file name is still
        // written, so "file only" gives a second, empty entry.
        CLines lines;
    } cases[] = {
        {"file and line",
         CErrorMessage(1, "FOO", "a.r3d", 12),
         {"***** unknown keyword: FOO in file a.r3d", " in line 12"}},
        {"file only", CErrorMessage(3, "X", "a.r3d", 0), {"***** not defined: X in file a.r3d", ""}},
        {"line only", CErrorMessage(2, "T", "", 7), {"***** unknown type: T in line 7"}},
        {"neither", CErrorMessage(4, "from: A to: B"), {"***** reference not found: from: A to: B"}},
    };
    for (const auto& c : cases)
    {
        // Declared before the scope, so the sink outlives the redirection that refers to it.
        CCollect sink;
        const CReportScope scope(sink);
        c.error.Print();
        EXPECT_EQ(sink.lines, c.lines) << c.what;
    }
}

TEST(FaultReports, ThrowingEndPassesLinesOnAndFlushesThemBeforeItThrows)
{
    CCollect below;
    const CReportScope scope(below);
    {
        // Stacks on top of the sink already in place: lines pass through to it at once, but it is
        // flushed only when the report ends, just before the throw.
        CFaultEndThrows throwing;
        ReportLine("***** report");
        EXPECT_EQ(below.flushes, 0);
        EXPECT_THROW(ReportEnd(), CFaultStop);
        EXPECT_EQ(below.flushes, 1);
    }
    // Leaving the inner block has put the earlier sink back, even though an exception was thrown
    // inside it.
    EXPECT_EQ(&CurrentReportSink(), &below);
    EXPECT_EQ(below.lines, CLines{"***** report"});
}

const char kBadInclude[] = "COLOR\tW\t1\t1\t1\t1\n$INCLUDE\n";

TEST(FaultReports, MalformedIncludeEndsTheReadingThroughTheSink)
{
    const testfiles::ScratchDir dir;
    dir.Write("bad.r3d", kBadInclude);
    CCollect sink;
    const CReportScope scope(sink);
    std::vector<CTokenLine> lines;
    // No throwing end is installed here, so the exception is the collecting sink's own CEnded, not
    // CFaultStop.
    EXPECT_THROW(ReadTokenFile(lines, dir.Path(), "bad.r3d"), CEnded);
    EXPECT_EQ(sink.lines, CLines{"***** $INCLUDE needs exactly one file name in file bad.r3d in line 2"});
}

TEST(FaultReports, CheckOfTheFilesGoesOnAfterAnEndAndGivesTheSinkBack)
{
    const testfiles::ScratchDir dir;
    const std::string path = dir.Write("bad.r3d", kBadInclude);
    CCollect sink;
    const CReportScope scope(sink);
    CG3DResourceList list;
    // The same fault now comes back as false instead of an exception leaving the call.
    EXPECT_FALSE(list.LoadListingFaults(path, CLoadListener()));
    EXPECT_EQ(&CurrentReportSink(), &sink);
    EXPECT_EQ(sink.lines, CLines{"***** $INCLUDE needs exactly one file name in file bad.r3d in line 2"});
}

} // namespace
