// The resource checker.
//   Report capture and locations ... CReportCapture, CQuietReports, CLocations
//   Window-free load ............... CWindowFreeLoad
//   Object checks .................. CheckNames, CheckString, CheckImage, CheckRefs, CheckIncludes
//   Scale variants ................. CheckFontVariant, CheckTableauVariant, CheckScaleVariants
//   Layout checks .................. CView, CLayoutWalk, CheckLayout, DumpLines
//   Entry points ................... DumpView, ParseCheckArguments, CheckResourceFiles, DescribeTree
#include "tools/ResourceChecker.h"

#include "app/BodyInfo.h"
#include "app/InterfaceScale.h"
#include "app/ResourceNames.h"
#include "app/ViewState.h"
#include "g3d/ErrorMessage.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/G3DResourceLoader.h"
#include "g3d/TokenLine.h"
#include "g3d/resources/G3DDrawWalk.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTableau.h"
#include "g3d/resources/ScaleVariant.h"
#include "gl/GL_Texture.h"
#include "graflib/GraflibTga.h"
#include "graflib/ReportSink.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

const char* const kLanguageNames[] = {"German", "English", "Spanish", "French"};
const int kCheckedLanguages = 4; // the viewer shows every language of the files

// ---- Report capture and locations ----

// Collects the reports of the program's code while it lives, each line with its line
// end, as the viewer would print them.
class CReportCapture : public CReportRelay
{
public:
    void Line(const std::string& line) override { text += line + "\n"; }
    void Flush() override {}
    const std::string& Text() const { return text; }

private:
    std::string text;
};

// Drops the reports of the program's code while it lives.
class CQuietReports : public CReportRelay
{
public:
    void Line(const std::string&) override {}
    void Flush() override {}
};

struct CLocation
{
    std::string file;
    int line = 0;
};

// Where each resource is defined: the first NAME line of each name, read from the
// same lines the loader reads.
class CLocations
{
public:
    std::string topFile;
    std::set<std::string> filesRead;

    explicit CLocations(const CG3DResourceList& list) : topFile(list.fileName)
    {
        std::vector<CTokenLine> lines;
        const CQuietReports quiet;
        ReadTokenFileChecked(lines, list.directory, list.fileName);
        for (const CTokenLine& line : lines)
        {
            filesRead.insert(line.file);
            if (line.tokens[0] == "NAME" && line.tokens.size() == 3 && names.count(line.tokens[2]) == 0)
                names[line.tokens[2]] = CLocation{line.file, line.line};
        }
    }

    // "file line n" of the NAME line of name, or the top file when there is none.
    std::string Of(const std::string& name) const
    {
        const auto found = names.find(name);
        if (found == names.end())
            return topFile;
        return found->second.file + " line " + std::to_string(found->second.line);
    }

private:
    std::map<std::string, CLocation> names;
};

// One "***** " line of the checker's own.
class CReport
{
public:
    int count = 0;

    void Line(const std::string& where, const std::string& text)
    {
        ++count;
        out += "***** " + where + ": " + text + "\n";
    }
    const std::string& Text() const { return out; }

private:
    std::string out;
};

std::string TypeWord(const CG3DResource& r)
{
    if (r.type == ERES_TOOLTIPP)
        return "TOOLTIPP";
    if (r.type == ERES_CLIPFRAME)
        return "CLIPFRAME";
    return r.TypeName();
}

std::string TypeWord(int type)
{
    CG3DResource probe(type);
    return TypeWord(probe);
}

CG3DResource* FindListed(const CG3DResourceList& list, const std::string& name)
{
    for (CG3DResource* r : list.resources)
    {
        if (r->name == name)
            return r;
    }
    return nullptr;
}

} // namespace

// ---- Window-free load ----

