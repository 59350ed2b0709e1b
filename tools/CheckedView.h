#pragma once

#include "app/ViewState.h"

#include <string>
#include <vector>

class CG3DResourceList;
struct CG3DGlobals;

// What the viewer shows at once, in one language (EG3DLanguage): a view reached by
// the viewer's own rules (one body with its panel, or the about box over the Earth
// view).
struct CCheckedView
{
    CViewState state;
    int language;
    bool dateTime = false; // the time bar shown, with the widest texts the viewer writes into it

    // "German, Mercury" or "French, about box": how a finding names the view.
    std::string Describe() const;
};

// Every view the layout is checked in: each body, the about box, and the start view in
// date time, in every language, languages outermost.
std::vector<CCheckedView> CheckedViews();

// The view the viewer starts with: the Earth with its panel.
CViewState StartView();

// The buttons the viewer switches on at start, selected as the viewer selects them.
void ApplyStart(CG3DResourceList& list);

// Shows and hides the panels and marks by name as the viewer does for a view, writes
// the body's name (in date time also the time bar's widest moment and line), sets the
// language in the load's globals and lays the tree out again.
void ApplyView(CG3DResourceList& list, CG3DGlobals& globals, const CCheckedView& view);

// The size choice's button with the widest of its words, as a later choice may show it.
void WriteWidestSizes(CG3DResourceList& list, const CCheckedView& view);

// After ApplyView, for the layout check only: shows the notice of the key p with its widest
// line, its box fitted as the viewer fits it, and lays the tree out again. The viewer draws
// the notice alone, outside the tree's pass, so the tree the viewer shows never holds it.
// Not over the about box: that fills a small window, and the notice, drawn last, lies over
// it for its three seconds by design.
void ShowPictureNotice(CG3DResourceList& list, const CCheckedView& view);
