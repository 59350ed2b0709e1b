#pragma once

#include <string>

// Where the program's reports go: the fault, progress and trace lines of the codecs,
// the texture loaders and the interface's reader, loader and resources, and the
// designed ends of the program after a fault it cannot go on from.
//
// By default the lines go to standard output through its C stream, so they keep
// their place among everything else the program prints with printf, and an end
// flushes standard output and exits with the fault status (exitstatus::kFault). A
// check of the files, a fuzzer or a tool puts another sink in place for a while
// (CReportScope, CReportRelay).
class CReportSink
{
public:
    // One line, without its line end. It may hold any byte, a NUL or a newline too.
    virtual void Line(const std::string& text) = 0;
    // Lines reported so far reach their destination now, not at the next flush.
    virtual void Flush() {}
    // A designed end of the program: must not return (it exits or throws).
    virtual void End() = 0;

protected:
    ~CReportSink() = default; // sinks are never deleted through this interface
};

// Puts sink in place while it lives, then the sink that was in place before.
// Scopes nest and must end in the reverse order of their start.
class CReportScope
{
public:
    explicit CReportScope(CReportSink& sink);
    ~CReportScope();
    CReportScope(const CReportScope&) = delete;
    CReportScope& operator=(const CReportScope&) = delete;

    CReportSink& Previous() const { return *previous; }

private:
    CReportSink* previous;
};

// A sink that is in place while it lives and hands on to the sink that was in place
// whatever it does not override.
class CReportRelay : public CReportSink
{
public:
    CReportRelay() : scope(*this) {}

    void Line(const std::string& text) override { Previous().Line(text); }
    void Flush() override { Previous().Flush(); }
    void End() override { Previous().End(); }

protected:
    CReportSink& Previous() const { return scope.Previous(); }

private:
    CReportScope scope;
};

// The sink in place.
CReportSink& CurrentReportSink();

// Reports one line (without line end) through the sink in place.
void ReportLine(const std::string& text);
// Makes the lines reported so far visible now.
void ReportFlush();
// Ends the program through the sink in place; should its End return, the program
// ends as the default sink ends it.
[[noreturn]] void ReportEnd();