CWindowFreeLoad::CWindowFreeLoad(const std::string& path, int width, int height, int halves)
    : globals(new CG3DGlobals), previousGlobals(gG3DGlobals), previousLineCount(CG3DResourceLoader::lineCounter),
      list(new CG3DResourceList)
{
    globals->screenWidth = width;
    globals->screenHeight = height;
    globals->scaleHalves = halves;
    gG3DGlobals = globals.get();
    // Placements of an earlier load must not take part in this one.
    CG3DResChild::LastObject = nullptr;
    CG3DResChild::LastReference = nullptr;
    // LINE objects are numbered as in the viewer's first load.
    CG3DResourceLoader::lineCounter = 0;
    const bool windowFree = CGL_Texture::windowFree;
    CGL_Texture::windowFree = true;
    CReportCapture capture;
    CLoadListener listener;
    listener.fault = [](const CErrorMessage& error) { error.Print(); };
    listener.notice = [](const CTokenLine& line, const std::string& text) {
        ReportLine("***** " + line.file + " line " + std::to_string(line.line) + ": " + text);
    };
    ok = list->LoadListingFaults(path, listener);
    output = capture.Text();
    CGL_Texture::windowFree = windowFree;
}

CWindowFreeLoad::~CWindowFreeLoad()
{
    CG3DResChild::LastObject = nullptr;
    CG3DResChild::LastReference = nullptr;
    list.reset();
    gG3DGlobals = previousGlobals;
    CG3DResourceLoader::lineCounter = previousLineCount;
}

namespace {

// ---- Object checks ----

void CheckNames(const CG3DResourceList& list, const CLocations& where, CReport& report)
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
        else if ((n.use == GUINAME_PANEL || n.use == GUINAME_MARK) && (link->status & CG3DResChild::ACTIVE) != 0)
            report.Line(where.Of(n.name), std::string(n.name) + " is shown at start: the viewer shows it by name");
    }
}

bool WrittenByViewer(const std::string& name)
{
    return name == guiname::kPlanetName || name == guiname::kMoonLabel;
}

// The first byte of text that font has no glyph for, or -1.
int MissingGlyph(const std::string& text, const CG3DResourceFont& font)
{
    for (const unsigned char c : text)
    {
        const int32_t* g = font.glyphRect[c];
        if (c < 32 || g[2] <= g[0])
            return c;
    }
    return -1;
}

// ISO-8859-1 text holds no pair of a lead byte C2/C3 and a continuation byte: such a
// pair is an umlaut written in UTF-8.
bool LooksLikeUtf8(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        const unsigned char c = text[i], next = text[i + 1];
        if ((c == 0xC2 || c == 0xC3) && next >= 0x80 && next <= 0xBF)
            return true;
    }
    return false;
}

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
    std::vector<std::string> texts;
    for (int body = 0; body < kBodyCount; ++body)
    {
        if (name == guiname::kPlanetName)
            texts.push_back(BodyDisplayName(body, language));
        else if (name == guiname::kMoonLabel)
            for (const CBodyInfo* row = BodyTable(body) + 1; row->textureFile != nullptr; ++row)
                texts.push_back(SatelliteDisplayName(*row, language));
    }
    return texts;
}

void CheckWrittenTexts(const CG3DResourceString& s, const std::string& at, CReport& report)
{
    for (int language = 0; language < kCheckedLanguages; ++language)
        for (const std::string& text : WrittenTexts(s.name, language))
        {
            const int missing = MissingGlyph(text, *s.font);
            if (missing >= 0)
                report.Line(at, "the " + std::string(kLanguageNames[language]) + " name " + text +
                                    " that the viewer writes with " + s.name + " has a character that font " +
                                    s.font->name + " has no glyph for: " + ByteText(missing));
        }
}

void CheckString(const CG3DResourceString& s, const CLocations& where, CReport& report)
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
        const std::string language = kLanguageNames[slot];
        if (text.empty())
        {
            if (slot < kCheckedLanguages && !WrittenByViewer(s.name))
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
    if (WrittenByViewer(s.name))
        CheckWrittenTexts(s, at, report);
}

