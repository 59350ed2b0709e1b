#pragma once

#include "g3d/resources/InterfaceScale.h"

#include <set>
#include <string>

class CCheckReport;
class CResourceLocations;

// The layout of one file in windows of each size at each interface scale: loaded in
// the window's logical pixels with the fonts and pictures made for the scale, then
// laid out in every checked view (CheckedView.h). Reports, with the window size and
// scale:
//   - what the viewer's load reports there that the first load did not (a file made
//     for the scale that does not load, say), each report once;
//   - a text or button that lies outside the window, outside its panel (a label
//     outside its button) or over another, once per size and scale, with the first
//     view that shows it.
// A load that fails gives no layout to check.
class CLayoutCheck
{
public:
    // firstLoad: what the first load printed (the checker prints it as it is);
    // reportedFiles: files made for a scale that the scale-variant check reported
    // missing, whose loads' notes of them are not repeated.
    CLayoutCheck(const std::string& path, const CResourceLocations& where, CCheckReport& report,
                 const std::string& firstLoad, std::set<std::string> reportedFiles);

    // A window of w x h pixels at the interface scale.
    void Check(int w, int h, const CInterfaceScale& scale);

private:
    std::string path;
    const CResourceLocations& where;
    CCheckReport& report;
    std::set<std::string> reportedFiles;
    std::set<std::string> loadReports; // every load report printed or reported so far

    void ReportLoad(const std::string& output, const std::string& size);
    bool NamesReportedFile(const std::string& entry) const;
};
