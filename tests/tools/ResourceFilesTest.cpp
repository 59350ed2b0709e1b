// The interface's resource files as installed in the runtime folder: read with the
// program's own reader, checked line by line against the keyword grammar (token
// counts, word tables, the objects a keyword acts on), then as a whole: every link
// and reference names a resource of a fitting type, the names the application looks
// up exist with their types and are reachable from the root, every text exists in
// German and English in ISO-8859-1 with a glyph for each byte in its font, and a
// layout at common window sizes keeps texts inside their panels, apart from each
// other and on the screen.
//
// Sections: file access; grammar check; model checks; fonts and texts; layout;
// tests.

#include "g3d/G3DWords.h"
#include "g3d/TokenLine.h"
#include "g3d/resources/G3DResChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---- file access -----------------------------------------------------------------------

std::string RuntimePath(const std::string& relative)
{
    const char* root = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    return std::string(root && *root ? root : RESOURCE_RUNTIME_DIR) + "/" + relative;
}

std::string Join(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults)
        text += f + "\n";
    return text;
}

// ---- grammar check ---------------------------------------------------------------------

struct CLinkDef
{
    std::string name;
    float x = 0, y = 0;
    int align = 0;
    bool active = true;
};

struct CResDef
{
    std::string type, name, where;
    std::vector<CLinkDef> links;
    std::vector<std::string> refs, tooltips;
    std::map<std::string, std::string> texts; // by language word
    std::array<int, 4> frect{};
    std::vector<std::string> files;
    std::array<std::array<int, 4>, 3> irect{};
};

const std::set<std::string> kTypes = {"ROOT",  "KNOT", "BUTTON", "SLIDER", "OBUTTON",   "DIALOG", "STRING",
                                      "IMAGE", "TABL", "FONT",   "FRAME",  "CLIPFRAME", "BOX",    "TEXTFIELD"};
const std::set<std::string> kStatusWords = {"DEBUG",    "DISABLED", "BACKDRAW",     "FRONTDRAW",
                                            "INACTIVE", "REKURSIV", "INHERITSCALE", "REFERENCE"};
const std::set<std::string> kButtonWords = {"TEXTROLL", "NOTEXTROLL", "NOACTIVE"};
const std::set<std::string> kLanguages = {"DE", "EN", "ES", "FR"};

// An optional minus and digits, with at most one point among them when point is true.
bool IsNumber(const std::string& t, bool point)
{
    size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    int digits = 0, points = 0;
    for (; i < t.size(); ++i)
    {
        if (std::isdigit(static_cast<unsigned char>(t[i])))
            ++digits;
        else if (point && t[i] == '.' && points == 0)
            ++points;
        else
            return false;
    }
    return digits > 0;
}

bool IsInt(const std::string& t)
{
    return IsNumber(t, false);
}
bool IsFloat(const std::string& t)
{
    return IsNumber(t, true);
}