void CheckImage(const CG3DResourceImage& image, const CLocations& where, CReport& report)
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
        if (r.Width() <= 0)
            continue;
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
    case ERES_BUTTON:
    case ERES_OPTIONBUTTON:
    case ERES_SLIDER: return refType == ERES_IMAGE || refType == ERES_BOX || refType == ERES_BUTTON;
    case ERES_DIALOG: return refType == ERES_IMAGE || refType == ERES_BOX;
    case ERES_TEXTFIELD: return refType == ERES_IMAGE || refType == ERES_FONT;
    case ERES_TOOLTIPP: return refType == ERES_STRING;
    default: return false;
    }
}

// A tooltip has no NAME line: it is reported at the resource that it belongs to.
std::string OwnerName(const CG3DResourceList& list, const CG3DResource& r)
{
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
void CheckSingleRef(const CG3DResource& r, int refType, const CLocations& where, CReport& report)
{
    int count = 0;
    for (const CG3DResRef& ref : r.refs)
        count += ref.resource != nullptr && ref.resource->type == refType ? 1 : 0;
    if (count > 1)
        report.Line(where.Of(r.name), TypeWord(r) + " " + r.name + " refers to " + std::to_string(count) + " " +
                                          TypeWord(refType) + " resources; only the last one is used");
}

void CheckRefs(const CG3DResourceList& list, const CG3DResource& r, const CLocations& where, CReport& report)
{
    if (r.type == ERES_STRING)
        CheckSingleRef(r, ERES_FONT, where, report);
    else if (r.type == ERES_IMAGE)
        CheckSingleRef(r, ERES_TABLEAU, where, report);
    for (const CG3DResRef& ref : r.refs)
    {
        if (ref.resource == nullptr || UsesReference(r.type, ref.resource->type))
            continue;
        const bool tooltip = r.type == ERES_TOOLTIPP;
        const std::string owner = tooltip ? OwnerName(list, r) : r.name;
        const std::string what = tooltip ? "the tooltip of " + owner : TypeWord(r) + " " + r.name;
        report.Line(where.Of(owner),
                    what + " refers to " + ref.name + ", a " + TypeWord(*ref.resource) + ", which it makes no use of");
    }
}

// Every resource file in the folder should be read: a new file that no $INCLUDE
// names is a common slip.
void CheckIncludes(const CG3DResourceList& list, const CLocations& where, CReport& report)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = list.directory.empty() ? fs::path(".") : fs::path(list.directory);
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".r3d" && where.filesRead.count(name) == 0)
            report.Line(name, "no $INCLUDE reads this file");
    }
}

void CheckObjects(const CG3DResourceList& list, const CLocations& where, CReport& report)
{
    if (list.root == nullptr)
        report.Line(where.topFile, "no ROOT line: the viewer shows no interface");
    CheckNames(list, where, report);
    for (const CG3DResource* r : list.resources)
    {
        if (r->type == ERES_STRING)
            CheckString(*static_cast<const CG3DResourceString*>(r), where, report);
        else if (r->type == ERES_IMAGE)
            CheckImage(*static_cast<const CG3DResourceImage*>(r), where, report);
        else if (r->type == ERES_TABLEAU && static_cast<const CG3DResourceTableau*>(r)->textureWidth <= 0)
            report.Line(where.Of(r->name), "the picture of TABL " + r->name + " did not load");
        else if (r->type == ERES_FONT && static_cast<const CG3DResourceFont*>(r)->textureWidth <= 0)
            report.Line(where.Of(r->name), "the glyph images of FONT " + r->name + " did not load");
        CheckRefs(list, *r, where, report);
    }
    CheckIncludes(list, where, report);
}

// ---- Layout checks ----

// What the viewer shows at once, in one language: a view reached by the viewer's own
// rules (one body with its panel, or the about box over the Earth view).
struct CView
{
    CViewState state;
    int language;

    std::string Describe() const
    {
        const std::string what = state.aboutOpen ? std::string("about box") : BodyDisplayName(state.body, 1);
        return std::string(kLanguageNames[language]) + ", " + what;
    }
};

const int kEarth = 2;

