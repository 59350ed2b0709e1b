// The checks of single objects, in the order CheckObjects runs them:
//   Names the viewer looks up ... CheckNames
//   Texts and their fonts ....... CheckString, CheckWrittenTexts
//   Pictures .................... CheckImage
//   References .................. CheckRefs, CheckSingleRef
//   Files ....................... CheckIncludes
#include "tools/ObjectChecks.h"

#include "app/BodyInfo.h"
#include "app/ResourceNames.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTableau.h"
#include "tools/CheckReport.h"
#include "tools/ResourceLocations.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares whole names and returns the first match in list order, or null.
CG3DResource* FindListed(const CG3DResourceList& list, const std::string& name)
{
    for (CG3DResource* r : list.resources)
    {
        if (r->name == name)
            return r;
    }
    return nullptr;
}

void CheckNames(const CG3DResourceList& list, const CResourceLocations& where, CCheckReport& report)
{
    std::size_t count = 0;
    const CGuiName* names = GuiNames(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const CGuiName& n = names[i];
        const CG3DResource* r = FindListed(list, n.name);
        const std::string needed = n.type == ERES_ANY ? std::string("resource") : TypeWord(n.type);
        if (r == nullptr)
        {
            report.Line(where.topFile,
                        "no NAME line defines " + std::string(n.name) + ", a " + needed + " the viewer looks up");
            continue;
        }
        if (n.type != ERES_ANY && r->type != n.type)
        {
            report.Line(where.Of(n.name),
                        std::string(n.name) + " is a " + TypeWord(*r) + ", the viewer needs a " + needed);
            continue;
        }
        const CG3DResChild* link = list.SearchChild(n.name);
        if (link == nullptr)
            report.Line(where.Of(n.name),
                        std::string(n.name) + " is not linked below the root: the viewer cannot find it");
        else if ((n.use == GUINAME_PANEL || n.use == GUINAME_MARK || n.use == GUINAME_VIEW_TOOL ||
                  n.use == GUINAME_DATE_PANEL || n.use == GUINAME_WORDS || n.use == GUINAME_NOTICE) &&
                 (link->status & CG3DResChild::ACTIVE) != 0)
            report.Line(where.Of(n.name), std::string(n.name) + " is shown at start: the viewer shows it by name");
    }
}

// The first byte of text that font has no glyph for, or -1.
int MissingGlyph(const std::string& text, const CG3DResourceFont& font)
{
    // The loop variable must be unsigned: byte 0xFC has to index entry 252 of the glyph table,
    // where a signed char could give -4.
    for (const unsigned char c : text)
    {
        const int32_t* g = font.glyphRect[c];
        // Control characters count as missing whatever the table holds, so a tab is returned as 9.
        // A rectangle whose third value does not exceed its first has no width and counts as no
        // glyph.
        if (c < 32 || g[2] <= g[0])
            return c;
    }
    // No byte has this value, so callers can test for >= 0.
    return -1;
}

// ISO-8859-1 text holds no pair of a lead byte C2/C3 and a continuation byte: such a
// pair is an umlaut written in UTF-8.
bool LooksLikeUtf8(const std::string& text)
{
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty text. An
    // umlaut u is the pair C3 BC in UTF-8 and is caught; in ISO-8859-1 it is the single byte FC
    // and passes.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        const unsigned char c = text[i], next = text[i + 1];
        if ((c == 0xC2 || c == 0xC3) && next >= 0x80 && next <= 0xBF)
            return true;
    }
    return false;
}

// Shows printable ASCII as itself with its number, as in 'A' (byte 65), and other bytes by number
// alone, as in byte 252, so that the report holds no raw control or non-ASCII byte from here.
std::string ByteText(int c)
{
    char buffer[32];
    if (c >= 32 && c < 127)
        std::snprintf(buffer, sizeof buffer, "'%c' (byte %d)", c, c);
    else
        std::snprintf(buffer, sizeof buffer, "byte %d", c);
    return buffer;
}

// The texts the viewer writes with a string's font instead of the file's: the body
// names into the planet's title, the moon names as labels, in every language.
std::vector<std::string> WrittenTexts(const std::string& name, int language)
{
    // Stays empty for a name that is neither of the two, so there is then nothing to check.
    std::vector<std::string> texts;
    for (int body = 0; body < kBodyCount; ++body)
    {
        // A title takes one name per body. For labels the walk begins at the second row of the
        // body's table and stops at the row with a null textureFile, so every table needs that end
        // row; a body without further rows adds nothing.
        if (name == guiname::kPlanetName)
            texts.push_back(BodyDisplayName(body, language));
        else if (name == guiname::kMoonLabel)
            for (const CBodyInfo* row = BodyTable(body) + 1; row->textureFile != nullptr; ++row)
                texts.push_back(SatelliteDisplayName(*row, language));
    }
    return texts;
}

