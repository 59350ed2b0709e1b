#include "app/ResourceNames.h"

#include "app/BodyInfo.h"
#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResource.h"

#include <cstring>

namespace {

using guiname::kBodyButtons;
static_assert(sizeof(kBodyButtons) / sizeof(kBodyButtons[0]) == kBodyCount, "one button per body");

// Planets only, so index 8 lies past the end; the Sun's panel is guiname::kSunPanel.
const char* const kPlanetPanels[kSunIndex] = {
    "MerkurInfoBox",  "VenusInfoBox",  "EarthInfoBox",  "MarsInfoBox",
    "JupiterInfoBox", "SaturnInfoBox", "UranusInfoBox", "NeptunInfoBox",
};

const char* const kBodyMarks[kBodyCount] = {
    "MerkurMarke", "VenusMarke",  "EarthMarke",  "MarsMarke",  "JupiterMarke",
    "SaturnMarke", "UranusMarke", "NeptunMarke", "SonneMarke",
};

// Indexed by EG3DLanguage.
const char* const kLanguageButtons[LANGUAGE_COUNT] = {
    guiname::kGerman,
    guiname::kEnglish,
    guiname::kSpanish,
    guiname::kFrench,
};

const int kNone = guibody::kNone;
const int kEveryPlanet = guibody::kEveryPlanet;
const int kSun = kSunIndex;

const CGuiName kNames[] = {
    {guiname::kRotation, ERES_BUTTON, GUINAME_TOGGLE, kNone},
    {guiname::kOrbits, ERES_BUTTON, GUINAME_TOGGLE, kNone},
    {guiname::kAnaglyph, ERES_BUTTON, GUINAME_TOGGLE, kNone},
    {guiname::kGerman, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kEnglish, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kFrench, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kSpanish, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[8], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[0], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[1], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[2], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[3], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[4], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[5], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[6], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {kBodyButtons[7], ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kQuit, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kAbout, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kAboutOk, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kAboutBox, ERES_ANY, GUINAME_PANEL, kNone},
    {guiname::kPlanetPanel, ERES_ANY, GUINAME_PANEL, kEveryPlanet},
    {guiname::kSunPanel, ERES_ANY, GUINAME_PANEL, kSun},
    {kPlanetPanels[0], ERES_ANY, GUINAME_PANEL, 0},
    {kPlanetPanels[1], ERES_ANY, GUINAME_PANEL, 1},
    {kPlanetPanels[2], ERES_ANY, GUINAME_PANEL, 2},
    {kPlanetPanels[3], ERES_ANY, GUINAME_PANEL, 3},
    {kPlanetPanels[4], ERES_ANY, GUINAME_PANEL, 4},
    {kPlanetPanels[5], ERES_ANY, GUINAME_PANEL, 5},
    {kPlanetPanels[6], ERES_ANY, GUINAME_PANEL, 6},
    {kPlanetPanels[7], ERES_ANY, GUINAME_PANEL, 7},
    {kBodyMarks[8], ERES_ANY, GUINAME_MARK, 8},
    {kBodyMarks[0], ERES_ANY, GUINAME_MARK, 0},
    {kBodyMarks[1], ERES_ANY, GUINAME_MARK, 1},
    {kBodyMarks[2], ERES_ANY, GUINAME_MARK, 2},
    {kBodyMarks[3], ERES_ANY, GUINAME_MARK, 3},
    {kBodyMarks[4], ERES_ANY, GUINAME_MARK, 4},
    {kBodyMarks[5], ERES_ANY, GUINAME_MARK, 5},
    {kBodyMarks[6], ERES_ANY, GUINAME_MARK, 6},
    {kBodyMarks[7], ERES_ANY, GUINAME_MARK, 7},
    {guiname::kPlanetName, ERES_STRING, GUINAME_TEXT, kNone},
    {guiname::kMoonLabel, ERES_STRING, GUINAME_LABEL_FONT, kNone},
    {guiname::kTimeKind, ERES_BUTTON, GUINAME_TOGGLE, kNone},
    {guiname::kTimeBar, ERES_ANY, GUINAME_DATE_PANEL, kNone},
    {guiname::kTimeSlower, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kTimeHold, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kTimeFaster, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kTimePresent, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kTimeMoment, ERES_STRING, GUINAME_TEXT, kNone},
    {guiname::kTimeRate, ERES_STRING, GUINAME_TEXT, kNone},
    {guiname::kTimePattern, ERES_STRING, GUINAME_WORDS, kNone},
    {guiname::kTimeMonths, ERES_STRING, GUINAME_WORDS, kNone},
    {guiname::kTimeRates, ERES_STRING, GUINAME_WORDS, kNone},
    {guiname::kEquinoxLabel, ERES_STRING, GUINAME_WORDS, kNone},
    {guiname::kTimeField, ERES_TEXTFIELD, GUINAME_FIELD, kNone},
    {guiname::kTimeFieldErrors, ERES_STRING, GUINAME_WORDS, kNone},
    {guiname::kPictureNotice, ERES_BOX, GUINAME_NOTICE, kNone},
    {guiname::kBodyBar, ERES_ANY, GUINAME_BAR, kNone},
    {guiname::kSizes, ERES_BUTTON, GUINAME_BUTTON, kNone},
    {guiname::kSizesText, ERES_STRING, GUINAME_TEXT, kNone},
    {guiname::kSizesTool, ERES_ANY, GUINAME_VIEW_TOOL, kSunIndex},
    {guiname::kSizesWords, ERES_STRING, GUINAME_WORDS, kNone},
    {guiname::kToolBar, ERES_ANY, GUINAME_BAR, kNone},
    {guiname::kPictureNoticeText, ERES_STRING, GUINAME_TEXT, kNone},
    {guiname::kPictureMessages, ERES_STRING, GUINAME_WORDS, kNone},
};

} // namespace

const CGuiName* GuiNames(std::size_t& count)
{
    // Taken from the array itself, so a new row is counted without a change here.
    count = sizeof kNames / sizeof kNames[0];
    return kNames;
}

const char* BodyButtonName(int bodyIndex)
{
    return IsBodyIndex(bodyIndex) ? kBodyButtons[bodyIndex] : nullptr;
}

const char* PlanetPanelName(int bodyIndex)
{
    // IsBodyIndex would not do here: it lets the Sun's 8 through, one past the last panel.
    return bodyIndex >= 0 && bodyIndex < kSunIndex ? kPlanetPanels[bodyIndex] : nullptr;
}

const char* BodyMarkName(int bodyIndex)
{
    return IsBodyIndex(bodyIndex) ? kBodyMarks[bodyIndex] : nullptr;
}

int LanguageOfButton(const char* name)
{
    // The array index is the language, so its order matters, not that of kNames: "FrenchButton"
    // gives 3 although kNames lists it before Spanish. The name must not be null, as strcmp reads
    // it.
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
    {
        if (std::strcmp(name, kLanguageButtons[language]) == 0)
            return language;
    }
    return -1;
}

std::vector<std::string> SplitWordList(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start))
    {
        words.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    words.push_back(text.substr(start));
    return words;
}

bool WrittenByViewer(const char* name)
{
    for (const CGuiName& n : kNames)
        if ((n.use == GUINAME_TEXT || n.use == GUINAME_LABEL_FONT) && std::strcmp(n.name, name) == 0)
            return true;
    return false;
}

const char* LanguageButtonName(int language)
{
    return language >= 0 && language < LANGUAGE_COUNT ? kLanguageButtons[language] : nullptr;
}
