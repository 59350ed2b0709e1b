#include "app/ViewState.h"

#include "app/BodyInfo.h"

CViewState ShowBody(const CViewState&, int body)
{
    return CViewState{body, true, false};
}

CViewState PressBodyButton(const CViewState& view, int body)
{
    // With body 2 shown, pressing 5 gives {5, true, false}; pressing 5 again only flips
    // panelWanted.
    if (view.aboutOpen || body != view.body)
        return ShowBody(view, body);
    CViewState next = view;
    next.panelWanted = !view.panelWanted;
    return next;
}

CViewState OpenAbout(const CViewState& view)
{
    CViewState next = view;
    next.aboutOpen = true;
    return next;
}

CViewState CloseAbout(const CViewState& view)
{
    CViewState next = view;
    next.aboutOpen = false;
    return next;
}

bool IsShownInView(const CViewState& view, const CGuiName& entry)
{
    // The mark of the body shown stays, also beside the about box and without the panel.
    if (entry.use == GUINAME_MARK)
        return entry.body == view.body;
    if (entry.use == GUINAME_VIEW_TOOL)
        return entry.body == view.body && !view.aboutOpen;
    if (entry.use != GUINAME_PANEL)
        return false;
    if (view.aboutOpen)
        return entry.body == guibody::kNone;
    if (!view.panelWanted)
        return false;
    return entry.body == view.body || (entry.body == guibody::kEveryPlanet && view.body != kSunIndex);
}

const char* const* StartButtonsOn(std::size_t& count)
{
    // Static, so the returned pointer stays valid after the call.
    static const char* const kOn[] = {guiname::kRotation, guiname::kOrbits};
    count = sizeof kOn / sizeof kOn[0];
    return kOn;
}