// Needs a string whose font is set, which CheckString makes sure of before it calls. Each language
// and name is tested by itself, so one glyph absent from the font can give many lines.
void CheckWrittenTexts(const CG3DResourceString& s, const std::string& at, CCheckReport& report)
{
    for (int language = 0; language < kCheckedLanguages; ++language)
        for (const std::string& text : WrittenTexts(s.name, language))
        {
            const int missing = MissingGlyph(text, *s.font);
            if (missing >= 0)
                report.Line(at, "the " + std::string(LanguageName(language)) + " name " + text +
                                    " that the viewer writes with " + s.name + " has a character that font " +
                                    s.font->name + " has no glyph for: " + ByteText(missing));
        }
}

void CheckString(const CG3DResourceString& s, const CResourceLocations& where, CCheckReport& report)
{
    const std::string at = where.Of(s.name);
    if (s.font == nullptr)
    {
        report.Line(at, "STRING " + s.name + " has no font (a REF to a FONT)");
        return;
    }
    for (int slot = 0; slot < 4; ++slot)
    {
        const std::string& text = s.text[slot];
        const std::string language = LanguageName(slot);
        if (text.empty())
        {
            if (slot < kCheckedLanguages && !WrittenByViewer(s.name.c_str()))
                report.Line(at, "STRING " + s.name + " has no " + language + " text");
            continue;
        }
        if (LooksLikeUtf8(text))
            report.Line(at,
                        "the " + language + " text of " + s.name + " is written in UTF-8; the files are ISO-8859-1");
        const int missing = MissingGlyph(text, *s.font);
        if (missing >= 0)
            report.Line(at, "the " + language + " text of " + s.name + " has a character that font " + s.font->name +
                                " has no glyph for: " + ByteText(missing));
    }
    if (WrittenByViewer(s.name.c_str()))
        CheckWrittenTexts(s, at, report);
}

// Tests each rectangle of the image against the size of the picture it cuts from. Without a
// picture there is no size to compare with, so that case is reported alone.
void CheckImage(const CG3DResourceImage& image, const CResourceLocations& where, CCheckReport& report)
{
    const std::string at = where.Of(image.name);
    if (image.tableau == nullptr)
    {
        report.Line(at, "IMAGE " + image.name + " has no picture (a REF to a TABL)");
        return;
    }
    const int w = image.tableau->textureWidth, h = image.tableau->textureHeight;
    if (w <= 0 || h <= 0)
        return; // the picture did not load; the loader has said so
    for (int i = 0; i < CG3DResourceImage::kRectCount; ++i)
    {
        const CG3DRect& r = image.irect[i];
        // A rectangle without width counts as unused and is passed over.
        if (r.Width() <= 0)
            continue;
        // The right and lower edges may equal the picture's size: in a 64 x 64 picture 0 0 64 64
        // passes and 0 0 65 64 is reported. The last test catches a rectangle that has width but
        // no height, such as 0 10 20 10.
        if (r.x1 < 0 || r.y1 < 0 || r.x2 > w || r.y2 > h || r.y2 <= r.y1)
        {
            std::ostringstream text;
            text << "rectangle " << i << " of IMAGE " << image.name << " (" << r.x1 << " " << r.y1 << " " << r.x2 << " "
                 << r.y2 << ") lies outside its picture " << image.tableau->name << " (" << w << " x " << h << ")";
            report.Line(at, text.str());
        }
    }
}

// The types of REF that each type of resource takes; others are ignored by it.
bool UsesReference(int type, int refType)
{
    switch (type)
    {
    case ERES_STRING: return refType == ERES_FONT;
    case ERES_IMAGE: return refType == ERES_TABLEAU;
    // Buttons, option buttons and sliders share one list of accepted types.
    case ERES_BUTTON:
    case ERES_OPTIONBUTTON:
    case ERES_SLIDER: return refType == ERES_IMAGE || refType == ERES_BOX || refType == ERES_BUTTON;
    case ERES_DIALOG: return refType == ERES_IMAGE || refType == ERES_BOX;
    case ERES_TEXTFIELD: return refType == ERES_IMAGE || refType == ERES_FONT;
    case ERES_TOOLTIPP: return refType == ERES_STRING;
    // A type not named above takes no REF, so CheckRefs reports each one it finds there. A new
    // resource type that uses references needs its own case.
    default: return false;
    }
}

