#include "app/SolarSystemSettings.h"

#include "app/BodyInfo.h"
#include "app/ReplaceFile.h"
#include "app/SolarSystem.h"
#include "g3d/resources/InterfaceScale.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kSettingsDirectory = "./";
const char* const kSettingsFile = "settings.txt";

// The word of each language in the file, indexed by EG3DLanguage: the language words
// of the resource files.
const char* const kLanguageWords[LANGUAGE_COUNT] = {"DE", "EN", "ES", "FR"};

void ApplyLanguage(const std::string& value, CSettings& settings)
{
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
    {
        if (value == kLanguageWords[language])
        {
            settings.language = language;
            settings.languageRead = true;
        }
    }
}

// The two-letter codes of the locale that name each language, indexed by EG3DLanguage.
const char* const kLocaleCodes[LANGUAGE_COUNT] = {"de", "en", "es", "fr"};

void ApplyScale(const std::string& value, CSettings& settings)
{
    if (value == "auto")
    {
        settings.scaleHalves = -1;
        return;
    }
    CInterfaceScale scale;
    if (CInterfaceScale::FromWord(value, scale))
        settings.scaleHalves = scale.Halves();
}

void ApplyTimeKind(const std::string& value, CSettings& settings)
{
    if (value == "MODEL")
        settings.timeKind = ETimeKind::Model;
    else if (value == "DATE")
        settings.timeKind = ETimeKind::Date;
}

// An index without a body behind it would leave the scene with nothing to build.
void ApplyBody(const std::string& value, CSettings& settings)
{
    int index = 0;
    if (TryParseInt(value, index) && IsBodyIndex(index))
        settings.bodyIndex = index;
}

} // namespace

int LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    const char* value = nullptr;
    for (const char* v : {lcAll, lcMessages, lang})
    {
        if (v != nullptr && v[0] != 0)
        {
            value = v;
            break;
        }
    }
    if (value == nullptr)
        return LANGUAGE_GERMAN;
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        if (std::strncmp(value, kLocaleCodes[language], 2) == 0)
            return language;
    return LANGUAGE_GERMAN;
}

void ApplySettingsLines(const std::vector<CTokenLine>& lines, CSettings& settings)
{
    for (const CTokenLine& line : lines)
    {
        if (line.tokens.size() != 2)
            continue;
        if (line.tokens[0] == "LANG")
            ApplyLanguage(line.tokens[1], settings);
        else if (line.tokens[0] == "PLNT")
            ApplyBody(line.tokens[1], settings);
        else if (line.tokens[0] == "SCAL")
            ApplyScale(line.tokens[1], settings);
        else if (line.tokens[0] == "TIME")
            ApplyTimeKind(line.tokens[1], settings);
    }
}

std::string FormatSettings(const CSettings& settings)
{
    std::string text = "LANG\t";
    const bool known = settings.language >= 0 && settings.language < LANGUAGE_COUNT;
    text += kLanguageWords[known ? settings.language : LANGUAGE_GERMAN];
    text += "\nPLNT\t" + std::to_string(settings.bodyIndex) + "\n";
    const int halves = settings.scaleHalves;
    if (halves >= CInterfaceScale::kLeastHalves && halves <= CInterfaceScale::kMostHalves)
        text += "SCAL\t" + CInterfaceScale::FromHalves(settings.scaleHalves).Word() + "\n";
    else if (halves < 0)
        text += "SCAL\tauto\n";
    if (settings.timeKind != ETimeKind::Unchosen)
        text += settings.timeKind == ETimeKind::Date ? "TIME\tDATE\n" : "TIME\tMODEL\n";
    return text;
}

// A missing file has already been reported by the reader; the defaults stay.
void CSolarSystem::ReadSettings()
{
    CSettings settings;
    std::vector<CTokenLine> lines;
    // The settings are optional: a bad $INCLUDE line in them is reported and skipped.
    ReadTokenFile(lines, kSettingsDirectory, kSettingsFile, EBadInclude::Skip);
    ApplySettingsLines(lines, settings);
    // A first start speaks the desktop's language; from the first quit on the file keeps it.
    if (!settings.languageRead)
        settings.language = LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    bodyIndex = settings.bodyIndex;
    globals->language = settings.language;
    interfaceScale.picked = settings.scaleHalves > 0;
    interfaceScale.automaticPicked = settings.scaleHalves < 0;
    interfaceScale.chosen = CInterfaceScale::FromHalves(std::max(settings.scaleHalves, 0));
    timeKind = settings.timeKind;
}

// Called just before the program ends. The new file replaces the old one only once it is
// completely on disk, so a crash or a full disk on the way keeps the user's earlier choices;
// a settings.txt that links to a file elsewhere keeps its link (ReplaceFile).
void CSolarSystem::WriteSettings() const
{
    CSettings settings;
    settings.language = globals->language;
    settings.bodyIndex = bodyIndex;
    settings.scaleHalves = interfaceScale.picked            ? interfaceScale.chosen.Halves()
                           : interfaceScale.automaticPicked ? -1
                                                            : 0;
    settings.timeKind = timeKind;
    const std::string failure = ReplaceFile(std::string(kSettingsDirectory) + kSettingsFile, FormatSettings(settings));
    if (!failure.empty())
        std::printf("***** cannot write %s: %s\n", kSettingsFile, failure.c_str());
}