// Shows and hides the panels and marks by name as the viewer does for a view, writes
// the body's name and lays the tree out again.
void ApplyView(CG3DResourceList& list, CG3DGlobals& globals, const CView& view)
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
    globals.language = view.language;
    list.Update();
}

// The buttons the viewer switches on at start, selected as the viewer selects them.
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

struct CRect
{
    float x = 0, y = 0, w = 0, h = 0;

    bool Inside(const CRect& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
    bool Overlaps(const CRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    std::string Text() const
    {
        std::ostringstream s;
        s << "(" << x << ", " << y << ", " << w << " x " << h << ")";
        return s.str();
    }
};

CRect RectOf(const CG3DPos& p)
{
    return CRect{p.x, p.y, p.width, p.height};
}

// One object as the draw pass places it.
struct CPlaced
{
    int depth;
    std::string name; // link name
    std::string type;
    CRect rect;
    std::string container; // nearest frame, box, dialog (or, for a label, its button); empty: the window
    CRect containerRect;
    bool checked; // a text or button
    std::string labelOf;
};

bool HoldsPanel(const CG3DResource& r)
{
    return r.type == ERES_FRAME || r.type == ERES_CLIPFRAME || r.type == ERES_BOX || r.type == ERES_DIALOG;
}

// Every link the draw pass draws, in its order and at its place (the interface's own
// draw-order walk), with the nearest frame, box or dialog around it; tooltips, which
// show only under the pointer, are left out.
class CLayoutWalk
{
public:
    std::vector<CPlaced> placed;

    explicit CLayoutWalk(CG3DResourceRoot& root)
    {
        const CG3DPos pos = root.pos;
        const CRect window = RectOf(pos);
        WalkDrawOrder(root, pos, [&](const CG3DDrawStep& step) {
            if (step.link.child->type == ERES_TOOLTIPP)
                return;
            // A label lies in its button; anything else in its parent's container.
            const CG3DResChild* in = step.labelOf != nullptr ? step.labelOf : step.drawnIn;
            const auto around = containers.find(in);
            const CContainer container = step.labelOf != nullptr      ? CContainer{in->name, RectOf(in->pos)}
                                         : around != containers.end() ? around->second
                                                                      : CContainer{std::string(), window};
            containers[&step.link] =
                HoldsPanel(*step.link.child) ? CContainer{step.link.name, RectOf(step.link.pos)} : container;
            Place(step, container);
        });
    }

private:
    struct CContainer
    {
        std::string name;
        CRect rect;
    };
    std::map<const CG3DResChild*, CContainer> containers; // what each placed link's children lie in

    void Place(const CG3DDrawStep& step, const CContainer& container)
    {
        const CG3DResChild& link = step.link;
        const CG3DResource& child = *link.child;
        bool checked = IsButtonResource(&child) || child.type == ERES_TEXTFIELD;
        if (child.type == ERES_STRING)
            checked = !static_cast<const CG3DResourceString&>(child).DisplayedText().empty();
        const std::string labelOf = step.labelOf != nullptr ? step.labelOf->name : std::string();
        placed.push_back(CPlaced{step.depth, link.name, TypeWord(child), RectOf(link.pos), container.name,
                                 container.rect, checked, labelOf});
    }
};

std::string SizeText(int w, int h)
{
    return std::to_string(w) + "x" + std::to_string(h);
}

// "1.5" for 3 halves.
std::string ScaleText(int halves)
{
    return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

// ---- Scale variants ----

std::string ReadBytes(const std::string& path, std::size_t most)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(most, '\0');
    in.read(&bytes[0], static_cast<std::streamsize>(most));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Width and height from a TGA file's header, as the codec reads it; false for a file
// that is missing or shorter than a header.
bool TgaSize(const std::string& path, int& w, int& h)
{
    CGraflibTga tga;
    if (!tga.OpenRead(path.c_str()))
        return false;
    w = tga.width;
    h = tga.height;
    tga.CloseRead();
    return true;
}

// A font made for a scale must measure every text as its 1x font does, to a logical
// pixel per glyph: else a text that fits its box at 1x may not at that scale.
void CheckFontVariant(const CG3DResourceFont& font, int halves, const CLocations& where, CReport& report)
{
    const CGL_FontTableau::CFiles files =
        CGL_FontTableau::Files(font.FontDirectory(), font.FontName() + ScaleSuffix(halves));
    const std::string missing = FirstMissing({files.glyphs, files.alpha, files.metrics});
    if (!missing.empty())
    {
        report.Line(where.Of(font.name), "FONT " + font.name + " has no file " + missing + " for scale " +
                                             ScaleText(halves) + ": the viewer draws the 1x font magnified");
        return;
    }
    // The metrics as the font reads them.
    const std::string bytes = ReadBytes(files.metrics, CGL_FontTableau::kMetricsBytes);
    static CGL_FontTableau scaledFont;
    scaledFont.SetGlyphMetrics(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    const auto& scaledRects = scaledFont.glyphRect;
    const auto width = [](const int32_t* r) { return static_cast<long long>(r[2]) - r[0]; };
    const auto height = [](const int32_t* r) { return static_cast<long long>(r[3]) - r[1]; };
    int differing = 0;
    for (int c = 32; c < 256; ++c)
    {
        const long long one = width(font.glyphRect[c]);
        if (one <= 0)
            continue;
        // Twice the logical difference, in halves of a pixel: |variant * 2 / halves - one| <= 1.
        if (std::llabs(2 * width(scaledRects[c]) - halves * one) > halves)
            ++differing;
    }
    const long long line = height(font.glyphRect[' ']);
    if (std::llabs(2 * height(scaledRects[' ']) - halves * line) > halves)
        report.Line(where.Of(font.name), "FONT " + font.name + " at scale " + ScaleText(halves) +
                                             ": its line height differs from the 1x font's by more than a pixel");
    if (differing > 0)
        report.Line(where.Of(font.name), "FONT " + font.name + " at scale " + ScaleText(halves) + ": " +
                                             std::to_string(differing) +
                                             " glyphs differ in width from the 1x font's by more than a pixel");
}

// A picture made for a scale holds the 1x picture's rectangles at that many texels per
// pixel: exactly the scale times its size.
void CheckTableauVariant(const CG3DResourceTableau& tableau, int halves, const CLocations& where, CReport& report)
{
    int w1 = 0, h1 = 0;
    if (tableau.textureWidth <= 0 || !TgaSize(tableau.Directory() + tableau.ImageFile(), w1, h1))
        return; // the 1x picture's own fault is reported where it loads
    for (const std::string& file : {tableau.ImageFile(), tableau.AlphaFile()})
    {
        if (file.empty())
            continue;
        const std::string scaled = tableau.Directory() + ScaledFileName(file, halves);
        int w = 0, h = 0;
        if (!TgaSize(scaled, w, h))
        {
            report.Line(where.Of(tableau.name), "TABL " + tableau.name + " has no file " + scaled + " for scale " +
                                                    ScaleText(halves) + ": the viewer draws the 1x picture magnified");
            continue;
        }
        if (2 * w != halves * w1 || 2 * h != halves * h1)
            report.Line(where.Of(tableau.name), "TABL " + tableau.name + ": " + scaled + " is " + SizeText(w, h) +
                                                    ", not " + ScaleText(halves) + " times " + SizeText(w1, h1));
    }
}

// Every font and picture has its files for every scale above 1, agreeing with 1x.
void CheckScaleVariants(const CG3DResourceList& list, const CLocations& where, CReport& report)
{
    for (const CG3DResource* r : list.resources)
    {
        for (int halves = kScaleOneHalves + 1; halves <= CInterfaceScale::kMost; ++halves)
        {
            if (r->type == ERES_FONT && !static_cast<const CG3DResourceFont*>(r)->FontName().empty())
                CheckFontVariant(*static_cast<const CG3DResourceFont*>(r), halves, where, report);
            else if (r->type == ERES_TABLEAU && !static_cast<const CG3DResourceTableau*>(r)->ImageFile().empty())
                CheckTableauVariant(*static_cast<const CG3DResourceTableau*>(r), halves, where, report);
        }
    }
}

// Reports each fault of a size once, with the first view that shows it.
class CLayoutFaults
{
public:
    // w x h: the window in logical pixels; size: how a finding names the window.
    CLayoutFaults(const CLocations& where, CReport& report, int w, int h, const std::string& size)
        : where(where), report(report), w(w), h(h), size(size)
    {
    }

    void Check(const CLayoutWalk& walk, const CView& view)
    {
        const CRect window{0, 0, float(w), float(h)};
        std::vector<const CPlaced*> items;
        for (const CPlaced& p : walk.placed)
        {
            if (p.checked)
                items.push_back(&p);
        }
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            const CPlaced& a = *items[i];
            if (!a.rect.Inside(window))
                Fault(a, "", "lies outside the window", view);
            else if (!a.container.empty() && !a.rect.Inside(a.containerRect))
                Fault(a, a.container,
                      "lies outside its " + std::string(a.labelOf.empty() ? "panel " : "button ") + a.container + " " +
                          a.containerRect.Text(),
                      view);
            for (std::size_t j = i + 1; j < items.size(); ++j)
            {
                const CPlaced& b = *items[j];
                if (a.labelOf == b.name || b.labelOf == a.name || !a.rect.Overlaps(b.rect))
                    continue;
                Fault(a, b.name, "lies over " + b.type + " " + b.name + " " + b.rect.Text(), view);
            }
        }
    }

private:
    const CLocations& where;
    CReport& report;
    int w, h;
    std::string size;
    std::set<std::string> seen;

    void Fault(const CPlaced& p, const std::string& other, const std::string& text, const CView& view)
    {
        const std::string key = p.name + "\n" + other + "\n" + text.substr(0, 12);
        if (!seen.insert(key).second)
            return;
        report.Line(where.Of(p.name), "at " + size + " (" + view.Describe() + "): " + p.type + " " + p.name + " " +
                                          p.rect.Text() + " " + text);
    }
};

std::vector<CView> Views()
{
    std::vector<CView> views;
    for (int language = 0; language < kCheckedLanguages; ++language)
    {
        for (int body = 0; body < kBodyCount; ++body)
            views.push_back(CView{ShowBody(CViewState(), body), language});
        views.push_back(CView{OpenAbout(ShowBody(CViewState(), kEarth)), language});
    }
    return views;
}

// A window of w x h pixels at the interface scale halves: the layout in its logical
// pixels, with the fonts and pictures made for the scale.
void CheckLayout(const std::string& path, int w, int h, int halves, const CLocations& where, CReport& report)
{
    const int logicalW = w * 2 / halves;
    const int logicalH = h * 2 / halves;
    CWindowFreeLoad load(path, logicalW, logicalH, halves);
    CG3DResourceList& list = load.List();
    if (!load.ok || list.root == nullptr)
        return;
    ApplyStart(list);
    const std::string size = halves == kScaleOneHalves ? SizeText(w, h)
                                                       : SizeText(w, h) + " at scale " + ScaleText(halves) + " (" +
                                                             SizeText(logicalW, logicalH) + " logical pixels)";
    CLayoutFaults faults(where, report, logicalW, logicalH, size);
    for (const CView& view : Views())
    {
        ApplyView(list, *gG3DGlobals, view);
        faults.Check(CLayoutWalk(*list.root), view);
    }
}

std::string DumpLines(const CLayoutWalk& walk)
{
    std::ostringstream out;
    for (const CPlaced& p : walk.placed)
        out << p.depth << "\t" << p.name << "\t" << p.type << "\t" << p.rect.x << "\t" << p.rect.y << "\t" << p.rect.w
            << "\t" << p.rect.h << "\n";
    return out.str();
}

bool ParseSize(const std::string& text, std::pair<int, int>& size)
{
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w <= 0 || h <= 0)
        return false;
    size = {w, h};
    return true;
}

// Lines of a report that the viewer's own code printed, marked as errors.
bool HasReport(const std::string& text)
{
    return text.rfind("*****", 0) == 0 || text.find("\n*****") != std::string::npos;
}

} // namespace

// ---- Entry points ----

std::string DumpView(const std::string& path, int w, int h, const CViewState& view, int language)
{
    CWindowFreeLoad load(path, w, h);
    CG3DResourceList& list = load.List();
    if (!load.ok || list.root == nullptr)
        return std::string();
    ApplyStart(list);
    ApplyView(list, *gG3DGlobals, CView{view, language});
    return DumpLines(CLayoutWalk(*list.root));
}

bool ParseCheckArguments(int argc, const char* const* argv, CCheckOptions& options, std::string& message)
{
    message = "usage: dieastrulen-check [--size WxH]... [--dump] FILE.r3d\n";
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        std::pair<int, int> size;
        if (arg == "--dump")
            options.dump = true;
        else if (arg == "--size" && i + 1 < argc && ParseSize(argv[i + 1], size))
            options.sizes.push_back(size), ++i;
        else if (arg.rfind("--", 0) != 0 && options.file.empty())
            options.file = arg;
        else
            return false;
    }
    return !options.file.empty();
}

