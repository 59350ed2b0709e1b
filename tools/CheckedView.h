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
// the body's name (in date time also the time bar's widest moment and line), shows the
// notice of the key p with its widest line (beside the about box only), sets the
// language in the load's globals and lays the tree out again.
void ApplyView(CG3DResourceList& list, CG3DGlobals& globals, const CCheckedView& view);
