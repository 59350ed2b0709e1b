// The resource checker on small files with one fault each: its exact output and exit
// status. The files start from a clean interface that defines every name the viewer
// looks up (built from the application's own table of names), with the baked fonts
// and a small picture beside them.

#include "app/ResourceNames.h"
#include "common/ScratchDir.h"
#include "g3d/resources/G3DResource.h"
#include "tools/ResourceChecker.h"
#include "g3d/resources/InterfaceScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string RuntimePath(const std::string& relative)
{
    const char* root = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    return std::string(root && *root ? root : RESOURCE_RUNTIME_DIR) + "/" + relative;
}

// An uncompressed TGA of width x height pixels, top row first, every byte fill.
std::string Tga(int width, int height, int bitsPerPixel, unsigned char fill)
{
    std::string t(18, '\0');
    t[2] = bitsPerPixel == 8 ? 3 : 2; // image type: grey or true colour
    t[12] = static_cast<char>(width); // width, little-endian
    t[14] = static_cast<char>(height);
    t[16] = static_cast<char>(bitsPerPixel);
    t[17] = 0x20; // descriptor: top row first
    t.append(static_cast<std::size_t>(width * height * bitsPerPixel / 8), static_cast<char>(fill));
    return t;
}

int Lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A clean interface: fonts, a 20 x 20 box that every button shows, an 8 x 4 picture,
// the names of the application's table (buttons in a row along the top, panels as
// hidden knots, the word lists as hidden strings), the strings the viewer writes, its
// text field.
struct CBaseFile
{
    std::string head, root;

    explicit CBaseFile(const std::string& leaveOut = std::string())
    {
        head = "COLOR\tWeiss\t1\t1\t1\t1\n"
               "NAME\tFONT\tF\nFILES\tfonts\tsans12\n"
               "NAME\tBOX\tB\nFRECT\t0\t0\t20\t20\tLEFT_TOP\n"
               "NAME\tTABL\tT\nFILES\tpic.tga\tA_pic.tga\n"
               "NAME\tIMAGE\tI\nREF\tT\nIRECT\t0\t0\t0\t8\t4\n";
        root = "NAME\tROOT\tRoot\n";
        std::size_t count = 0;
        const CGuiName* names = GuiNames(count);
        int x = 0;
        int y = 100;
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::string name = names[i].name;
            if (name == leaveOut)
                continue;
            if (names[i].type == ERES_BUTTON)
            {
                head += "NAME\tBUTTON\t" + name + "\nREF\tB\n";
                root += "CHILD\t" + name + "\t" + std::to_string(x) + "\t0\tLEFT_TOP\n";
                x += 30;
            }
            else if (names[i].use == GUINAME_WORDS)
            {
                head += "NAME\tSTRING\t" + name + "\nREF\tF\n";
                for (const char* language : {"DE", "EN", "ES", "FR"})
                    head += std::string("TEXT\t") + language + "\tw|x\n";
                root += "CHILD\t" + name + "\nSTATUS\tINACTIVE\n";
            }
            else if (names[i].type == ERES_STRING)
            {
                // Each on a row of its own: in date time the viewer writes into several.
                head += "NAME\tSTRING\t" + name + "\nREF\tF\n";
                root += "CHILD\t" + name + "\t0\t" + std::to_string(y) + "\tLEFT_TOP\n";
                y += 20;
            }
            else if (names[i].type == ERES_BOX)
            {
                head += "NAME\tBOX\t" + name + "\nFRECT\t0\t0\t10\t10\tLEFT_TOP\n";
                root += "CHILD\t" + name + "\t0\t240\tLEFT_TOP\nSTATUS\tINACTIVE\n";
            }
            else if (names[i].type == ERES_TEXTFIELD)
            {
                head += "NAME\tTEXTFIELD\t" + name + "\nREF\tI\nREF\tF\n";
                root += "CHILD\t" + name + "\t0\t400\tLEFT_TOP\n"; // below the rows of STRINGs
            }
            else
            {
                head += "NAME\tKNOT\t" + name + "\n";
                root += "CHILD\t" + name + "\nSTATUS\tINACTIVE\n";
            }
        }
    }

    // Line number of the first line that begins with text.
    int LineOf(const std::string& text) const
    {
        const std::string all = head + root;
        return Lines(all.substr(0, all.find(text))) + 1;
    }
};

