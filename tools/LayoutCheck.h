#pragma once

#include <string>

class CCheckReport;
class CResourceLocations;

// The layout of the file at path in a window of w x h pixels at the interface scale
// halves: loaded in the window's logical pixels with the fonts and pictures made for
// the scale, then laid out in every checked view (CheckedView.h). A text or button
// that lies outside the window, outside its panel (a label outside its button) or
// over another is reported once, with the first view that shows it. A load that
// fails gives no layout to check.
void CheckLayout(const std::string& path, int w, int h, int halves, const CResourceLocations& where,
                 CCheckReport& report);
