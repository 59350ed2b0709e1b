#include "tools/CheckedView.h"

#include "app/BodyInfo.h"
#include "app/CivilMoment.h"
#include "app/ResourceNames.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceString.h"
#include "tools/CheckReport.h"

namespace {

const int kEarth = 2;

// A zone abbreviation as long as the common ones get ("CEST", "AEDT").
const char* const kWidestZone = "CEST";

CG3DResourceString* FindString(CG3DResourceList& list, const char* name)
{
    CG3DResChild* link = list.SearchChild(name);
    return link != nullptr && link->child->type == ERES_STRING ? static_cast<CG3DResourceString*>(link->child)
                                                               : nullptr;
}

// The entries of a word list in a language.
std::vector<std::string> Words(CG3DResourceList& list, const char* name, int language)
{
    const CG3DResourceString* s = FindString(list, name);
    if (s == nullptr)
        return std::vector<std::string>();
    return SplitWordList(s->TextIn(language));
}

// The widest of texts in the font of the STRING named target; "" when there is none.
std::string Widest(CG3DResourceList& list, const char* target, const std::vector<std::string>& texts)
{
    const CG3DResourceString* s = FindString(list, target);
    std::string widest;
    int most = -1;
    for (const std::string& text : texts)
    {
        const int width = s != nullptr && s->font != nullptr ? s->font->TextWidth(text.c_str()) : 0;
        if (width > most)
        {
            most = width;
            widest = text;
        }
    }
    return widest;
}

// Every moment the time bar can show differs in its month name and digits: the 28th of
// each month of 2999 at 23:59 in a four-letter zone stands for them all.
std::vector<std::string> Moments(CG3DResourceList& list, int language)
{
    const std::vector<std::string> pattern = Words(list, guiname::kTimePattern, language);
    const std::vector<std::string> months = Words(list, guiname::kTimeMonths, language);
    std::vector<std::string> moments;
    for (std::size_t month = 0; month < months.size() && !pattern.empty(); ++month)
    {
        CCivilMoment late;
        late.year = 2999;
        late.month = static_cast<int>(month) + 1;
        late.day = 28;
        late.hour = 23;
        late.minute = 59;
        moments.push_back(FormatMoment(pattern[0].c_str(), late, months[month].c_str(), kWidestZone));
    }
    return moments;
}

// Writes the widest texts the viewer can write into the time bar, or nothing outside date time.
void WriteTimeBar(CG3DResourceList& list, const CCheckedView& view)
{
    CG3DResChild* bar = list.SearchChild(guiname::kTimeBar);
    if (bar != nullptr)
    {
        if (view.dateTime)
            bar->status |= CG3DResChild::ACTIVE;
        else
            bar->status &= ~CG3DResChild::ACTIVE;
    }
    if (!view.dateTime)
        return;
    std::vector<std::string> lines = Words(list, guiname::kTimeRates, view.language);
    const std::vector<std::string> errors = Words(list, guiname::kTimeFieldErrors, view.language);
    lines.insert(lines.end(), errors.begin(), errors.end());
    if (CG3DResourceString* moment = FindString(list, guiname::kTimeMoment))
        moment->text[0] = Widest(list, guiname::kTimeMoment, Moments(list, view.language));
    if (CG3DResourceString* rate = FindString(list, guiname::kTimeRate))
        rate->text[0] = Widest(list, guiname::kTimeRate, lines);
}

} // namespace

std::string CCheckedView::Describe() const
{
    const std::string what = state.aboutOpen ? std::string("about box") : BodyDisplayName(state.body, 1);
    return std::string(LanguageName(language)) + ", " + what + (dateTime ? ", date time" : "");
}

std::vector<CCheckedView> CheckedViews()
{
    std::vector<CCheckedView> views;
    for (int language = 0; language < kCheckedLanguages; ++language)
    {
        for (int body = 0; body < kBodyCount; ++body)
            views.push_back(CCheckedView{ShowBody(CViewState(), body), language});
        views.push_back(CCheckedView{OpenAbout(StartView()), language});
        views.push_back(CCheckedView{StartView(), language, true});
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
        if (shown)
            link->status |= CG3DResChild::ACTIVE;
        else
            link->status &= ~CG3DResChild::ACTIVE;
    });
    CG3DResChild* planetName = list.SearchChild(guiname::kPlanetName);
    if (planetName != nullptr && planetName->child->type == ERES_STRING)
        static_cast<CG3DResourceString*>(planetName->child)->text[0] = BodyDisplayName(view.state.body, view.language);
    WriteTimeBar(list, view);
    globals.language = view.language;
    list.Update();
}
