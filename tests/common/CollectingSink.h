#pragma once

#include "base/ReportSink.h"

#include <string>
#include <vector>

// Thrown by CCollect's End, so that a test sees a designed end of the program.
struct CEnded
{
};

// A report sink for tests: keeps every line and counts flushes; an end throws CEnded.
class CCollect : public CReportSink
{
public:
    std::vector<std::string> lines;
    int flushes = 0;

    void Line(const std::string& text) override { lines.push_back(text); }
    void Flush() override { ++flushes; }
    void End() override { throw CEnded(); }
};
