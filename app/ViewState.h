#pragma once

#include "app/ResourceNames.h"

#include <cstddef>

// What the interface shows around the scene, and the rules by which the user's
// actions change it: the one statement of them, for the application and for the
// resource checker. No GL, no interface object: the caller applies a state by name.
struct CViewState
{
    int body = 0;            // body index shown: 0 Merkur .. 7 Neptun, 8 Sonne
    bool panelWanted = true; // the user's choice: the body's fact panel shown
    bool aboutOpen = false;  // the about box is open; it stands alone, without a fact panel
};

// A body chosen by key, button or at start: the about box closes, the body comes with
// its fact panel.
CViewState ShowBody(const CViewState& view, int body);
// A click on the button of a body: the button of the body shown hides or shows its
// fact panel; with the about box open, or for another body, ShowBody.
CViewState PressBodyButton(const CViewState& view, int body);
// The about box opens over the body's view (its mark stays, its panel steps aside).
CViewState OpenAbout(const CViewState& view);
// OK: the about box closes and the panel is back as the user wanted it.
CViewState CloseAbout(const CViewState& view);

// Whether a PANEL, MARK or VIEW_TOOL entry of the name table (GuiNames) is shown in view;
// false for entries of any other use.
bool IsShownInView(const CViewState& view, const CGuiName& entry);
// Calls shown(name, on) for every PANEL, MARK and VIEW_TOOL entry of the name table, in table
// order: applying each makes the interface show view.
template<class F> void ForEachShownByName(const CViewState& view, F shown);

// The buttons that are selected (on) when the viewer starts: motion and orbit lines.
const char* const* StartButtonsOn(std::size_t& count);

template<class F> void ForEachShownByName(const CViewState& view, F shown)
{
    std::size_t count = 0;
    const CGuiName* names = GuiNames(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (names[i].use == GUINAME_PANEL || names[i].use == GUINAME_MARK || names[i].use == GUINAME_VIEW_TOOL)
            shown(names[i].name, IsShownInView(view, names[i]));
    }
}
