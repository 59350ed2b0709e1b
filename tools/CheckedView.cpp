/*
 * Lists the views to check and puts a loaded resource tree into one of them. ApplyStart selects
 * the start buttons; ApplyView sets visibility, body name and language, then lays the tree out.
 * Names the tree does not hold are passed over, so a partial tree can be used too.
 */
#include "tools/CheckedView.h"

#include "app/BodyInfo.h"
#include "app/ResourceNames.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceString.h"
#include "tools/CheckReport.h"

namespace {

const int kEarth = 2;

} // namespace

std::string CCheckedView::Describe() const
{
    // Language 1 is English, so findings name bodies in English whatever language the view is in.
    const std::string what = state.aboutOpen ? std::string("about box") : BodyDisplayName(state.body, 1);
    return std::string(LanguageName(language)) + ", " + what;
}

std::vector<CCheckedView> CheckedViews()
{
    std::vector<CCheckedView> views;
    for (int language = 0; language < kCheckedLanguages; ++language)
    {
        for (int body = 0; body < kBodyCount; ++body)
            views.push_back(CCheckedView{ShowBody(CViewState(), body), language});
        views.push_back(CCheckedView{OpenAbout(StartView()), language});
    }
    return views;
}

CViewState StartView()
{
    return ShowBody(CViewState(), kEarth);
}

void ApplyStart(CG3DResourceList& list)
{
    std::size_t count = 0;
    const char* const* on = StartButtonsOn(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        // The type is tested before the cast, because a name may belong to a resource that is not
        // a button.
        CG3DResChild* link = list.SearchChild(on[i]);
        if (link != nullptr && link->child->type == ERES_BUTTON)
            static_cast<CG3DResourceButton*>(link->child)->SetVisualState(BUTTON_SELECTED);
    }
}

void ApplyView(CG3DResourceList& list, CG3DGlobals& globals, const CCheckedView& view)
{
    ForEachShownByName(view.state, [&list](const char* name, bool shown) {
        CG3DResChild* link = list.SearchChild(name);
        if (link == nullptr)
            return;
        // Changes the ACTIVE bit alone; the link's other status bits stay as loaded.
        if (shown)
            link->status |= CG3DResChild::ACTIVE;
        else
            link->status &= ~CG3DResChild::ACTIVE;
    });
    CG3DResChild* planetName = list.SearchChild(guiname::kPlanetName);
    if (planetName != nullptr && planetName->child->type == ERES_STRING)
        static_cast<CG3DResourceString*>(planetName->child)->text[0] = BodyDisplayName(view.state.body, view.language);
    globals.language = view.language;
    // Comes last, so that the layout is made with the flags, name and language set above.
    list.Update();
}