struct CCheckRun
{
    int status;
    std::string out;
};

class ResourceCheck : public testing::Test
{
protected:
    testfiles::ScratchDir dir;

    void SetUp() override
    {
        fs::create_directory_symlink(RuntimePath("Resource/fonts"), dir.File("fonts"));
        dir.Write("pic.tga", Tga(8, 4, 24, 200));
        dir.Write("A_pic.tga", Tga(8, 4, 8, 255));
        // The picture made for each larger interface scale, as the baker makes them.
        for (int halves = 3; halves <= 6; ++halves)
        {
            const std::string suffix = CInterfaceScale::FromHalves(halves).Suffix();
            dir.Write("pic" + suffix + ".tga", Tga(4 * halves, 2 * halves, 24, 200));
            dir.Write("A_pic" + suffix + ".tga", Tga(4 * halves, 2 * halves, 8, 255));
        }
    }

    // The faults of single objects and of the layout at scale 1, at the given sizes (the
    // three of desk monitors when none): the interface scales have tests of their own.
    CCheckRun Check(const std::string& text, std::vector<std::pair<int, int>> sizes = {}, bool everyScale = false)
    {
        CCheckOptions options;
        options.file = dir.Write("test.r3d", text);
        options.sizes = sizes.empty() ? std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1920, 1080}} : sizes;
        options.everyScale = everyScale;
        CCheckRun run;
        run.status = CheckResourceFiles(options, run.out);
        return run;
    }
};

// One fault: lines added before the root's definition (head) and after it (root).
// In the expected output {H} stands for the number of the first added head line, {R}
// for that of the first added root line, {D} for the folder of the files.
struct CFaultCase
{
    const char* what;
    const char* head;
    const char* root;
    const char* expected;
};

