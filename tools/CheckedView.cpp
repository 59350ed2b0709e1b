#include "tools/CheckedView.h"

#include "app/BodyInfo.h"
#include "sky/CivilMoment.h"
#include "app/PictureFolder.h"
#include "app/ResourceNames.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceString.h"
#include "tools/CheckReport.h"

#include <cerrno>
#include <cstring>

namespace {

const int kEarth = 2;

// The widest kinds of zone abbreviation the time zone database gives: four letters
// ("CEST", "AEDT"), and the numeric offsets of zones without a name of their own, five
// characters ("+0545" Asia/Kathmandu, "+1245" Pacific/Chatham).
const char* const kWidestZones[] = {"CEST", "AEDT", "+1245"};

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

// Every moment the time bar can show differs in its month name, digits and zone: the 28th
// of each month of 2999 at 23:59 in each of the widest zones stands for them all.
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
        for (const char* zone : kWidestZones)
            moments.push_back(FormatMoment(pattern[0].c_str(), late, months[month].c_str(), zone));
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

// The pictures folder as desktops name it in the four languages (ISO-8859-1), any of which
// a user's desktop may have whatever the viewer's language.
const char* const kPictureFolders[] = {"Bilder", "Pictures", "Images", "Im\xE1genes"};
// Why a picture is not saved: a full disk or quota, a read-only or missing folder, no right
// to write (each in the notice's language), and an input/output error, given in the C
// library's words as every failure without a reason of the notice's own.
const int kPictureFailures[] = {ENOSPC, EDQUOT, EROFS, ENOENT, ENOTDIR, EACCES, EIO};

// Every notice the key p can show in a language: a second picture of a second in each
// folder below the home, and each failure.
std::vector<std::string> PictureNotices(CG3DResourceList& list, int language)
{
    const std::vector<std::string> words = Words(list, guiname::kPictureMessages, language);
    const CCivilMoment late{2999, 12, 28, 23, 58, 58.0};
    std::vector<std::string> notices;
    for (const char* folder : kPictureFolders)
        notices.push_back(PictureNotice(words, true, "~/" + std::string(folder) + "/" + PictureFileName(late, 2)));
    for (const int failure : kPictureFailures)
        notices.push_back(PictureNotice(words, false, std::strerror(failure), failure));
    return notices;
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
        if (shown)
            link->status |= CG3DResChild::ACTIVE;
        else
            link->status &= ~CG3DResChild::ACTIVE;
    });
    CG3DResChild* planetName = list.SearchChild(guiname::kPlanetName);
    if (planetName != nullptr && planetName->child->type == ERES_STRING)
        static_cast<CG3DResourceString*>(planetName->child)->text[0] = BodyDisplayName(view.state.body, view.language);
    // The size choice's button as the viewer starts: the bodies enlarged.
    if (CG3DResourceString* sizes = FindString(list, guiname::kSizesText))
    {
        const std::vector<std::string> words = Words(list, guiname::kSizesWords, view.language);
        sizes->text[0] = words.empty() ? std::string() : words[0];
    }
    WriteTimeBar(list, view);
    globals.language = view.language;
    list.Update();
}

void WriteWidestSizes(CG3DResourceList& list, const CCheckedView& view)
{
    CG3DResourceString* sizes = FindString(list, guiname::kSizesText);
    if (sizes == nullptr)
        return;
    sizes->text[0] = Widest(list, guiname::kSizesText, Words(list, guiname::kSizesWords, view.language));
    list.Update();
}

void ShowPictureNotice(CG3DResourceList& list, const CCheckedView& view)
{
    CG3DResChild* notice = list.SearchChild(guiname::kPictureNotice);
    CG3DResourceString* text = FindString(list, guiname::kPictureNoticeText);
    if (notice == nullptr || notice->child->type != ERES_BOX || text == nullptr)
        return;
    if (view.state.aboutOpen)
    {
        notice->status &= ~CG3DResChild::ACTIVE;
        list.Update();
        return;
    }
    text->text[0] = Widest(list, guiname::kPictureNoticeText, PictureNotices(list, view.language));
    static_cast<CG3DResourceBox*>(notice->child)->FitWidthToFirstChild();
    notice->status |= CG3DResChild::ACTIVE;
    list.Update();
}