bool IsHexColour(const std::string& t)
{
    return t.size() == 8 &&
           std::all_of(t.begin(), t.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Builds a model of the resources while checking each line. The checker is stricter
// than the program: tokens a keyword would ignore, a COLOR line the program would skip
// and keywords these files have no use for are all faults here.
class CResourceModel
{
public:
    std::map<std::string, CResDef> resources;
    std::vector<std::string> order;
    std::set<std::string> colours;
    std::string root;
    std::vector<std::string> faults;

    void Parse(const std::vector<CTokenLine>& lines)
    {
        for (const CTokenLine& line : lines)
            ParseLine(line);
    }

private:
    CResDef* current = nullptr;
    CLinkDef* currentLink = nullptr;
    CResDef* lastString = nullptr;
    CResDef* lastImage = nullptr;
    CResDef* lastBox = nullptr;
    CResDef* rectTarget = nullptr;
    CResDef* groupTarget = nullptr;
    CResDef* buttonTarget = nullptr;
    std::string where;

    void Fault(const std::string& text) { faults.push_back(where + ": " + text); }

    bool Count(const CTokenLine& l, size_t n)
    {
        if (l.tokens.size() == n)
            return true;
        Fault(l.tokens[0] + " needs " + std::to_string(n) + " tokens, has " + std::to_string(l.tokens.size()));
        return false;
    }

    bool Ints(const CTokenLine& l, size_t from, size_t to)
    {
        for (size_t i = from; i < to; ++i)
            if (!IsInt(l.tokens[i]))
            {
                Fault("not a whole number: '" + l.tokens[i] + "'");
                return false;
            }
        return true;
    }

    bool Need(CResDef* target, const char* what)
    {
        if (!target)
            Fault(std::string("no ") + what + " to act on");
        return target != nullptr;
    }

    void ParseLine(const CTokenLine& l)
    {
        where = l.file + ":" + std::to_string(l.line);
        const std::string& k = l.tokens[0];
        if (k == "NAME")
            Name(l);
        else if (k == "CHILD")
            Child(l);
        else if (k == "REF")
        {
            if (Count(l, 2) && Need(current, "resource"))
                current->refs.push_back(l.tokens[1]);
        }
        else if (k == "TOOLTIPP")
        {
            if (Count(l, 2) && Need(current, "resource"))
                current->tooltips.push_back(l.tokens[1]);
        }
        else if (k == "STATUS")
            Status(l);
        else if (k == "TEXT")
            Text(l);
        else if (k == "FILES")
            Files(l);
        else if (k == "IRECT")
            Irect(l);
        else if (k == "FRECT")
            Frect(l);
        else if (k == "COLOR")
            Colour(l);
        else if (k == "COLORREF")
            ColourRef(l);
        else if (k == "LINE")
            Line(l);
        else if (k == "GROUP")
        {
            if (Count(l, 2) && Ints(l, 1, 2))
                Need(groupTarget, "KNOT or BUTTON");
        }
        else if (k == "BTPROP")
            Words(l, kButtonWords, buttonTarget, "BUTTON");
        else if (k == "TOOLTIPPTIME")
        {
            if (Count(l, 2))
                Ints(l, 1, 2);
        }
        else
            Fault("keyword not used by these files (or unknown): '" + k + "'");
    }

    void Name(const CTokenLine& l)
    {
        if (!Count(l, 3))
            return;
        const std::string& type = l.tokens[1];
        const std::string& name = l.tokens[2];
        if (resources.count(name) || name == "_TT_")
        {
            Fault("name given twice: " + name);
            currentLink = nullptr; // it may point into the definition replaced below
        }
        if (!kTypes.count(type))
            Fault("unknown type word: " + type);
        CResDef& r = resources[name];
        r = CResDef();
        r.type = type;
        r.name = name;
        r.where = where;
        order.push_back(name);
        current = &r;
        if (type == "ROOT")
            root = name;
        if (type == "KNOT" || type == "BUTTON")
            groupTarget = &r;
        if (type == "BUTTON" || type == "OBUTTON")
            buttonTarget = &r;
        if (type == "STRING")
            lastString = &r;
        if (type == "TEXTFIELD")
            lastString = nullptr;
        if (type == "IMAGE")
            lastImage = &r;
        if (type == "BOX")
            lastBox = &r;
        if (type == "BOX" || type == "FRAME" || type == "CLIPFRAME")
            rectTarget = &r;
    }

    void Child(const CTokenLine& l)
    {
        if (l.tokens.size() != 2 && !Count(l, 5))
            return;
        if (!Need(current, "resource"))
            return;
        CLinkDef link;
        link.name = l.tokens[1];
        if (l.tokens.size() == 5)
        {
            if (!Ints(l, 2, 4))
                return;
            link.x = std::stoi(l.tokens[2]);
            link.y = std::stoi(l.tokens[3]);
            const int align = LookupWord(l.tokens[4], gAnchorTable);
            if (align < 0)
                Fault("unknown anchor word: " + l.tokens[4]);
            else
                link.align = align;
        }
        current->links.push_back(link);
        currentLink = &current->links.back();
    }

    void Status(const CTokenLine& l)
    {
        if (!currentLink)
            Fault("STATUS without a link");
        for (size_t i = 1; i < l.tokens.size(); ++i)
        {
            if (!kStatusWords.count(l.tokens[i]))
                Fault("unknown status word: '" + l.tokens[i] + "'");
            else if (currentLink && l.tokens[i] == "INACTIVE")
                currentLink->active = false;
        }
    }

    void Words(const CTokenLine& l, const std::set<std::string>& words, CResDef* target, const char* what)
    {
        Need(target, what);
        if (l.tokens.size() < 2)
            Fault(l.tokens[0] + " without words");
        for (size_t i = 1; i < l.tokens.size(); ++i)
            if (!words.count(l.tokens[i]))
                Fault("unknown word: '" + l.tokens[i] + "'");
    }

    void Text(const CTokenLine& l)
    {
        if (!Count(l, 3) || !Need(lastString, "STRING"))
            return;
        if (!kLanguages.count(l.tokens[1]))
            Fault("unsupported language: " + l.tokens[1]);
        else if (lastString->texts.count(l.tokens[1]))
            Fault("second " + l.tokens[1] + " text for " + lastString->name);
        lastString->texts[l.tokens[1]] = l.tokens[2];
    }

    void Files(const CTokenLine& l)
    {
        if (!Need(current, "resource"))
            return;
        if (current->type == "TABL" && (l.tokens.size() == 2 || l.tokens.size() == 3))
            current->files.assign(l.tokens.begin() + 1, l.tokens.end());
        else if (current->type == "FONT" && Count(l, 3))
            current->files.assign(l.tokens.begin() + 1, l.tokens.end());
        else if (current->type != "FONT")
            Fault("FILES on a " + current->type + " or with a wrong count does nothing");
    }

    void Irect(const CTokenLine& l)
    {
        if (!Count(l, 6) || !Ints(l, 1, 6) || !Need(lastImage, "IMAGE"))
            return;
        const int index = std::stoi(l.tokens[1]);
        if (index < 0 || index > 2)
            return Fault("IRECT index outside 0 to 2");
        for (int i = 0; i < 4; ++i)
            lastImage->irect[index][i] = std::stoi(l.tokens[2 + i]);
    }

    void Frect(const CTokenLine& l)
    {
        if (!Count(l, 6) || !Ints(l, 1, 5) || !Need(rectTarget, "FRAME or BOX"))
            return;
        if (l.tokens[5] != "LEFT_TOP")
            Fault("FRECT anchors other than LEFT_TOP move the rectangle once, at load time");
        for (int i = 0; i < 4; ++i)
            rectTarget->frect[i] = std::stoi(l.tokens[1 + i]);
    }

    void Colour(const CTokenLine& l)
    {
        if (!Count(l, 6))
            return;
        for (int i = 2; i < 6; ++i)
            if (!IsFloat(l.tokens[i]))
                Fault("not a number: '" + l.tokens[i] + "'");
        colours.insert(l.tokens[1]);
    }

    void ColourRef(const CTokenLine& l)
    {
        const bool str = l.tokens.size() > 1 && l.tokens[1] == "STRCOLOR";
        if (!Count(l, str ? 3 : 4))
            return;
        if (!colours.count(l.tokens[2]))
            Fault("colour not defined before: " + l.tokens[2]);
        if (str)
            Need(lastString, "STRING");
        else if (l.tokens[1] == "BOXCOLOR" || l.tokens[1] == "FRAMECOLOR")
        {
            Need(lastBox, "BOX");
            if (!IsInt(l.tokens[3]) || std::stoi(l.tokens[3]) < 0 || std::stoi(l.tokens[3]) > 2)
                Fault("colour slot outside 0 to 2");
        }
        else
            Fault("unknown COLORREF target: " + l.tokens[1]);
    }

    void Line(const CTokenLine& l)
    {
        if (!Count(l, 6) || !Ints(l, 2, 6) || !Need(current, "resource"))
            return;
        if (!IsHexColour(l.tokens[1]))
            Fault("line colour is not 8 hexadecimal digits: " + l.tokens[1]);
        current->links.push_back(CLinkDef{"_LN_", 0, 0, 0, true});
        currentLink = &current->links.back();
    }
};

CResourceModel LoadModel()
{
    std::vector<CTokenLine> lines;
    ReadTokenFile(lines, RuntimePath("Resource/"), "resource0.r3d");
    CResourceModel model;
    model.Parse(lines);
    return model;
}

// ---- model checks ----------------------------------------------------------------------

// The types a resource of each type may refer to with REF.
const std::map<std::string, std::set<std::string>> kRefTypes = {
    {"STRING", {"FONT"}}, {"IMAGE", {"TABL"}}, {"BUTTON", {"IMAGE", "BOX"}}, {"DIALOG", {"IMAGE", "BOX"}}};

std::vector<std::string> CheckReferences(const CResourceModel& m)
{
    std::vector<std::string> faults;
    auto type = [&](const std::string& name) {
        const auto r = m.resources.find(name);
        return r == m.resources.end() ? std::string() : r->second.type;
    };
    for (const std::string& name : m.order)
    {
        const CResDef& r = m.resources.at(name);
        for (const CLinkDef& link : r.links)
            if (link.name != "_LN_" && type(link.name).empty())
                faults.push_back(r.where + ": " + name + " links to undefined " + link.name);
        for (const std::string& ref : r.refs)
        {
            const auto allowed = kRefTypes.find(r.type);
            if (allowed == kRefTypes.end() || !allowed->second.count(type(ref)))
                faults.push_back(r.where + ": " + name + " refers to " + ref + " (" + type(ref) + ")");
        }
        for (const std::string& tip : r.tooltips)
            if (type(tip) != "STRING")
                faults.push_back(r.where + ": tooltip of " + name + " names no STRING: " + tip);
        if (r.type == "STRING" && r.refs.size() != 1)
            faults.push_back(r.where + ": " + name + " needs exactly one font");
        if (r.type == "IMAGE" && r.refs.empty())
            faults.push_back(r.where + ": " + name + " has no tableau");
    }
    if (m.root.empty())
        faults.push_back("no ROOT");
    return faults;
}

// Names reachable from the root through links, as a link to that name would be found
// by the application's lookups.
std::set<std::string> Reachable(const CResourceModel& m)
{
    std::set<std::string> seen;
    std::vector<std::string> stack{m.root};
    while (!stack.empty())
    {
        const auto r = m.resources.find(stack.back());
        stack.pop_back();
        if (r == m.resources.end())
            continue;
        for (const CLinkDef& link : r->second.links)
            if (seen.insert(link.name).second)
                stack.push_back(link.name);
    }
    return seen;
}

// ---- fonts and texts -------------------------------------------------------------------

struct CFontMetrics
{
    std::array<std::array<int32_t, 4>, 256> rect{};
    int Width(const std::string& text) const
    {
        int w = 0;
        for (const unsigned char c : text)
            w += rect[c][2] - rect[c][0];
        return w;
    }
    int LineHeight() const { return rect[32][3] - rect[32][1]; }
};

// Glyph rectangles of a font resource, from its metrics file in the runtime folder.
bool ReadMetrics(const CResDef& font, CFontMetrics& metrics)
{
    if (font.files.size() != 2)
        return false;
    std::ifstream in(RuntimePath("Resource/" + font.files[0] + "/R_" + font.files[1] + ".bin"), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != 4096)
        return false;
    for (int c = 0; c < 256; ++c)
        for (int i = 0; i < 4; ++i)
        {
            const unsigned char* p = &bytes[16 * c + 4 * i];
            metrics.rect[c][i] = static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
        }
    return true;
}

std::map<std::string, CFontMetrics> ReadFonts(const CResourceModel& m, std::vector<std::string>& faults)
{
    std::map<std::string, CFontMetrics> fonts;
    for (const auto& [name, r] : m.resources)
        if (r.type == "FONT" && !ReadMetrics(r, fonts[name]))
            faults.push_back(r.where + ": font files of " + name + " missing");
    return fonts;
}

// Names of strings whose text the program writes, with a long sample for the layout.
const std::map<std::string, std::string> kProgramTexts = {{"PlanetNameStr", "Neptune"}, {"MondName", ""}};

// ---- layout ----------------------------------------------------------------------------

struct CBox
{
    float x1, y1, x2, y2;
    bool Overlaps(const CBox& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
    bool Inside(const CBox& o) const { return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2; }
};

struct CPlaced
{
    std::string name;
    CBox box;
    CBox container; // the nearest frame, box or dialog around it (the screen at the top)
};

// Lays out what the tree shows for one set of shown names, one language and one window
// size, with the anchors of the links (no scaling). Buttons show their label only.
class CLayout
{
public:
    std::vector<CPlaced> strings, buttons, labels; // labels: on their buttons
    std::vector<std::string> faults;

    CLayout(const CResourceModel& m, const std::map<std::string, CFontMetrics>& fonts,
            const std::set<std::string>& shown, const std::string& language, int width, int height)
        : m(m), fonts(fonts), shown(shown), language(language)
    {
        const CBox screen{0, 0, float(width), float(height)};
        Walk(m.root, screen, screen);
    }

private:
    const CResourceModel& m;
    const std::map<std::string, CFontMetrics>& fonts;
    const std::set<std::string>& shown;
    std::string language;

    std::string Text(const CResDef& r) const
    {
        const auto program = kProgramTexts.find(r.name);
        if (program != kProgramTexts.end())
            return program->second;
        const auto t = r.texts.find(language);
        return t != r.texts.end() && !t->second.empty() ? t->second : r.texts.count("DE") ? r.texts.at("DE") : "";
    }

    std::pair<float, float> Size(const CResDef& r, const CBox& parent) const
    {
        if (r.type == "KNOT" || r.type == "ROOT")
            return {parent.x2 - parent.x1, parent.y2 - parent.y1};
        if (r.type == "FRAME" || r.type == "BOX")
            return {float(r.frect[2] - r.frect[0]), float(r.frect[3] - r.frect[1])};
        if (r.type == "STRING")
        {
            const CFontMetrics& f = fonts.at(r.refs.at(0));
            return {float(f.Width(Text(r))), float(f.LineHeight())};
        }
        for (const std::string& ref : r.refs) // buttons and dialogs: image first, then box
        {
            const CResDef& target = m.resources.at(ref);
            if (target.type == "IMAGE")
                return {float(target.irect[0][2] - target.irect[0][0]), float(target.irect[0][3] - target.irect[0][1])};
            if (target.type == "BOX")
                return Size(target, parent);
        }
        if (r.type == "IMAGE")
            return {float(r.irect[0][2] - r.irect[0][0]), float(r.irect[0][3] - r.irect[0][1])};
        return {0, 0};
    }

    CBox Place(const CLinkDef& link, const CResDef& child, const CBox& parent) const
    {
        const auto [w, h] = Size(child, parent);
        const float pw = parent.x2 - parent.x1, ph = parent.y2 - parent.y1;
        float x = parent.x1 + link.x, y = parent.y1 + link.y;
        if (link.align & ALIGN_CENTER_X)
            x += 0.5f * pw - 0.5f * w;
        if (link.align & ALIGN_CENTER_Y)
            y += 0.5f * ph - 0.5f * h;
        if (link.align & ALIGN_RIGHT)
            x += pw - w;
        if (link.align & ALIGN_BOTTOM)
            y += ph - h;
        return CBox{x, y, x + w, y + h};
    }

    // A button shows only its label until it is opened; the label must sit on it.
    void Labels(const CResDef& button, const CBox& box)
    {
        for (const CLinkDef& link : button.links)
        {
            const auto child = m.resources.find(link.name);
            if (child != m.resources.end() && child->second.type == "STRING")
                labels.push_back({link.name, Place(link, child->second, box), box});
        }
    }

    void Walk(const std::string& name, const CBox& box, const CBox& container)
    {
        const CResDef& r = m.resources.at(name);
        for (const CLinkDef& link : r.links)
        {
            const auto child = m.resources.find(link.name);
            if (child == m.resources.end() || !(link.active || shown.count(link.name)))
                continue;
            if (link.align & (ALIGN_RIGHT_OBJECT | ALIGN_BOTTOM_OBJECT | ALIGN_BELOW))
                faults.push_back(r.where + ": anchor not laid out by this check");
            const CBox placed = Place(link, child->second, box);
            const std::string& type = child->second.type;
            if (type == "STRING" && !Text(child->second).empty())
                strings.push_back({link.name, placed, container});
            if (type == "BUTTON")
            {
                buttons.push_back({link.name, placed, container});
                Labels(child->second, placed);
                continue;
            }
            const bool holds = type == "FRAME" || type == "BOX" || type == "DIALOG";
            Walk(link.name, placed, holds ? placed : container);
        }
    }
};

// What the program shows at once: one body's panels, or the about box.
std::vector<std::set<std::string>> Scenes()
{
    std::vector<std::set<std::string>> scenes{{"InfoboxS"}, {"AppInfoBox"}};
    for (const char* planet : {"Merkur", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"})
        scenes.push_back({"Infobox", std::string(planet) + "InfoBox"});
    return scenes;
}

std::string Describe(const CPlaced& p)
{
    std::ostringstream s;
    s << p.name << " (" << p.box.x1 << ", " << p.box.y1 << ")-(" << p.box.x2 << ", " << p.box.y2 << ")";
    return s.str();
}

} // namespace

// ---- tests -----------------------------------------------------------------------------

TEST(ResourceFiles, EveryFileIsReadAndEveryLineFollowsTheGrammar)
{
    std::vector<CTokenLine> lines;
    ReadTokenFile(lines, RuntimePath("Resource/"), "resource0.r3d");
    std::set<std::string> read;
    for (const CTokenLine& l : lines)
        read.insert(l.file);
    // Every resource file installed is included, and every include was found.
    std::set<std::string> installed;
    for (const auto& entry : fs::directory_iterator(RuntimePath("Resource")))
        if (entry.path().extension() == ".r3d")
            installed.insert(entry.path().filename().string());
    EXPECT_EQ(read, installed);

    CResourceModel model;
    model.Parse(lines);
    EXPECT_TRUE(model.faults.empty()) << Join(model.faults);
    const std::vector<std::string> faults = CheckReferences(model);
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(ResourceFiles, CheckerRejectsLinesTheLoaderWouldRefuseOrIgnore)
{
    // Each text holds one faulty line after a valid start; the checker must object.
    const std::string start = "COLOR\tWeiss\t1\t1\t1\t1\nNAME\tFONT\tF\nFILES\tfonts\tsans12\n";
    const char* const bad[] = {
        "NAME\tSTRING\n",                                      // token count
        "NAME\tWINDOW\tW\n",                                   // type word
        "NAME\tbutton\tB\n",                                   // type words are upper case
        "NAME\tFONT\tF\n",                                     // name given twice
        "NAME\tKNOT\tK\nCHILD\tF\t0\t0\n",                     // CHILD with 4 tokens
        "NAME\tKNOT\tK\nCHILD\tF\t0\t0\tMIDDLE\n",             // anchor word
        "NAME\tKNOT\tK\nCHILD\tF\t10.5\t0\tLEFT_TOP\n",        // offsets are whole numbers
        "NAME\tSTRING\tS\nTEXT\tIT\tCiao\n",                   // language word
        "TEXT\tDE\tHallo\n",                                   // no STRING yet
        "NAME\tSTRING\tS\nCOLORREF\tSTRCOLOR\tWeiss\t0\n",     // STRCOLOR takes 3 tokens
        "NAME\tBOX\tB\nCOLORREF\tBOXCOLOR\tBlau\t0\n",         // colour not defined
        "NAME\tBOX\tB\nCOLORREF\tBOXCOLOR\tWeiss\t3\n",        // slot outside 0 to 2
        "NAME\tKNOT\tK\nCHILD\tF\nSTATUS\tINACTIVE\tHIDDEN\n", // status word
        "NAME\tIMAGE\tI\nIRECT\t0\t0\t0\t64\n",                // IRECT too short
        "NAME\tKNOT\tK\nLINE\tfff\t0\t0\t10\t10\n",            // colour text length
        "COLOR\tRot\t1\t0\t0\n",                               // COLOR that would be ignored
        "OPOS\t0\t0\t1\t1\n",                                  // keyword these files do not use
        "\tNAME\tKNOT\tK\n",                                   // empty keyword
    };
    for (const char* line : bad)
    {
        SCOPED_TRACE(line);
        const std::string text = start + line;
        std::vector<CTokenLine> lines;
        ASSERT_TRUE(ReadTokenText(lines, "", "test.r3d", text.data(), text.size()));
        CResourceModel model;
        model.Parse(lines);
        EXPECT_FALSE(model.faults.empty());
    }
    // And references: a link to a name defined nowhere, a string without a font.
    const std::string refs = start + "NAME\tSTRING\tS\nNAME\tROOT\tR\nCHILD\tMissing\n";
    std::vector<CTokenLine> lines;
    ASSERT_TRUE(ReadTokenText(lines, "", "test.r3d", refs.data(), refs.size()));
    CResourceModel model;
    model.Parse(lines);
    EXPECT_TRUE(model.faults.empty()) << Join(model.faults);
    EXPECT_EQ(CheckReferences(model).size(), 2u);
}

TEST(ResourceFiles, ApplicationNamesExistWithTheirTypesAndCanBeFound)
{
    struct CName
    {
        const char* name;
        const char* type; // empty: any resource that can be shown and hidden
    };
    const CName names[] = {
        {"RotationBt", "BUTTON"},
        {"OrbitBt", "BUTTON"},
        {"AnaglyphBt", "BUTTON"},
        {"GermanButton", "BUTTON"},
        {"EnglishButton", "BUTTON"},
        {"SonneButton", "BUTTON"},
        {"MerkurButton", "BUTTON"},
        {"VenusButton", "BUTTON"},
        {"EarthButton", "BUTTON"},
        {"MarsButton", "BUTTON"},
        {"JupiterButton", "BUTTON"},
        {"SaturnButton", "BUTTON"},
        {"UranusButton", "BUTTON"},
        {"NeptunButton", "BUTTON"},
        {"QuitButton", "BUTTON"},
        {"AppInfoButton", "BUTTON"},
        {"OkButton", "BUTTON"},
        {"AppInfoBox", ""},
        {"Infobox", ""},
        {"InfoboxS", ""},
        {"MerkurInfoBox", ""},
        {"VenusInfoBox", ""},
        {"EarthInfoBox", ""},
        {"MarsInfoBox", ""},
        {"JupiterInfoBox", ""},
        {"SaturnInfoBox", ""},
        {"UranusInfoBox", ""},
        {"NeptunInfoBox", ""},
        {"PlanetNameStr", "STRING"},
        {"MondName", "STRING"},
    };
    const CResourceModel model = LoadModel();
    const std::set<std::string> reachable = Reachable(model);
    for (const CName& n : names)
    {
        SCOPED_TRACE(n.name);
        const auto r = model.resources.find(n.name);
        ASSERT_NE(r, model.resources.end());
        if (*n.type)
        {
            EXPECT_EQ(r->second.type, n.type);
        }
        EXPECT_TRUE(reachable.count(n.name));
    }
    // Panels and the about box start hidden: the program shows them by name.
    for (const CLinkDef& link : model.resources.at(model.root).links)
        if (link.name.find("nfo") != std::string::npos)
        {
            EXPECT_FALSE(link.active) << link.name;
        }
}

TEST(ResourceFiles, TextsExistInBothLanguagesInLatin1WithGlyphsInTheirFonts)
{
    const CResourceModel model = LoadModel();
    std::vector<std::string> faults;
    const std::map<std::string, CFontMetrics> fonts = ReadFonts(model, faults);
    for (const auto& [name, r] : model.resources)
    {
        if (r.type != "STRING" || r.refs.empty() || !fonts.count(r.refs[0]))
            continue;
        if (!kProgramTexts.count(name) && (!r.texts.count("DE") || !r.texts.count("EN")))
            faults.push_back(r.where + ": " + name + " lacks a German or English text");
        for (const auto& [language, text] : r.texts)
            for (size_t i = 0; i < text.size(); ++i)
            {
                const unsigned char c = text[i];
                const unsigned char next = i + 1 < text.size() ? text[i + 1] : 0;
                if (c >= 0xC2 && c <= 0xC3 && next >= 0x80 && next <= 0xBF)
                    faults.push_back(r.where + ": UTF-8 in " + name + " " + language);
                const auto& g = fonts.at(r.refs[0]).rect[c];
                if (c < 32 || g[2] <= g[0])
                    faults.push_back(r.where + ": no glyph for byte " + std::to_string(c) + " in " + name);
            }
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(ResourceFiles, PicturesLieInsideTheirSheet)
{
    const CResourceModel model = LoadModel();
    for (const auto& [name, r] : model.resources)
    {
        if (r.type != "IMAGE")
            continue;
        SCOPED_TRACE(name);
        const CResDef& tableau = model.resources.at(r.refs.at(0));
        ASSERT_EQ(tableau.files.size(), 2u);
        std::ifstream in(RuntimePath("Resource/" + tableau.files[0]), std::ios::binary);
        unsigned char header[18] = {};
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(header), sizeof header));
        const int width = header[12] | header[13] << 8, height = header[14] | header[15] << 8;
        EXPECT_TRUE(fs::exists(RuntimePath("Resource/" + tableau.files[1])));
        for (const auto& rect : r.irect)
            if (rect[2] > rect[0])
            {
                EXPECT_GE(rect[0], 0);
                EXPECT_GE(rect[1], 0);
                EXPECT_LE(rect[2], width);
                EXPECT_LE(rect[3], height);
            }
    }
}

TEST(ResourceFiles, TextsStayInsideTheirPanelsApartAndOnScreen)
{
    const CResourceModel model = LoadModel();
    std::vector<std::string> faults;
    const std::map<std::string, CFontMetrics> fonts = ReadFonts(model, faults);
    ASSERT_TRUE(faults.empty()) << Join(faults);
    const std::pair<int, int> screens[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};
    for (const auto& [width, height] : screens)
        for (const char* language : {"DE", "EN"})
            for (const std::set<std::string>& scene : Scenes())
            {
                const CLayout layout(model, fonts, scene, language, width, height);
                const std::string at = std::to_string(width) + "x" + std::to_string(height) + " " + language + " " +
                                       *scene.rbegin() + ": ";
                for (const std::string& f : layout.faults)
                    faults.push_back(at + f);
                const CBox screen{0, 0, float(width), float(height)};
                for (const CPlaced& label : layout.labels)
                    if (!label.box.Inside(label.container))
                        faults.push_back(at + Describe(label) + " is wider or higher than its button");
                for (const auto* list : {&layout.strings, &layout.buttons})
                    for (size_t i = 0; i < list->size(); ++i)
                    {
                        const CPlaced& a = (*list)[i];
                        if (!a.box.Inside(a.container) || !a.box.Inside(screen))
                            faults.push_back(at + Describe(a) + " leaves its panel or the screen");
                        for (size_t j = i + 1; j < list->size(); ++j)
                            if (a.box.Overlaps((*list)[j].box))
                                faults.push_back(at + Describe(a) + " overlaps " + Describe((*list)[j]));
                    }
            }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}
