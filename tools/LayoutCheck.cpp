#include "tools/LayoutCheck.h"

#include "g3d/G3DResourceList.h"
#include "tools/CheckReport.h"
#include "tools/CheckedView.h"
#include "tools/LayoutWalk.h"
#include "tools/ResourceLocations.h"
#include "tools/WindowFreeLoad.h"

#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Reports each fault of a size once, with the first view that shows it.
class CLayoutFaults
{
public:
    // w x h: the window in logical pixels; size: how a finding names the window.
    CLayoutFaults(const CResourceLocations& where, CCheckReport& report, int w, int h, const std::string& size)
        : where(where), report(report), w(w), h(h), size(size)
    {
    }

    void Check(const CLayoutWalk& walk, const CCheckedView& view)
    {
        const CPlacedRect window{0, 0, float(w), float(h)};
        std::vector<const CPlaced*> items;
        for (const CPlaced& p : walk.placed)
        {
            if (p.checked)
                items.push_back(&p);
        }
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            const CPlaced& a = *items[i];
            if (!a.rect.Inside(window))
                Fault(a, "", "lies outside the window", view);
            else if (!a.container.empty() && !a.rect.Inside(a.containerRect))
                Fault(a, a.container,
                      "lies outside its " + std::string(a.labelOf.empty() ? "panel " : "button ") + a.container + " " +
                          a.containerRect.Text(),
                      view);
            for (std::size_t j = i + 1; j < items.size(); ++j)
            {
                const CPlaced& b = *items[j];
                if (a.labelOf == b.name || b.labelOf == a.name || !a.rect.Overlaps(b.rect))
                    continue;
                Fault(a, b.name, "lies over " + b.type + " " + b.name + " " + b.rect.Text(), view);
            }
        }
    }

private:
    const CResourceLocations& where;
    CCheckReport& report;
    int w, h;
    std::string size;
    std::set<std::string> seen;

    void Fault(const CPlaced& p, const std::string& other, const std::string& text, const CCheckedView& view)
    {
        const std::string key = p.name + "\n" + other + "\n" + text.substr(0, 12);
        if (!seen.insert(key).second)
            return;
        report.Line(where.Of(p.name), "at " + size + " (" + view.Describe() + "): " + p.type + " " + p.name + " " +
                                          p.rect.Text() + " " + text);
    }
};

// The reports in a load's output, each without its line end: a line marked "*****"
// with the lines after it that are not (an error's " in line n").
std::vector<std::string> ReportEntries(const std::string& output)
{
    std::vector<std::string> entries;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("*****", 0) == 0 || entries.empty())
            entries.push_back(line);
        else
            entries.back() += "\n" + line;
    }
    return entries;
}

// A report without its leading stars and the space after them.
std::string Unmarked(const std::string& entry)
{
    std::size_t start = entry.find_first_not_of('*');
    if (start == std::string::npos)
        return std::string();
    if (entry[start] == ' ')
        ++start;
    return entry.substr(start);
}

} // namespace

CLayoutCheck::CLayoutCheck(const std::string& path, const CResourceLocations& where, CCheckReport& report,
                           const std::string& firstLoad, std::set<std::string> reportedFiles)
    : path(path), where(where), report(report), reportedFiles(std::move(reportedFiles))
{
    for (const std::string& entry : ReportEntries(firstLoad))
        loadReports.insert(entry);
}

void CLayoutCheck::Check(int w, int h, const CInterfaceScale& scale)
{
    const int logicalW = scale.LogicalSize(w);
    const int logicalH = scale.LogicalSize(h);
    const std::string size = scale.IsOne() ? SizeText(w, h)
                                           : SizeText(w, h) + " at scale " + scale.Word() + " (" +
                                                 SizeText(logicalW, logicalH) + " logical pixels)";
    CWindowFreeLoad load(path, logicalW, logicalH, scale);
    ReportLoad(load.output, size);
    CG3DResourceList& list = load.List();
    if (!load.ok || list.root == nullptr)
        return;
    ApplyStart(list);
    CLayoutFaults faults(where, report, logicalW, logicalH, size);
    for (const CCheckedView& view : CheckedViews())
    {
        ApplyView(list, load.Globals(), view);
        WriteWidestSizes(list, view);
        ShowPictureNotice(list, view);
        faults.Check(CLayoutWalk(*list.root), view);
    }
}

// A fault of the files that only one window size or scale loads shows nowhere else:
// the load at the others and the checks of the first load's objects pass.
void CLayoutCheck::ReportLoad(const std::string& output, const std::string& size)
{
    for (const std::string& entry : ReportEntries(output))
    {
        if (NamesReportedFile(entry) || !loadReports.insert(entry).second)
            continue;
        report.Line(where.topFile, "at " + size + " the viewer reports: " + Unmarked(entry));
    }
}

// The loads name a missing file as "***** path: ...".
bool CLayoutCheck::NamesReportedFile(const std::string& entry) const
{
    for (const std::string& file : reportedFiles)
    {
        if (entry.rfind("***** " + file + ": ", 0) == 0)
            return true;
    }
    return false;
}
