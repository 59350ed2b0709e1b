#pragma once

#include "g3d/G3DGlobals.h"
#include "g3d/TokenLine.h"

#include <string>
#include <vector>

// The kind of time the scene runs on: model time (the bodies advance by fixed steps per
// drawing pass, the state of a first start) or date time (the sky of a moment of the
// calendar). Unchosen reads and acts as model time and writes no line.
enum class ETimeKind
{
    Unchosen,
    Model,
    Date,
};

// How large the Sun view draws its bodies: enlarged (about 40 times the distances' scale,
// the state of a first start) or to scale with the distances. Unchosen reads and acts as
// enlarged and writes no line.
enum class ESizeChoice
{
    Unchosen,
    Enlarged,
    True,
};

// The choices kept between runs in "./settings.txt".
struct CSettings
{
    int language = LANGUAGE_GERMAN; // EG3DLanguage
    bool languageRead = false;      // a LANG line gave the language
    int bodyIndex = 2;              // 0 Merkur .. 7 Neptun, 8 Sonne; Erde by default
    int scaleHalves = 0;            // the interface scale the user picked, in halves; 0: none, -1: automatic picked
    ETimeKind timeKind = ETimeKind::Unchosen;
    ESizeChoice sizes = ESizeChoice::Unchosen;
};

// The language of a first start, from the locale's variables as the C library orders them
// (LC_ALL, then LC_MESSAGES, then LANG; null or empty counting as unset): a value beginning
// with de, en, es or fr names that language, any other value or none gives German.
int LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// Applies the lines of a settings file in file order. Only lines of exactly two tokens count:
// LANG with DE, EN, ES or FR, PLNT with a decimal body index 0 to 8 (leading blanks and a sign
// allowed, the number ends at the first non-digit), SCAL with an interface scale 1, 1.5, 2,
// 2.5 or 3 or auto, TIME with MODEL or DATE, SIZE with ENLARGED or TRUE. Any other line is passed over, so the earlier
// value stays; with faults, each adds "line N: " and what is wrong with it.
void ApplySettingsLines(const std::vector<CTokenLine>& lines, CSettings& settings,
                        std::vector<std::string>* faults = nullptr);

// The whole file as written: "LANG", TAB, "DE", "EN", "ES" or "FR", LF, "PLNT", TAB,
// the index in decimal, LF; then, only when the user picked an interface scale,
// "SCAL", TAB, the scale ("1", "1.5", ... "3", or "auto" once the user asked for the automatic
// scale), LF; then, only once the kind of time was
// chosen, "TIME", TAB, "MODEL" or "DATE", LF; then, only once the bodies' sizes were
// chosen, "SIZE", TAB, "ENLARGED" or "TRUE", LF. A language outside these four is
// written as German.
std::string FormatSettings(const CSettings& settings);

// The settings of "./settings.txt" over the administrator's (AdminSettingsFolder), the
// language from the locale where neither gives one; each line passed over is reported with
// the file's name.
CSettings ReadSettingsFiles();
// Replaces "./settings.txt" whole or not at all with FormatSettings(settings); a failure
// prints one "*****" line with the reason.
void WriteSettingsFile(const CSettings& settings);
