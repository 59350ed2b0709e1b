#include "base/ReportSink.h"

#include "base/ExitStatus.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Standard output through its C stream: each line ends with "\n", written with
// fwrite so that a NUL inside a line is kept, as printf's "%c" keeps it.
class CStdoutReports : public CReportSink
{
public:
    void Line(const std::string& text) override
    {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    }
    void Flush() override { std::fflush(stdout); }
    void End() override { EndProgram(); }

    [[noreturn]] static void EndProgram()
    {
        std::fflush(stdout);
        std::exit(exitstatus::kFault);
    }
};

// A function-local object, so reports made while static objects are built find it.
CReportSink& DefaultSink()
{
    static CStdoutReports sink;
    return sink;
}

CReportSink* gCurrent = nullptr; // null: the default sink

} // namespace

CReportScope::CReportScope(CReportSink& sink) : previous(&CurrentReportSink())
{
    gCurrent = &sink;
}

CReportScope::~CReportScope()
{
    gCurrent = previous;
}

CReportSink& CurrentReportSink()
{
    return gCurrent != nullptr ? *gCurrent : DefaultSink();
}

void ReportLine(const std::string& text)
{
    CurrentReportSink().Line(text);
}

void ReportFlush()
{
    CurrentReportSink().Flush();
}

void ReportEnd()
{
    CurrentReportSink().End();
    CStdoutReports::EndProgram();
}