int CheckResourceFiles(const CCheckOptions& options, std::string& out)
{
    std::vector<std::pair<int, int>> sizes = options.sizes;
    if (sizes.empty())
        sizes = {{800, 600}, {1024, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    CReport report;
    bool loaded = false, clean = false;
    {
        CWindowFreeLoad load(options.file, sizes[0].first, sizes[0].second);
        out += load.output;
        // Layout needs a tree without faults; reports that the viewer goes on from
        // leave it whole.
        loaded = load.ok;
        clean = load.ok && !HasReport(load.output);
        const CLocations where(load.List());
        CheckObjects(load.List(), where, report);
        if (options.everyScale)
            CheckScaleVariants(load.List(), where, report);
        if (loaded)
        {
            // Every scale the window allows, as the viewer may show it.
            for (const auto& [w, h] : sizes)
            {
                const int most = options.everyScale ? CInterfaceScale::Largest(w, h) : kScaleOneHalves;
                for (int halves = kScaleOneHalves; halves <= most; ++halves)
                    CheckLayout(options.file, w, h, halves, where, report);
            }
        }
    }
    out += report.Text();
    if (options.dump && loaded)
        out += DumpView(options.file, sizes[0].first, sizes[0].second, ShowBody(CViewState(), kEarth), LANGUAGE_GERMAN);
    return clean && report.count == 0 ? 0 : 1;
}

namespace {

void DescribeLinks(const CG3DResource& r, int depth, std::ostringstream& out)
{
    for (const CG3DResChild& link : r.children)
    {
        const std::string name = link.name.rfind("_LN_", 0) == 0 ? std::string("_LN_") : link.name;
        out << depth << "\t" << name << "\t" << (link.child ? TypeWord(*link.child) : std::string("-")) << "\t"
            << link.status << "\t" << link.pos.x << "\t" << link.pos.y << "\t" << link.pos.width << "\t"
            << link.pos.height << "\n";
        if (link.child != nullptr)
            DescribeLinks(*link.child, depth + 1, out);
    }
}

} // namespace

std::string DescribeTree(const CG3DResourceList& list)
{
    std::ostringstream out;
    if (list.root != nullptr)
        DescribeLinks(*list.root, 0, out);
    // The pictures and glyph images as decoded: their sizes, never their GL names.
    for (const CG3DResource* r : list.resources)
    {
        const CGL_Texture* texture = nullptr;
        if (r->type == ERES_TABLEAU)
            texture = static_cast<const CG3DResourceTableau*>(r);
        else if (r->type == ERES_FONT)
            texture = static_cast<const CG3DResourceFont*>(r);
        if (texture != nullptr)
            out << r->name << "\t" << TypeWord(*r) << "\t" << texture->textureWidth << "\t" << texture->textureHeight
                << "\t" << texture->textureBitsPerPixel << "\n";
    }
    return out.str();
}
