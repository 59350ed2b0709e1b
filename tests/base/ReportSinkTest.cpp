// The report sink: the default writes to standard output among printf's output, scoped
// sinks take over and give back, relays hand on what they leave alone.

#include "base/ReportSink.h"
#include "base/ExitStatus.h"

#include "common/CollectingSink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

TEST(ReportSink, DefaultWritesEachLineToStandardOutputInItsPlaceAmongPrintf)
{
    // A NUL and a newline inside a line are kept, as printf's "%c" keeps them.
    const std::string odd("Type:\0\n", 7);
    testing::internal::CaptureStdout();
    std::printf("before ");
    ReportLine("***** first");
    ReportLine(odd);
    ReportLine("");
    std::printf("after\n");
    ReportFlush();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "before ***** first\n" + odd + "\n\nafter\n");
}

// The child's standard output goes to its standard error, where the death test
// sees whether the line got out before the end.
TEST(ReportSinkDeathTest, DefaultEndExitsWithTheFaultStatusAfterTheLinesBefore)
{
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            dup2(2, 1);
            ReportLine("last words");
            ReportEnd();
        },
        testing::ExitedWithCode(exitstatus::kFault), "^last words\n$");
}

TEST(ReportSink, ScopesTakeTheLinesWhileTheyLiveAndRestoreTheSinkBefore)
{
    CReportSink& initial = CurrentReportSink();
    CCollect outer;
    CCollect inner;
    {
        const CReportScope outerScope(outer);
        ReportLine("a");
        {
            const CReportScope innerScope(inner);
            EXPECT_EQ(&innerScope.Previous(), &outer);
            ReportLine("b");
            ReportFlush();
        }
        ReportLine("c");
        EXPECT_EQ(&CurrentReportSink(), &outer);
    }
    EXPECT_EQ(&CurrentReportSink(), &initial);
    EXPECT_EQ(outer.lines, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(inner.lines, (std::vector<std::string>{"b"}));
    EXPECT_EQ(inner.flushes, 1);
    EXPECT_EQ(outer.flushes, 0);
}

TEST(ReportSink, EndGoesToTheSinkInPlace)
{
    CCollect sink;
    const CReportScope scope(sink);
    EXPECT_THROW(ReportEnd(), CEnded);
    EXPECT_EQ(&CurrentReportSink(), &sink);
}

// A relay that only counts lines hands flushes and ends on to the sink before it.
class CCountLines : public CReportRelay
{
public:
    int count = 0;
    void Line(const std::string&) override { ++count; }
};

TEST(ReportSink, RelayHandsOnWhatItDoesNotOverride)
{
    CCollect below;
    const CReportScope scope(below);
    {
        CCountLines relay;
        EXPECT_EQ(&CurrentReportSink(), &relay);
        ReportLine("counted");
        ReportFlush();
        EXPECT_THROW(ReportEnd(), CEnded);
        EXPECT_EQ(relay.count, 1);
    }
    EXPECT_EQ(&CurrentReportSink(), &below);
    EXPECT_TRUE(below.lines.empty());
    EXPECT_EQ(below.flushes, 1);
}

} // namespace