std::string Expand(std::string text, int h, int r, const std::string& dir)
{
    const std::pair<std::string, std::string> marks[] = {
        {"{H}", std::to_string(h)},      {"{H1}", std::to_string(h + 1)},
        {"{H2}", std::to_string(h + 2)}, {"{H3}", std::to_string(h + 3)},
        {"{H4}", std::to_string(h + 4)}, {"{H6}", std::to_string(h + 6)},
        {"{R}", std::to_string(r)},      {"{D}", dir}};
    for (const auto& [mark, value] : marks)
    {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

const CFaultCase kFaults[] = {
    // Faults that end the viewer's load, in the viewer's words.
    {"unknown keyword", "", "FOO\tbar\n", "***** unknown keyword: FOO in file test.r3d\n in line {R}\n"},
    {"unknown type word", "NAME\tWINDOW\tW\n", "", "***** unknown type: WINDOW in file test.r3d\n in line {H}\n"},
    {"word a keyword does not define", "BTPROP\tBLINK\n", "",
     "***** not defined: BLINK in file test.r3d\n in line {H}\n"},
    {"link to a name defined nowhere", "NAME\tKNOT\tK\nCHILD\tMissing\n", "",
     "***** reference not found: from: K to: Missing\n"},
    {"wrong token count", "NAME\tSTRING\n", "",
     "***** wrong parameter count. expected 3, got 2 in file test.r3d\n in line {H}\n"},
    {"language word",
     "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tHallo\nTEXT\tEN\tHello\nTEXT\tES\tHola\nTEXT\tFR\tSalut\nTEXT\tIT\tCiao\n", "",
     "***** unsupported language: IT in file test.r3d\n in line {H6}\n"},
    {"colour never defined", "NAME\tBOX\tB2\nCOLORREF\tBOXCOLOR\tBlau\t0\n", "",
     "***** unknown color name: Blau in file test.r3d\n in line {H1}\n"},
    {"name given twice", "NAME\tFONT\tF\n", "", "***** double name tag: F in file test.r3d\n in line {H}\n"},
    {"cycle of links", "NAME\tKNOT\tK1\nCHILD\tK2\nNAME\tKNOT\tK2\nCHILD\tK1\n", "",
     "***** unspecific error: cyclic link from: K2 to: K1\n"},
    {"anchor word", "NAME\tKNOT\tK\nCHILD\tF\t0\t0\tMIDDLE\n", "",
     "***** unknown type: MIDDLE in file test.r3d\n in line {H1}\n"},
    {"TEXT after a TEXTFIELD", "NAME\tTEXTFIELD\tTF\nTEXT\tDE\tHallo\n", "",
     "***** not defined: STRING in file test.r3d\n in line {H1}\n"},
    {"STRCOLOR with a slot", "COLORREF\tSTRCOLOR\tWeiss\t0\n", "",
     "***** wrong parameter count. expected 3, got 4 in file test.r3d\n in line {H}\n"},
    {"colour slot outside 0 to 2", "COLORREF\tBOXCOLOR\tWeiss\t3\n", "",
     "***** not defined: COLORREF index 3 in file test.r3d\n in line {H}\n"},
    {"IRECT too short", "IRECT\t0\t0\t0\t64\n", "",
     "***** wrong parameter count. expected 6, got 5 in file test.r3d\n in line {H}\n"},
    {"OPOS without an option button", "OPOS\t0\t0\t1\t1\n", "",
     "***** not defined: OBUTTON in file test.r3d\n in line {H}\n"},
    {"empty keyword", "\tNAME\tKNOT\tK\n", "", "***** unknown keyword:  in file test.r3d\n in line {H}\n"},
    // Faults the viewer reports and goes on from, or ends on after its report.
    {"included file missing", "$INCLUDE\tnone.r3d\n", "", "***** cannot open {D}none.r3d\n"},
    {"line colour of another length", "", "LINE\tfff\t0\t0\t10\t10\n", "***** Colorlen must be 8 digits: fff\n"},
    {"font metrics file missing", "NAME\tFONT\tG\nFILES\tnometrics\tsans12\n", "",
     "***** file error: {D}nometrics/R_sans12.bin\n"},
    // Lines the viewer accepts but does not take as written.
    {"ignored keyword", "VOID\tx\n", "", "***** test.r3d line {H}: VOID lines are ignored\n"},
    {"ignored COLOR line", "COLOR\tRot\t1\t0\t0\n", "",
     "***** test.r3d line {H}: COLOR takes 6 tokens, the line has 5: it is ignored\n"},
    {"fraction in a whole number", "NAME\tKNOT\tK\nCHILD\tPlanetNameStr\t10.5\t0\tLEFT_TOP\n", "",
     "***** test.r3d line {H1}: '10.5' is not a whole number: read as 10\n"},
    {"tokens a keyword ignores", "NAME\tSTRING\tS\nREF\tF\tG\nTEXT\tDE\tA\nTEXT\tEN\tB\nTEXT\tES\tC\nTEXT\tFR\tD\n", "",
     "***** test.r3d line {H1}: REF reads 2 tokens, the line has 3: the rest is ignored\n"},
    {"second text of a language",
     "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tA\nTEXT\tEN\tB\nTEXT\tDE\tC\nTEXT\tES\tD\nTEXT\tFR\tE\n", "",
     "***** test.r3d line {H4}: a second DE text for S replaces the first\n"},
    // Texts, fonts and pictures.
    {"string without an English text", "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tHallo\nTEXT\tES\tHola\nTEXT\tFR\tSalut\n",
     "", "***** test.r3d line {H}: STRING S has no English text\n"},
    {"string without a Spanish text", "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tHallo\nTEXT\tEN\tHi\nTEXT\tFR\tSalut\n", "",
     "***** test.r3d line {H}: STRING S has no Spanish text\n"},
    {"string without a French text", "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tHallo\nTEXT\tEN\tHi\nTEXT\tES\tHola\n", "",
     "***** test.r3d line {H}: STRING S has no French text\n"},
    {"string with German only", "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tHallo\n", "",
     "***** test.r3d line {H}: STRING S has no English text\n"
     "***** test.r3d line {H}: STRING S has no Spanish text\n"
     "***** test.r3d line {H}: STRING S has no French text\n"},
    {"character without a glyph",
     "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tHallo\nTEXT\tEN\tHi\x01\nTEXT\tES\tHola\nTEXT\tFR\tSalut\n", "",
     "***** test.r3d line {H}: the English text of S has a character that font F has no glyph for: byte 1\n"},
    {"character without a glyph in French only",
     "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tHallo\nTEXT\tEN\tHi\nTEXT\tES\tHola\nTEXT\tFR\tSalut\x02\n", "",
     "***** test.r3d line {H}: the French text of S has a character that font F has no glyph for: byte 2\n"},
    {"text in UTF-8",
     "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tM\xc3\xa4rz\nTEXT\tEN\tMarch\nTEXT\tES\tMarzo\nTEXT\tFR\tMars\n", "",
     "***** test.r3d line {H}: the German text of S is written in UTF-8; the files are ISO-8859-1\n"},
    {"Spanish text in UTF-8",
     "NAME\tSTRING\tS\nREF\tF\nTEXT\tDE\tJa\nTEXT\tEN\tYes\nTEXT\tES\ts\xc3\xad\nTEXT\tFR\tOui\n", "",
     "***** test.r3d line {H}: the Spanish text of S is written in UTF-8; the files are ISO-8859-1\n"},
    {"string without a font", "NAME\tSTRING\tS\nTEXT\tDE\tA\nTEXT\tEN\tB\n", "",
     "***** test.r3d line {H}: STRING S has no font (a REF to a FONT)\n"},
    {"image rectangle outside its picture", "NAME\tIMAGE\tI2\nREF\tT\nIRECT\t1\t4\t0\t12\t4\n", "",
     "***** test.r3d line {H}: rectangle 1 of IMAGE I2 (4 0 12 4) lies outside its picture T (8 x 4)\n"},
    {"string with two fonts", "NAME\tSTRING\tS\nREF\tF\nREF\tF\nTEXT\tDE\tA\nTEXT\tEN\tB\nTEXT\tES\tC\nTEXT\tFR\tD\n",
     "", "***** test.r3d line {H}: STRING S refers to 2 FONT resources; only the last one is used\n"},
    {"reference a resource makes no use of", "NAME\tBUTTON\tX\nREF\tB\nREF\tF\n", "",
     "***** test.r3d line {H}: BUTTON X refers to F, a FONT, which it makes no use of\n"},
    {"image without a picture", "NAME\tIMAGE\tI2\nIRECT\t0\t0\t0\t4\t4\n", "",
     "***** test.r3d line {H}: IMAGE I2 has no picture (a REF to a TABL)\n"},
    {"tooltip naming a font", "NAME\tKNOT\tK\nTOOLTIPP\tF\n", "",
     "***** test.r3d line {H}: the tooltip of K refers to F, a FONT, which it makes no use of\n"},
    {"rectangle measured from the window at load time", "NAME\tBOX\tB3\nFRECT\t-20\t-20\t0\t0\tRIGHT_BOTTOM\n", "",
     "***** test.r3d line {H1}: anchor RIGHT_BOTTOM moves the rectangle once, by the window size at load time\n"},
    {"picture that does not load", "NAME\tTABL\tT2\nFILES\tpic.tga\tA_missing.tga\n", "",
     "***** {D}A_missing.tga: cannot open the file\n***** test.r3d line {H}: the picture of TABL T2 did not load\n"},
    // Layout at the three window sizes.
    {"button outside the window at one size", "NAME\tBUTTON\tFar\nREF\tB\n", "CHILD\tFar\t790\t300\tLEFT_TOP\n",
     "***** test.r3d line {H}: at 800x600 (German, Mercury): BUTTON Far (790, 300, 20 x 20) lies outside the "
     "window\n"},
    {"button outside its panel",
     "NAME\tBOX\tPanel\nFRECT\t0\t0\t50\t50\tLEFT_TOP\nCHILD\tInPanel\t40\t0\tLEFT_"
     "TOP\nNAME\tBUTTON\tInPanel\nREF\tB\n",
     "CHILD\tPanel\t300\t300\tLEFT_TOP\n",
     "***** test.r3d line {H3}: at 800x600 (German, Mercury): BUTTON InPanel (340, 300, 20 x 20) lies outside its "
     "panel Panel (300, 300, 50 x 50)\n"
     "***** test.r3d line {H3}: at 1024x768 (German, Mercury): BUTTON InPanel (340, 300, 20 x 20) lies outside its "
     "panel Panel (300, 300, 50 x 50)\n"
     "***** test.r3d line {H3}: at 1920x1080 (German, Mercury): BUTTON InPanel (340, 300, 20 x 20) lies outside its "
     "panel Panel (300, 300, 50 x 50)\n"},
};

} // namespace

TEST_F(ResourceCheck, CleanFileGivesNoOutputAndStatusZero)
{
    const CBaseFile base;
    const CCheckRun run = Check(base.head + base.root);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 0);
}

