/*
 * Reads the resource file a second time as token lines, apart from the load, and builds from them
 * the index that turns a resource name into a file and line for reports.
 */
#include "tools/ResourceLocations.h"

#include "g3d/G3DResourceList.h"
#include "g3d/TokenLine.h"
#include "base/ReportSink.h"

#include <vector>

namespace {

// Drops the reports of the program's code while it lives: the reader's faults are
// the load's to report.
class CQuietReports : public CReportRelay
{
public:
    void Line(const std::string&) override {}
    void Flush() override {}
};

} // namespace

CResourceLocations::CResourceLocations(const CG3DResourceList& list) : topFile(list.fileName)
{
    std::vector<CTokenLine> lines;
    // Has to be declared before the read to swallow its reports.
    const CQuietReports quiet;
    ReadTokenFileChecked(lines, list.directory, list.fileName);
    for (const CTokenLine& line : lines)
    {
        filesRead.insert(line.file);
        // The size test guards tokens[2], and the count test keeps the first of duplicate names.
        if (line.tokens[0] == "NAME" && line.tokens.size() == 3 && names.count(line.tokens[2]) == 0)
            names[line.tokens[2]] = CLocation{line.file, line.line};
    }
}

std::string CResourceLocations::Of(const std::string& name) const
{
    const auto found = names.find(name);
    if (found == names.end())
        return topFile;
    return found->second.file + " line " + std::to_string(found->second.line);
}
