#pragma once

#include "tools/WindowFreeLoad.h"

#include <string>
#include <vector>

class CG3DResourceList;
struct CViewState;

// The check of the interface's resource files for the people who edit them: the file
// is loaded without a window by the program's own reader, loader, binding and layout,
// every report the viewer would print is printed in the same form, and further faults
// are reported one line each ("***** " file, line, text):
//   - a name the viewer looks up that is missing, has another type, cannot be found
//     from the root, or (a panel) is shown at start;
//   - a STRING without a German, English, Spanish or French text, a text with a
//     character its font has no glyph for, a STRING without a font, a REF its resource
//     makes no use of;
//   - an image rectangle outside its picture, a resource file that no $INCLUDE reads;
//   - for each window size, a text or button that lies outside the window, outside its
//     panel (a label outside its button) or over another, in every view of the viewer
//     (each body, the about box) in German, English, Spanish and French;
//   - what the viewer's load reports at one window size or interface scale only (a
//     file made for a scale that does not load, say), naming the size and scale.
struct CCheckOptions
{
    std::string file;                       // path of the top resource file
    std::vector<std::pair<int, int>> sizes; // window sizes; empty: 800x600, 1024x768, 1920x1080, 2560x1440, 3840x2160
    bool dump = false;                      // print the laid-out tree for the first size
    // Every interface scale each size allows, and every font's and picture's files for
    // each scale; false: scale 1 only.
    bool everyScale = true;
};

// Reads "[--size WxH]... [--dump] FILE". False with a usage text in message.
bool ParseCheckArguments(int argc, const char* const* argv, CCheckOptions& options, std::string& message);

// Runs the check and appends its output to out. Returns the program's exit status:
// 0 when nothing was reported, 1 otherwise.
int CheckResourceFiles(const CCheckOptions& options, std::string& out);

// The --dump lines of one view in one language (EG3DLanguage) at window size w x h: the
// file loaded window-free, the start's buttons and the view applied as the viewer
// applies them, then every link the draw pass draws, in its order, one line each:
// "depth TAB name TAB type TAB x TAB y TAB w TAB h". Empty when the file does not load.
// --dump prints the start view: German, the Earth with its panel.
std::string DumpView(const std::string& path, int w, int h, const CViewState& view, int language);

// Every object reachable from the root in link order, one line each: depth, link
// name, type, link status, and the rectangle the layout pass gave the link. Lines of
// LINE links are named "_LN_" without their running number, which differs per load.
// Then each TABL and FONT with the size and depth of its decoded picture.
std::string DescribeTree(const CG3DResourceList& list);