// A tooltip has no NAME line: it is reported at the resource that it belongs to.
std::string OwnerName(const CG3DResourceList& list, const CG3DResource& r)
{
    // Compares addresses, not names, and takes the first resource that links to this one. If none
    // does, the resource's own name is returned.
    for (const CG3DResource* owner : list.resources)
    {
        for (const CG3DResChild& link : owner->children)
        {
            if (link.child == &r)
                return owner->name;
        }
    }
    return r.name;
}

// A STRING draws with one font and an IMAGE cuts from one picture: a second REF of
// that type replaces the first.
void CheckSingleRef(const CG3DResource& r, int refType, const CResourceLocations& where, CCheckReport& report)
{
    // References with a null resource are left out of the count, having no type to compare.
    int count = 0;
    for (const CG3DResRef& ref : r.refs)
        count += ref.resource != nullptr && ref.resource->type == refType ? 1 : 0;
    if (count > 1)
        report.Line(where.Of(r.name), TypeWord(r) + " " + r.name + " refers to " + std::to_string(count) + " " +
                                          TypeWord(refType) + " resources; only the last one is used");
}

// First looks for doubled references, then for references of a type the resource ignores. The two
// do not overlap: a second FONT on a STRING is of an accepted type, so the loop below passes it.
void CheckRefs(const CG3DResourceList& list, const CG3DResource& r, const CResourceLocations& where,
               CCheckReport& report)
{
    if (r.type == ERES_STRING)
        CheckSingleRef(r, ERES_FONT, where, report);
    else if (r.type == ERES_IMAGE)
        CheckSingleRef(r, ERES_TABLEAU, where, report);
    for (const CG3DResRef& ref : r.refs)
    {
        // A null resource must be skipped before its type is read; the order of the two tests
        // matters.
        if (ref.resource == nullptr || UsesReference(r.type, ref.resource->type))
            continue;
        const bool tooltip = r.type == ERES_TOOLTIPP;
        // The owner's name serves twice, in the wording and in the lookup of the place to report.
        const std::string owner = tooltip ? OwnerName(list, r) : r.name;
        const std::string what = tooltip ? "the tooltip of " + owner : TypeWord(r) + " " + r.name;
        report.Line(where.Of(owner),
                    what + " refers to " + ref.name + ", a " + TypeWord(*ref.resource) + ", which it makes no use of");
    }
}

// Every resource file in the folder should be read: a new file that no $INCLUDE
// names is a common slip.
void CheckIncludes(const CG3DResourceList& list, const CResourceLocations& where, CCheckReport& report)
{
    namespace fs = std::filesystem;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    // An empty directory means the current folder, and an empty path could not be opened.
    const fs::path folder = list.directory.empty() ? fs::path(".") : fs::path(list.directory);
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        // The comparison uses bare file names, so filesRead must hold names without a folder.
        // Subfolders are not searched, and the extension must be .r3d in lower case.
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".r3d" && where.filesRead.count(name) == 0)
            report.Line(name, "no $INCLUDE reads this file");
    }
}

} // namespace

// Runs the checks on names first, then those on each resource in list order, then the one on
// files. No finding stops the run, not even a missing root, so one pass reports as much as it can.
void CheckObjects(const CG3DResourceList& list, const CResourceLocations& where, CCheckReport& report)
{
    if (list.root == nullptr)
        report.Line(where.topFile, "no ROOT line: the viewer shows no interface");
    CheckNames(list, where, report);
    for (const CG3DResource* r : list.resources)
    {
        // The type value decides the cast, so it must match the object's real class. Pictures and
        // fonts that failed to load show up by a texture width of 0 or less; CheckImage stays
        // silent about such a picture, so it is reported here once and not for every image that
        // uses it.
        if (r->type == ERES_STRING)
            CheckString(*static_cast<const CG3DResourceString*>(r), where, report);
        else if (r->type == ERES_IMAGE)
            CheckImage(*static_cast<const CG3DResourceImage*>(r), where, report);
        else if (r->type == ERES_TABLEAU && static_cast<const CG3DResourceTableau*>(r)->textureWidth <= 0)
            report.Line(where.Of(r->name), "the picture of TABL " + r->name + " did not load");
        else if (r->type == ERES_FONT && static_cast<const CG3DResourceFont*>(r)->textureWidth <= 0)
            report.Line(where.Of(r->name), "the glyph images of FONT " + r->name + " did not load");
        // Runs for every type, including those without a check of their own above.
        CheckRefs(list, *r, where, report);
    }
    CheckIncludes(list, where, report);
}
