/*
 * Builds the text of a resource file fault and passes it to the report sink. Both constructors
 * fill the same four fields, LeadText turns the code into a fixed phrase, Format joins the pieces,
 * and Print cuts the result into lines for ReportLine.
 */
#include "g3d/ErrorMessage.h"

#include "g3d/TokenLine.h"
#include "base/ReportSink.h"

#include <utility>

CErrorMessage::CErrorMessage(int code, std::string text, std::string file, int line)
    : code(code), text(std::move(text)), file(std::move(file)), line(line)
{
}

CErrorMessage::CErrorMessage(int code, std::string text, const CTokenLine& where)
    : CErrorMessage(code, std::move(text), where.file, where.line)
{
}

const char* CErrorMessage::LeadText(int code)
{
    static const char* const leads[] = {
        "unspecific error: ",     "unknown keyword: ",     "unknown type: ",
        "not defined: ",          "reference not found: ", "wrong parameter count. ",
        "unsupported language: ", "unknown color name: ",  "double name tag: ",
    };
    const int count = static_cast<int>(sizeof leads / sizeof leads[0]);
    return code >= 0 && code < count ? leads[code] : leads[unspecific];
}

std::string CErrorMessage::Format() const
{
    std::string report = "***** ";
    report += LeadText(code);
    report += text;
    if (!file.empty())
        report += " in file " + file + "\n";
    if (line != 0)
        report += " in line " + std::to_string(line) + "\n";
    else
        report += "\n";
    return report;
}

// Format's lines one by one: a report with a file and a line number is two lines.
void CErrorMessage::Print() const
{
    const std::string report = Format();
    std::size_t start = 0;
    // Format ends its text with a newline in every case, so no tail is left over after the last
    // find.
    for (std::size_t end = report.find('\n'); end != std::string::npos; end = report.find('\n', start))
    {
        ReportLine(report.substr(start, end - start));
        start = end + 1;
    }
}
