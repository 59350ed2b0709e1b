#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The resource names the application looks up in the interface or reacts to, with the
// type each must have: the one table that the program and the resource checker share.
// A name missing from the resource files only makes its feature unavailable in the
// program; the checker reports it.
namespace guiname {

constexpr char kRotation[] = "RotationBt";
constexpr char kOrbits[] = "OrbitBt";
constexpr char kAnaglyph[] = "AnaglyphBt";
constexpr char kGerman[] = "GermanButton";
constexpr char kEnglish[] = "EnglishButton";
constexpr char kFrench[] = "FrenchButton";
constexpr char kSpanish[] = "SpanishButton";
constexpr char kQuit[] = "QuitButton";
constexpr char kAbout[] = "AppInfoButton";
constexpr char kAboutOk[] = "OkButton";
constexpr char kAboutBox[] = "AppInfoBox";
constexpr char kPlanetPanel[] = "Infobox";
constexpr char kSunPanel[] = "InfoboxS";
constexpr char kPlanetName[] = "PlanetNameStr";
constexpr char kMoonLabel[] = "MondName";
constexpr char kTimeKind[] = "ZeitArtBt";
constexpr char kTimeBar[] = "Zeitleiste";
constexpr char kTimeSlower[] = "ZeitZurueck";
constexpr char kTimeHold[] = "ZeitHalt";
constexpr char kTimeFaster[] = "ZeitVor";
constexpr char kTimePresent[] = "ZeitJetzt";
constexpr char kTimeMoment[] = "ZeitMoment";
constexpr char kTimeRate[] = "ZeitRate";
constexpr char kTimePattern[] = "ZeitMuster";
constexpr char kTimeMonths[] = "ZeitMonate";
constexpr char kTimeRates[] = "ZeitRaten";
constexpr char kEquinoxLabel[] = "Fruehlingspunkt";
constexpr char kTimeField[] = "ZeitFeld";
constexpr char kTimeFieldErrors[] = "ZeitFehler";
constexpr char kPictureNotice[] = "BildHinweis";
constexpr char kPictureNoticeText[] = "BildHinweisText";
constexpr char kPictureMessages[] = "BildMeldungen";
constexpr char kBodyBar[] = "KoerperLeiste";
constexpr char kSizes[] = "GroessenBt";
constexpr char kSizesText[] = "TextGroessenBt";
constexpr char kSizesTool[] = "GroessenKnoten";
constexpr char kSizesWords[] = "GroessenWorte";
constexpr char kToolBar[] = "Werkzeugleiste";
// The body bar's buttons by body index (0 Merkur .. 7 Neptun, 8 Sonne).
constexpr const char* kBodyButtons[] = {
    "MerkurButton", "VenusButton",  "EarthButton",  "MarsButton",  "JupiterButton",
    "SaturnButton", "UranusButton", "NeptunButton", "SonneButton",
};

} // namespace guiname

// What the application does with a name.
enum EGuiNameUse
{
    GUINAME_BUTTON,     // a BUTTON the application reacts to when it is clicked
    GUINAME_TOGGLE,     // a BUTTON whose selected state the application reads and sets
    GUINAME_PANEL,      // shown and hidden by name; hidden at start
    GUINAME_MARK,       // the selection ring of one body: shown by name with its body only, hidden at start
    GUINAME_TEXT,       // a STRING whose text the application writes
    GUINAME_LABEL_FONT, // a STRING whose font draws the moon labels; never shown itself
    GUINAME_DATE_PANEL, // shown by name in date time only; hidden at start
    GUINAME_WORDS,      // a STRING whose texts the application reads (lists split at '|'); never shown itself
    GUINAME_FIELD,      // a TEXTFIELD whose typed text the application reads
    GUINAME_NOTICE,     // drawn by the application alone for a few seconds, over the rest; never shown in the tree
    GUINAME_BAR,        // a bar at the top or the bottom whose place the application reads: the scene fits between
    GUINAME_VIEW_TOOL,  // a tool of one body's view: shown with it, with or without its panel; not beside the about box
};

// The body field of a name that belongs to no one body index (0 Merkur .. 8 Sonne).
namespace guibody {

constexpr int kEveryPlanet = -1; // a panel of every planet's view, not of the Sun's
constexpr int kNone = -2;        // of no body: buttons, texts, the about box

} // namespace guibody

struct CGuiName
{
    const char* name;
    int type; // EG3DResourceType the resource must have; 0 (ANY) for any type
    EGuiNameUse use;
    int body; // panels and marks: the body index it belongs to, or a guibody constant
};

// The whole table, in a fixed order.
const CGuiName* GuiNames(std::size_t& count);

// Name of the body button of body index (0 Merkur .. 8 Sonne), null outside 0 to 8.
const char* BodyButtonName(int bodyIndex);
// Name of the fact panel of planet index 0 to 7, null otherwise.
const char* PlanetPanelName(int bodyIndex);
// Name of the mark (selection ring) of body index 0 to 8, null otherwise.
const char* BodyMarkName(int bodyIndex);
// The language (EG3DLanguage) a language button switches to, or -1 when name is no
// language button's.
int LanguageOfButton(const char* name);
// The entries of a word list (a GUINAME_WORDS text): the pieces between '|', in order; a
// text without '|' is one entry.
std::vector<std::string> SplitWordList(const std::string& text);

// True for a STRING whose text the application writes or draws with its font (a TEXT or
// LABEL_FONT entry): its own texts may be empty.
bool WrittenByViewer(const char* name);
// Name of the button that switches to language (EG3DLanguage), null for no language.
const char* LanguageButtonName(int language);
