#include "app/Settings.h"

#include "app/BodyInfo.h"
#include "base/ReplaceFile.h"
#include "base/LocaleLanguage.h"
#include "base/ReportSink.h"
#include "base/XdgFolders.h"
#include "g3d/resources/InterfaceScale.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kSettingsDirectory = "./";
const char* const kSettingsFile = "settings.txt";

// The word of each language in the file, indexed by EG3DLanguage: the language words
// of the resource files.
const char* const kLanguageWords[LANGUAGE_COUNT] = {"DE", "EN", "ES", "FR"};

// Each Apply function takes the value of its line when it is one it knows; false when not.
bool ApplyLanguage(const std::string& value, CSettings& settings)
{
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
    {
        if (value == kLanguageWords[language])
        {
            settings.language = language;
            settings.languageRead = true;
            return true;
        }
    }
    return false;
}

// The two-letter codes of the locale that name each language, indexed by EG3DLanguage.
const char* const kLocaleCodes[LANGUAGE_COUNT] = {"de", "en", "es", "fr"};

bool ApplyScale(const std::string& value, CSettings& settings)
{
    if (value == "auto")
    {
        settings.scaleHalves = -1;
        return true;
    }
    CInterfaceScale scale;
    if (!CInterfaceScale::FromWord(value, scale))
        return false;
    settings.scaleHalves = scale.Halves();
    return true;
}

bool ApplyTimeKind(const std::string& value, CSettings& settings)
{
    if (value == "MODEL")
        settings.timeKind = ETimeKind::Model;
    else if (value == "DATE")
        settings.timeKind = ETimeKind::Date;
    else
        return false;
    return true;
}

bool ApplySizes(const std::string& value, CSettings& settings)
{
    if (value == "ENLARGED")
        settings.sizes = ESizeChoice::Enlarged;
    else if (value == "TRUE")
        settings.sizes = ESizeChoice::True;
    else
        return false;
    return true;
}

// An index without a body behind it would leave the scene with nothing to build.
bool ApplyBody(const std::string& value, CSettings& settings)
{
    int index = 0;
    if (!TryParseInt(value, index) || !IsBodyIndex(index))
        return false;
    settings.bodyIndex = index;
    return true;
}

struct CSettingKey
{
    const char* key;
    bool (*apply)(const std::string& value, CSettings& settings);
    const char* values; // what the key takes, for a report
};

const CSettingKey kKeys[] = {
    {"LANG", ApplyLanguage, "DE, EN, ES or FR"},       {"PLNT", ApplyBody, "a body number 0 to 8"},
    {"SCAL", ApplyScale, "1, 1.5, 2, 2.5, 3 or auto"}, {"TIME", ApplyTimeKind, "MODEL or DATE"},
    {"SIZE", ApplySizes, "ENLARGED or TRUE"},
};

// What is wrong with a line, or "" when it was taken.
std::string ApplyLine(const CTokenLine& line, CSettings& settings)
{
    for (const CSettingKey& k : kKeys)
    {
        if (line.tokens[0] != k.key)
            continue;
        if (line.tokens.size() != 2)
            return std::string(k.key) + " takes one value, separated by one TAB";
        if (!k.apply(line.tokens[1], settings))
            return std::string(k.key) + " takes " + k.values + ", not \"" + line.tokens[1] + "\"";
        return std::string();
    }
    return "no setting is called \"" + line.tokens[0] + "\"";
}

} // namespace

int LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    const int found = LocaleLanguage(kLocaleCodes, LANGUAGE_COUNT, lcAll, lcMessages, lang);
    return found >= 0 ? found : LANGUAGE_GERMAN;
}

void ApplySettingsLines(const std::vector<CTokenLine>& lines, CSettings& settings, std::vector<std::string>* faults)
{
    for (const CTokenLine& line : lines)
    {
        const std::string fault = ApplyLine(line, settings);
        if (!fault.empty() && faults != nullptr)
            faults->push_back("line " + std::to_string(line.line) + ": " + fault + "; the line is passed over");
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
    if (settings.sizes != ESizeChoice::Unchosen)
        text += settings.sizes == ESizeChoice::True ? "SIZE\tTRUE\n" : "SIZE\tENLARGED\n";
    return text;
}

// A missing file has already been reported by the reader; the defaults stay.
// Reads one settings file into settings, over what an earlier file gave; each line it
// passes over is reported with the file's name as shown.
static void ReadSettingsFile(const std::string& folder, const std::string& shownName, CSettings& settings)
{
    std::vector<CTokenLine> lines;
    // The settings are optional: a bad $INCLUDE line in them is reported and skipped.
    ReadTokenFile(lines, folder, kSettingsFile, EBadInclude::Skip);
    std::vector<std::string> faults;
    ApplySettingsLines(lines, settings, &faults);
    for (const std::string& fault : faults)
        ReportLine("***** " + shownName + " " + fault);
}

// A missing file has already been reported by the reader; the defaults stay. Each value
// comes from the user's file, else from the administrator's, else (the language) from the
// locale, else the default.
CSettings ReadSettingsFiles()
{
    CSettings settings;
    const std::string admin = AdminSettingsFolder(std::getenv("XDG_CONFIG_DIRS"));
    if (!admin.empty())
        ReadSettingsFile(admin, admin + kSettingsFile, settings);
    ReadSettingsFile(kSettingsDirectory, kSettingsFile, settings);
    // A first start speaks the desktop's language; from the first quit on the file keeps it.
    if (!settings.languageRead)
        settings.language = LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return settings;
}

// The new file replaces the old one only once it is completely on disk, so a crash or a
// full disk on the way keeps the user's earlier choices; a settings.txt that links to a
// file elsewhere keeps its link (ReplaceFile).
void WriteSettingsFile(const CSettings& settings)
{
    const std::string failure = ReplaceFile(std::string(kSettingsDirectory) + kSettingsFile, FormatSettings(settings));
    if (!failure.empty())
        std::printf("***** cannot write %s: %s\n", kSettingsFile, failure.c_str());
}