TEST_F(ResourceCheck, EachFaultGivesItsReportAndStatusOne)
{
    fs::create_directory(dir.File("nometrics"));
    for (const char* file : {"sans12.tga", "A_sans12.tga"})
        fs::copy_file(RuntimePath("Resource/fonts/") + file, dir.File(std::string("nometrics/") + file));
    const CBaseFile base;
    for (const CFaultCase& c : kFaults)
    {
        SCOPED_TRACE(c.what);
        const std::string head = base.head + c.head;
        const int h = Lines(base.head) + 1;
        const int r = Lines(head + base.root) + 1;
        const CCheckRun run = Check(head + base.root + c.root);
        EXPECT_EQ(run.out, Expand(c.expected, h, r, dir.Path()));
        EXPECT_EQ(run.status, 1);
    }
}

TEST_F(ResourceCheck, NamesTheViewerLooksUp)
{
    // Missing, of another type, not linked below the root, shown at start.
    const CBaseFile without("QuitButton");
    CCheckRun run = Check(without.head + without.root);
    EXPECT_EQ(run.out, "***** test.r3d: no NAME line defines QuitButton, a BUTTON the viewer looks up\n");
    EXPECT_EQ(run.status, 1);

    // Each case changes one line of a clean file; the report names the line that
    // defines the resource.
    struct CNameCase
    {
        const char* from;
        const char* to;
        const char* definedBy;
        const char* report;
    };
    const CNameCase cases[] = {
        {"NAME\tBUTTON\tOkButton\nREF\tB\n", "NAME\tKNOT\tOkButton\n", "NAME\tBUTTON\tOkButton",
         "OkButton is a KNOT, the viewer needs a BUTTON"},
        {"CHILD\tQuitButton\t", "CHILD\tOkButton\t", "NAME\tBUTTON\tQuitButton",
         "QuitButton is not linked below the root: the viewer cannot find it"},
        {"CHILD\tAppInfoBox\nSTATUS\tINACTIVE\n", "CHILD\tAppInfoBox\n", "NAME\tKNOT\tAppInfoBox",
         "AppInfoBox is shown at start: the viewer shows it by name"},
    };
    const CBaseFile base;
    for (const CNameCase& c : cases)
    {
        std::string text = base.head + base.root;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        run = Check(text);
        EXPECT_EQ(run.out, "***** test.r3d line " + std::to_string(base.LineOf(c.definedBy)) + ": " + c.report + "\n");
        EXPECT_EQ(run.status, 1) << c.report;
    }
}

TEST_F(ResourceCheck, AnchorWithNothingPlacedBeforeIsReportedAndTheCheckGoesOn)
{
    // The viewer ends at its first layout; the checker reports it, checks the names
    // (all there) and leaves out the layout of a tree it cannot lay out.
    const CBaseFile base;
    const std::string root =
        "NAME\tROOT\tRoot\nCHILD\tB\t0\t0\tRIGHT_OBJECT\n" + base.root.substr(base.root.find('\n') + 1);
    const CCheckRun run = Check(base.head + root);
    EXPECT_EQ(run.out, "****** LastObject=NULL in CG3DResChild::CalcAlignPosition\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(ResourceCheck, LayoutIsCheckedAlsoAfterALineTheViewerIgnores)
{
    const CBaseFile base;
    const CCheckRun run =
        Check(base.head + "VOID\tx\nNAME\tBUTTON\tFar\nREF\tB\n" + base.root + "CHILD\tFar\t790\t300\tLEFT_TOP\n");
    const int h = Lines(base.head) + 1;
    EXPECT_EQ(run.out, "***** test.r3d line " + std::to_string(h) + ": VOID lines are ignored\n***** test.r3d line " +
                           std::to_string(h + 1) +
                           ": at 800x600 (German, Mercury): BUTTON Far (790, 300, 20 x 20) lies outside the window\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(ResourceCheck, FileWithoutRootIsReported)
{
    const CCheckRun run = Check("NAME\tKNOT\tK\n");
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
              "***** test.r3d: no ROOT line: the viewer shows no interface\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(ResourceCheck, FileNoIncludeReadsIsReported)
{
    dir.Write("other.r3d", "NAME\tKNOT\tOther\n");
    const CBaseFile base;
    const CCheckRun run = Check(base.head + base.root);
    EXPECT_EQ(run.out, "***** other.r3d: no $INCLUDE reads this file\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(ResourceCheck, ButtonsOverEachOtherAreReportedOncePerSize)
{
    const CBaseFile base;
    const CCheckRun run =
        Check(base.head + "NAME\tBUTTON\tOver\nREF\tB\n" + base.root + "CHILD\tOver\t10\t10\tLEFT_TOP\n", {{800, 600}});
    EXPECT_EQ(run.out, "***** test.r3d line " + std::to_string(base.LineOf("NAME\tBUTTON\tRotationBt")) +
                           ": at 800x600 (German, Mercury): BUTTON RotationBt (0, 0, 20 x 20) lies over BUTTON Over "
                           "(10, 10, 20 x 20)\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(ResourceCheck, ThreeIndependentFaultsGiveThreeReportsInOneRun)
{
    const CBaseFile base;
    const std::string faults = "FOO\tbar\nBTPROP\tBLINK\nNAME\tKNOT\tK\nCHILD\tMissing\n";
    const int first = Lines(base.head + base.root) + 1;
    const CCheckRun run = Check(base.head + base.root + faults);
    EXPECT_EQ(run.out, "***** unknown keyword: FOO in file test.r3d\n in line " + std::to_string(first) +
                           "\n***** not defined: BLINK in file test.r3d\n in line " + std::to_string(first + 1) +
                           "\n***** reference not found: from: K to: Missing\n");
    EXPECT_EQ(run.status, 1);
}

// The layout is checked in every language: a label too long for its button in one
// language only is reported with that language, and only once.
TEST_F(ResourceCheck, TextTooLongForItsButtonInOneLanguageIsReportedInThatLanguage)
{
    const struct
    {
        const char* word;
        const char* language;
    } cases[] = {{"DE", "German"}, {"EN", "English"}, {"ES", "Spanish"}, {"FR", "French"}};
    const CBaseFile base;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        std::string label = "NAME\tSTRING\tL\nREF\tF\n";
        for (const char* word : {"DE", "EN", "ES", "FR"})
            label += std::string("TEXT\t") + word + "\t" +
                     (word == std::string(c.word) ? "far too long a text" : "ok") + "\n";
        const std::string head = base.head + "NAME\tBUTTON\tX\nREF\tB\nCHILD\tL\t0\t0\tCENTER_CENTER\n" + label;
        const CCheckRun run = Check(head + base.root + "CHILD\tX\t300\t300\tLEFT_TOP\n", {{800, 600}});
        const std::string start = "***** test.r3d line " + std::to_string(Lines(base.head) + 4) + ": at 800x600 (" +
                                  c.language + ", Mercury): STRING L (";
        const std::string end = ") lies outside its button X (300, 300, 20 x 20)\n";
        EXPECT_EQ(run.out.substr(0, start.size()), start) << run.out;
        ASSERT_GE(run.out.size(), end.size());
        EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end) << run.out;
        EXPECT_EQ(Lines(run.out), 1) << run.out;
        EXPECT_EQ(run.status, 1);
    }
}

// The names the viewer writes itself (body titles, moon labels) are drawn with the
// font of their string: each of their characters needs a glyph there, in every
// language. A font without "é" cannot draw the French "Vénus".
TEST_F(ResourceCheck, NameTheViewerWritesWithoutAGlyphIsReported)
{
    fs::create_directory(dir.File("thin"));
    for (const char* file : {"sans12.tga", "A_sans12.tga", "R_sans12.bin"})
        fs::copy_file(RuntimePath("Resource/fonts/") + file, dir.File(std::string("thin/") + file));
    std::ifstream in(dir.File("thin/R_sans12.bin"), std::ios::binary);
    std::string metrics((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(metrics.size(), 256u * 16u);
    metrics.replace(0xE9 * 16, 16, std::string(16, '\0')); // no glyph for é
    dir.Write("thin/R_sans12.bin", metrics);

    const CBaseFile base;
    std::string text = base.head + base.root;
    const std::string from = "NAME\tSTRING\tPlanetNameStr\nREF\tF\n";
    text.replace(text.find(from), from.size(),
                 "NAME\tFONT\tG\nFILES\tthin\tsans12\n" + from.substr(0, from.size() - 2) + "G\n");
    const CCheckRun run = Check(text, {{800, 600}});
    EXPECT_EQ(run.out, "***** test.r3d line " + std::to_string(base.LineOf("NAME\tSTRING\tPlanetNameStr") + 2) +
                           ": the French name V\xE9nus that the viewer writes with PlanetNameStr has a character that "
                           "font G has no glyph for: byte 233\n");
    EXPECT_EQ(run.status, 1);
}

// The time bar shows the moment with its zone's abbreviation, which the time zone database
// makes five characters long for zones without a name of their own ("+0545" Asia/Kathmandu):
// a bar wide enough for "CEST" but not for "+1245" is reported in date time.
TEST_F(ResourceCheck, TimeBarTooNarrowForAFiveCharacterZoneIsReported)
{
    const CBaseFile base;
    std::string text = base.head + base.root;
    const auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    // The moment moves from its row of the root into the bar (a knot takes its place there).
    const std::string moment = "NAME\tSTRING\tZeitMoment\nREF\tF\n";
    replace("CHILD\tZeitMoment\t", "CHILD\tKeinMoment\t");
    replace(moment, moment + "NAME\tKNOT\tKeinMoment\n");
    replace("NAME\tKNOT\tZeitleiste\n", "NAME\tFRAME\tZeitleiste\nFRECT\t0\t0\t40\t20\tLEFT_TOP\n"
                                        "CHILD\tZeitMoment\t0\t0\tLEFT_TOP\n");
    replace("CHILD\tZeitleiste\n", "CHILD\tZeitleiste\t300\t300\tLEFT_TOP\n");
    const std::string pattern = "NAME\tSTRING\tZeitMuster\nREF\tF\n";
    std::string zoneOnly;
    for (const char* language : {"DE", "EN", "ES", "FR"})
        zoneOnly += std::string("TEXT\t") + language + "\t{zone}\n";
    replace(pattern + "TEXT\tDE\tw|x\nTEXT\tEN\tw|x\nTEXT\tES\tw|x\nTEXT\tFR\tw|x\n", pattern + zoneOnly);
    const CCheckRun run = Check(text, {{800, 600}});
    EXPECT_EQ(run.out, "***** test.r3d line " + std::to_string(Lines(text.substr(0, text.find(moment))) + 1) +
                           ": at 800x600 (German, Earth, date time): STRING ZeitMoment (300, 300, 42 x 15) lies "
                           "outside its panel Zeitleiste (300, 300, 40 x 20)\n");
    EXPECT_EQ(run.status, 1);
}

// ---- Interface scales ----

// The clean interface, with its fonts and pictures made for every scale, passes at
// every scale of every size.
TEST_F(ResourceCheck, CleanFilePassesAtEveryScale)
{
    const CBaseFile base;
    const CCheckRun run = Check(base.head + base.root, {{1920, 1080}, {3840, 2160}}, true);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 0);
}

// A layout that fits the window at scale 1 but not in the 960 x 540 logical pixels
// that 1920 x 1080 leaves at scale 2 is reported for that scale alone.
TEST_F(ResourceCheck, LayoutFaultAtOneScaleNamesTheScale)
{
    const CBaseFile base;
    const CCheckRun run =
        Check(base.head + "NAME\tBUTTON\tLow\nREF\tB\n" + base.root + "CHILD\tLow\t300\t560\tLEFT_TOP\n",
              {{1920, 1080}}, true);
    EXPECT_EQ(run.out, "***** test.r3d line " + std::to_string(Lines(base.head) + 1) +
                           ": at 1920x1080 at scale 2 (960x540 logical pixels) (German, Mercury): BUTTON Low (300, "
                           "560, 20 x 20) lies outside the window\n");
    EXPECT_EQ(run.status, 1);
}

// A picture whose file for a scale is missing or not the scale times its size, and a
// font whose glyphs for a scale are not the scale times as wide, are reported.
TEST_F(ResourceCheck, FilesForAScaleThatAreMissingOrDisagreeWithOneXAreReported)
{
    fs::remove(dir.File("pic@3x.tga"));
    dir.Write("pic@2x.tga", Tga(20, 8, 24, 200));
    fs::create_directory(dir.File("flat"));
    const std::string fonts = RuntimePath("Resource/fonts/");
    for (const std::string scale : {"", "@1.5x", "@2x", "@2.5x", "@3x"})
        for (const std::string part : {"sans12", "A_sans12"})
            fs::copy_file(fonts + part + scale + ".tga", dir.File("flat/" + part + scale + ".tga"));
    for (const std::string scale : {"", "@1.5x", "@2.5x", "@3x"})
        fs::copy_file(fonts + "R_sans12" + scale + ".bin", dir.File("flat/R_sans12" + scale + ".bin"));
    // The 1x metrics given as those of scale 2: every glyph half as wide as it should be.
    fs::copy_file(fonts + "R_sans12.bin", dir.File("flat/R_sans12@2x.bin"));

    CBaseFile base;
    base.head.replace(base.head.find("FILES\tfonts\tsans12"), 18, "FILES\tflat\tsans12");
    const CCheckRun run = Check(base.head + base.root, {{800, 600}}, true);
    const std::string font =
        "***** test.r3d line " + std::to_string(base.LineOf("NAME\tFONT\tF")) + ": FONT F at scale 2: ";
    const std::string tabl = "***** test.r3d line " + std::to_string(base.LineOf("NAME\tTABL\tT")) + ": TABL T";
    EXPECT_NE(run.out.find(font + "its line height differs from the 1x font's by more than a pixel\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(tabl + ": " + dir.File("pic@2x.tga") + " is 20x8, not 2 times 8x4\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(tabl + " has no file " + dir.File("pic@3x.tga") +
                           " for scale 3: the viewer draws the 1x picture magnified\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.status, 1);
}

// Files made for one scale that agree with 1x in size and measure, yet do not load as
// that scale's interface needs: a file that is clean at scale 1 and whose faults only
// the checker's load at scale 2 meets, which reports what the viewer would, naming the
// window size and scale.
TEST_F(ResourceCheck, LoadFaultAtOneScaleOnlyIsReportedWithTheScale)
{
    // A font whose glyph images for scale 2 are its 1x ones, half the size its
    // metrics for scale 2 need.
    const std::string fonts = RuntimePath("Resource/fonts/");
    fs::create_directory(dir.File("coarse"));
    for (const std::string scale : {"", "@1.5x", "@2x", "@2.5x", "@3x"})
    {
        for (const std::string image : {"sans12", "A_sans12"})
            fs::copy_file(fonts + image + (scale == "@2x" ? "" : scale) + ".tga",
                          dir.File("coarse/" + image + scale + ".tga"));
        fs::copy_file(fonts + "R_sans12" + scale + ".bin", dir.File("coarse/R_sans12" + scale + ".bin"));
    }
    const std::string picture2x = Tga(16, 8, 24, 200);
    const struct
    {
        const char* what;
        std::string picture2x; // the file pic@2x.tga
        const char* fontFolder;
        const char* reported; // the start of the one report, {D} the folder
    } cases[] = {
        {"picture for scale 2 that ends inside its pixels", picture2x.substr(0, 40), "fonts",
         "{D}pic@2x.tga: truncated: the pixel data ends before the image is complete"},
        {"font whose glyph images for scale 2 are those of 1x", picture2x, "coarse", "{D}coarse/R_sans12@2x.bin: "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        dir.Write("pic@2x.tga", c.picture2x);
        CBaseFile base;
        base.head.replace(base.head.find("FILES\tfonts\t"), 12, std::string("FILES\t") + c.fontFolder + "\t");
        const std::string text = base.head + base.root;
        EXPECT_EQ(Check(text, {{1920, 1080}}).out, "") << "clean at scale 1";
        const CCheckRun run = Check(text, {{1920, 1080}}, true);
        const std::string start =
            "***** test.r3d: at 1920x1080 at scale 2 (960x540 logical pixels) the viewer reports: " +
            Expand(c.reported, 0, 0, dir.Path());
        EXPECT_EQ(run.out.substr(0, start.size()), start) << run.out;
        EXPECT_EQ(Lines(run.out), 1) << run.out;
        EXPECT_EQ(run.status, 1);
    }
}

// A file missing for a scale is reported once, in the checker's words: the load at
// that scale, which notes it too, does not repeat it.
TEST_F(ResourceCheck, FileMissingForAScaleIsReportedOnce)
{
    fs::remove(dir.File("A_pic@2x.tga"));
    const CBaseFile base;
    const CCheckRun run = Check(base.head + base.root, {{1920, 1080}, {3840, 2160}}, true);
    EXPECT_EQ(run.out, "***** test.r3d line " + std::to_string(base.LineOf("NAME\tTABL\tT")) + ": TABL T has no file " +
                           dir.File("A_pic@2x.tga") + " for scale 2: the viewer draws the 1x picture magnified\n");
    EXPECT_EQ(run.status, 1);
}
