// Resource files turned into an interface tree: the grammar of every keyword, the
// objects each line acts on, binding by name, and the report of every fault (code,
// text, file and line). No GL context: the files load no textures or fonts.

#include "g3d/ErrorMessage.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceFrame.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceKnot.h"
#include "g3d/resources/G3DResourceLine.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTableau.h"
#include "g3d/resources/G3DResourceTextfield.h"
#include "g3d/resources/G3DResourceTooltipp.h"
#include "base/ExitStatus.h"

#include "ScreenGlobals.h"
#include "common/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The result ends in a slash, so a caller can append a bare file name, and the example test can
// compare it directly with the directory the list stored. Without the environment variable the
// path is relative, so the tests must then be started from the folder that holds tests/data.
std::string DataDir()
{
    const char* dir = std::getenv("DIEASTRULEN_TEST_DATA");
    return std::string(dir != nullptr ? dir : "tests/data") + "/g3d/ui/";
}

// A file that does not load, and the fault it reports.
struct CFaultCase
{
    const char* what;
    const char* file;
    int code;
    const char* text;
    // The -1 default lets a table leave the line out. Such a case still has its file name checked;
    // only the line number goes unchecked.
    int line = -1; // 0: a binding fault, reported without file and line; -1: not looked at
};

// A resource list that loads resource files written from text into the test's
// own scratch folder; the folder goes with the fixture.
class Loader : public testing::Test
{
protected:
    // Members are built in order of declaration and destroyed in reverse, so the globals exist
    // before the list and outlive it. The window size matters to the tests: rectangles anchored at
    // RIGHT_BOTTOM are measured from 1024 x 768.
    CScreenGlobals globals{1024, 768};
    CG3DResourceList list;
    testfiles::ScratchDir scratch;

    // Loads text as the file case.r3d; fails the test on a fault.
    void Load(const std::string& text)
    {
        CErrorMessage error(0, "");
        // A failing ASSERT only leaves this helper, not the test that called it, so the test runs
        // on with whatever the list holds. The formatted fault in the message is then the first
        // thing to read.
        ASSERT_TRUE(list.TryLoad(scratch.Write("case.r3d", text), error)) << error.Format();
    }

    // The fault of loading text as case.r3d.
    CErrorMessage Fault(const std::string& text)
    {
        // The starting text "none" matches no expected fault, so a load that fails without filling
        // in the error still shows up. The check below is an EXPECT because ASSERT cannot be used
        // in a function that returns a value.
        CErrorMessage error(0, "none");
        EXPECT_FALSE(list.TryLoad(scratch.Write("case.r3d", text), error));
        return error;
    }

    // Loads each case's file and checks the fault it reports.
    template<std::size_t N> void ExpectFaults(const CFaultCase (&cases)[N])
    {
        // N is deduced from the array, so a table can grow without a count being kept. The cases
        // run one after another on the same list, and colours outlive a load: a case about an
        // unknown colour needs a name that no case defines, such as Rot.
        for (const CFaultCase& c : cases)
        {
            // Adds the case's description to the failure messages below, which would otherwise all
            // point at the same lines of this loop.
            SCOPED_TRACE(c.what);
            const CErrorMessage error = Fault(c.file);
            EXPECT_EQ(error.code, c.code);
            EXPECT_EQ(error.text, c.text);
            if (c.line >= 0)
            {
                EXPECT_EQ(error.line, c.line);
            }
            EXPECT_EQ(error.file, c.line != 0 ? "case.r3d" : "");
        }
    }

    // The cast is not checked at run time, so T must fit the type word the name was given in the
    // file. A wrong T compiles and makes later member reads undefined.
    template<class T> T* Find(const std::string& name) { return static_cast<T*>(list.FindResource(nullptr, name, 0)); }
};

// Links of r in order.
std::vector<CG3DResChild*> Links(CG3DResource* r)
{
    std::vector<CG3DResChild*> links;
    for (CG3DResChild& link : r->children)
        links.push_back(&link);
    return links;
}

// The codes fall into groups: 1 unknown keyword, 2 unknown type, anchor or stretch word, 3 missing
// target or a word or index not accepted there, 4 name that cannot be bound, 5 wrong token count,
// 6 unsupported language, 7 unknown colour, 8 name already taken.
TEST_F(Loader, ReportsEveryFaultWithCodeTextFileAndLine)
{
    const CFaultCase cases[] = {
        {"unknown keyword", "VOID\nFOO\tx\n", 1, "FOO", 2},
        {"empty keyword of a line starting with a TAB", "\tNAME\n", 1, "", 1},
        {"keywords are case-sensitive", "name\tKNOT\tA\n", 1, "name", 1},
        {"NAME with 2 tokens", "NAME\tBUTTON\n", 5, "expected 3, got 2", 1},
        {"CHILD with 4 tokens", "NAME\tKNOT\tA\nCHILD\tB\t1\t2\n", 5, "expected 5, got 4", 2},
        {"a name given twice", "NAME\tKNOT\tA\nNAME\tBOX\tA\n", 8, "A", 2},
        {"a NAME taking the tooltip name", "NAME\tSTRING\tS\nNAME\tKNOT\tK\nTOOLTIPP\tS\nNAME\tKNOT\t_TT_\n", 8, "_TT_",
         4},
        {"unknown type word", "NAME\tWINDOW\tW\n", 2, "WINDOW", 1},
        {"type words are case-sensitive", "NAME\tbutton\tB\n", 2, "button", 1},
        {"unknown anchor word", "NAME\tKNOT\tA\nCHILD\tB\t0\t0\tMIDDLE\n", 2, "MIDDLE", 2},
        {"unknown stretch word", "NAME\tKNOT\tA\nCHILD\tB\nSTRETCH\tSTRETCH_Z\n", 2, "STRETCH_Z", 3},
        {"GROUPPARENT naming a later resource", "NAME\tKNOT\tK\nGROUPPARENT\tD\nNAME\tDIALOG\tD\n", 4, "from: K to: D",
         0},
        {"CHILD naming no resource", "NAME\tROOT\tR\nCHILD\tNowhere\n", 4, "from: R to: Nowhere", 0},
        {"REF naming no resource", "NAME\tSTRING\tS\nREF\tNoFont\n", 4, "from: S to: NoFont", 0},
        {"a name with a trailing blank is another name", "NAME\tKNOT\tPanel \nNAME\tROOT\tR\nCHILD\tPanel\n", 4,
         "from: R to: Panel", 0},
        {"TEXT after a TEXTFIELD although a STRING came before", "NAME\tSTRING\tS\nNAME\tTEXTFIELD\tT\nTEXT\tDE\tx\n",
         3, "STRING", 3},
        {"TEXT before any STRING, language not looked at", "NAME\tKNOT\tK\nTEXT\tXX\tx\n", 3, "STRING", 2},
        {"TEXT in an unsupported language", "NAME\tSTRING\tS\nTEXT\tIT\tciao\n", 6, "IT", 2},
        {"IRECT before any IMAGE", "NAME\tKNOT\tK\nIRECT\t0\t0\t0\t1\t1\n", 3, "IMAGE", 2},
        {"COLORREF STRCOLOR with a fourth token", "COLOR\tW\t1\t1\t1\t1\nNAME\tSTRING\tS\nCOLORREF\tSTRCOLOR\tW\t0\n",
         5, "expected 3, got 4", 3},
        {"COLORREF with an unknown target word", "COLOR\tW\t1\t1\t1\t1\nNAME\tBOX\tB\nCOLORREF\tFILLCOLOR\tW\t0\n", 3,
         "FILLCOLOR", 3},
        {"COLORREF with an unknown target word and 3 tokens",
         "COLOR\tW\t1\t1\t1\t1\nNAME\tBOX\tB\nCOLORREF\tFILLCOLOR\tW\n", 5, "expected 4, got 3", 3},
        {"COLORREF naming no colour", "NAME\tBOX\tB\nCOLORREF\tBOXCOLOR\tRot\t0\n", 7, "Rot", 2},
        {"STATUS with a word not in the list", "NAME\tKNOT\tA\nCHILD\tB\nSTATUS\tREKURSIV\tHIDDEN\n", 3, "HIDDEN", 3},
        {"BTPROP with a word not in the list", "NAME\tBUTTON\tB\nBTPROP\tTEXTROLL\tBOLD\n", 3, "BOLD", 2},
        {"TOOLTIPPTIME without its delay", "TOOLTIPPTIME\n", 5, "expected 2, got 1", 1},
        {"TPARAMS with 4 tokens", "NAME\tTEXTFIELD\tT\nTPARAMS\t1\t2\t3\n", 5, "expected 5, got 4", 2},
        {"FRAMEREF with 5 tokens", "NAME\tKNOT\tA\nFRAMEREF\tB\t0\t0\tLEFT_TOP\n", 5, "expected 6, got 5", 2},
        {"GROUP with 3 tokens", "NAME\tKNOT\tA\nGROUP\t1\t2\n", 5, "expected 2, got 3", 2},
        {"LINE with 5 tokens", "NAME\tKNOT\tA\nLINE\tffffffff\t0\t0\t1\n", 5, "expected 6, got 5", 2},
    };
    ExpectFaults(cases);
}

// Lines that would act on an object that does not exist, read past their tokens, or
// write outside a three-element table are refused as faults.
TEST_F(Loader, RefusesLinesWithoutTheirTargetOrWithIndexesOutOfRange)
{
    // For a missing target the text is the keyword that should have come first: NAME for a
    // resource, CHILD for a link, and KNOT where either a knot or a button would do. Indexes must
    // lie in 0 to 2, so 3 and -1 mark both sides of the range. No case gives a line, so only code,
    // text and file are compared.
    const CFaultCase cases[] = {
        {"CHILD before any NAME", "CHILD\tA\n", 3, "NAME"},
        {"REF before any NAME", "REF\tA\n", 3, "NAME"},
        {"LINE before any NAME", "LINE\tffffffff\t0\t0\t1\t1\n", 3, "NAME"},
        {"TOOLTIPP before any NAME", "TOOLTIPP\tA\n", 3, "NAME"},
        {"STATUS before any link", "NAME\tKNOT\tA\nSTATUS\tINACTIVE\n", 3, "CHILD"},
        {"SCALE before any link", "NAME\tKNOT\tA\nSCALE\t2\t2\n", 3, "CHILD"},
        {"STRETCH before any link", "NAME\tKNOT\tA\nSTRETCH\tSTRETCH_X\n", 3, "CHILD"},
        {"OPOS without an option button", "NAME\tBUTTON\tB\nOPOS\t1\t1\t1\t1\n", 3, "OBUTTON"},
        {"GROUP without a knot or button", "NAME\tBOX\tB\nGROUP\t1\n", 3, "KNOT"},
        {"GROUPPARENT without a knot or button", "NAME\tBOX\tB\nGROUPPARENT\tB\n", 3, "KNOT"},
        {"BTPROP without a button", "NAME\tKNOT\tK\nBTPROP\tNOACTIVE\n", 3, "BUTTON"},
        {"CONTENT without a button", "NAME\tKNOT\tK\nCONTENT\tS\n", 3, "BUTTON"},
        {"SLIDERLIMIT without a slider", "NAME\tBUTTON\tB\nSLIDERLIMIT\tVERTICAL\t0\t9\n", 3, "SLIDER"},
        {"BOXCOLOR without a box", "COLOR\tW\t1\t1\t1\t1\nNAME\tKNOT\tK\nCOLORREF\tBOXCOLOR\tW\t0\n", 3, "BOX"},
        {"IRECT index 3", "NAME\tIMAGE\tI\nIRECT\t3\t0\t0\t1\t1\n", 3, "IRECT index 3"},
        {"IRECT index -1", "NAME\tIMAGE\tI\nIRECT\t-1\t0\t0\t1\t1\n", 3, "IRECT index -1"},
        {"FRAMECOLOR slot 3", "COLOR\tW\t1\t1\t1\t1\nNAME\tBOX\tB\nCOLORREF\tFRAMECOLOR\tW\t3\n", 3,
         "COLORREF index 3"},
        {"IRECT with 4 tokens", "NAME\tIMAGE\tI\nIRECT\t0\t0\t0\n", 5, "expected 6, got 4"},
        {"OPOS with 3 tokens", "NAME\tOBUTTON\tO\nOPOS\t1\t1\n", 5, "expected 5, got 3"},
        {"SLIDERLIMIT with 3 tokens", "NAME\tSLIDER\tS\nSLIDERLIMIT\tVERTICAL\t0\n", 5, "expected 4, got 3"},
        {"TEXT without its text", "NAME\tSTRING\tS\nTEXT\tDE\n", 5, "expected 3, got 2"},
        {"COLORREF alone", "COLORREF\n", 5, "expected 4, got 1"},
        {"SCALE with one factor", "NAME\tKNOT\tA\nCHILD\tB\nSCALE\t2\n", 5, "expected 3, got 2"},
        {"FILES of a font without its name", "NAME\tFONT\tF\nFILES\tfonts\n", 5, "expected 3, got 2"},
        {"REF without a name", "NAME\tKNOT\tA\nREF\n", 5, "expected 2, got 1"},
    };
    ExpectFaults(cases);
}

// Every tree pass recurses through the links, so a resource that links itself would
// never end a pass.
TEST_F(Loader, RefusesLinksThatCloseACycle)
{
    // The first file closes the cycle in one step, A to A, the second in two, A to B to A. Both
    // also link A below the root, so a pass starting at the root would enter the cycle.
    const char* files[] = {
        "NAME\tKNOT\tA\nCHILD\tA\nNAME\tROOT\tR\nCHILD\tA\n",
        "NAME\tKNOT\tA\nCHILD\tB\nNAME\tKNOT\tB\nCHILD\tA\nNAME\tROOT\tR\nCHILD\tA\n",
    };
    for (const char* file : files)
    {
        const CErrorMessage error = Fault(file);
        // Code 0 is also the value Fault starts with, so this check alone would not prove that a
        // fault was written. The text check does, because the starting text is "none".
        EXPECT_EQ(error.code, 0);
        // Position 0 means the text begins with the phrase. The resource names behind it are left
        // open, so the test does not depend on which link of the cycle is reported.
        EXPECT_EQ(error.text.find("cyclic link from: "), 0u) << error.text;
    }
}

TEST_F(Loader, FaultInAnIncludedFileNamesThatFileAndItsOwnLine)
{
    scratch.Write("inner.r3d", "COLOR\tW\t1\t1\t1\t1\n# comment\nBOGUS\n");
    const CErrorMessage error = Fault("NAME\tKNOT\tK\n$INCLUDE\tinner.r3d\n");
    EXPECT_EQ(error.code, 1);
    EXPECT_EQ(error.text, "BOGUS");
    EXPECT_EQ(error.file, "inner.r3d");
    EXPECT_EQ(error.line, 3);
}

TEST_F(Loader, FaultEndsTheProgramWithTheFaultStatusAfterTheReport)
{
    const std::string file = scratch.Write("case.r3d", "NAME\tKNOT\tA\nFOO\n");
    // Unlike TryLoad, Load ends the process on a fault. EXPECT_EXIT runs it in a child process, so
    // the test program survives and can look at the exit status.
    EXPECT_EXIT(list.Load(file), testing::ExitedWithCode(exitstatus::kFault), "");
}

// The worked two-file example: an include of colours, strings, an image, a button
// with a tooltip, a box, a knot and the root.
TEST_F(Loader, BuildsAndBindsTheExampleTree)
{
    CErrorMessage error(0, "");
    ASSERT_TRUE(list.TryLoad(DataDir() + "example.r3d", error)) << error.Format();

    std::vector<std::string> names;
    for (CG3DResource* r : list.resources)
        names.push_back(r->name);
    // The list keeps the order in which the resources were created. _TT_ is the one made for the
    // tooltip, and it sits directly behind the button it belongs to.
    EXPECT_EQ(names, (std::vector<std::string>{"Font1", "Tab1", "InfoImage", "InfoTip", "AppInfoButton", "_TT_",
                                               "InfoBack", "InfoText", "AppInfoBox", "Root"}));
    ASSERT_EQ(list.colors.size(), 3u);
    EXPECT_EQ(list.colors[1].name, "Blau");
    EXPECT_FLOAT_EQ(list.colors[1].rgba[3], 0.7f);
    EXPECT_EQ(globals.tooltipDelay, 60);
    EXPECT_EQ(list.root, Find<CG3DResource>("Root"));
    // The path is split at its last slash: the bare name goes here and the directory, slash
    // included, into the other field. Later loads without a directory rely on the latter.
    EXPECT_EQ(list.fileName, "example.r3d");
    EXPECT_EQ(list.directory, DataDir());

    auto* button = Find<CG3DResourceButton>("AppInfoButton");
    ASSERT_EQ(button->children.size(), 1u);
    const CG3DResChild& tip = button->children.front();
    EXPECT_EQ(tip.name, "_TT_");
    // The link stores both a name and a pointer. A matching name alone would not show that binding
    // took place, so the pointer is compared with the listed resource.
    EXPECT_EQ(tip.child, Find<CG3DResource>("_TT_"));
    EXPECT_EQ(tip.status, CG3DResChild::BACKDRAW); // ACTIVE cleared: children of buttons start hidden
    EXPECT_EQ(button->image, Find<CG3DResourceImage>("InfoImage"));
    EXPECT_EQ(Find<CG3DResourceImage>("InfoImage")->tableau, Find<CG3DResourceTableau>("Tab1"));
    EXPECT_EQ(Find<CG3DResourceString>("InfoText")->font, Find<CG3DResourceFont>("Font1"));
    EXPECT_EQ(Find<CG3DResourceTooltipp>("_TT_")->text, Find<CG3DResourceString>("InfoTip"));

    auto* image = Find<CG3DResourceImage>("InfoImage");
    EXPECT_EQ(image->irect[2].x1, 64);
    EXPECT_EQ(image->irect[2].x2, 96);
    auto* back = Find<CG3DResourceBox>("InfoBack");
    EXPECT_EQ(back->frect.x2, 300);
    EXPECT_EQ(back->frect.y2, 120);
    EXPECT_EQ(back->colorIndex, 0);
    EXPECT_EQ(back->boxColor[0], list.colors[1].rgba);
    auto* text = Find<CG3DResourceString>("InfoText");
    EXPECT_EQ(text->text[LANGUAGE_ENGLISH], "Solar system");
    EXPECT_EQ(text->color, list.colors[0].rgba);
    EXPECT_EQ(text->strColor, list.colors[0].rgba);

    auto box = Links(Find<CG3DResource>("AppInfoBox"));
    ASSERT_EQ(box.size(), 2u); // the OkButton line is inside a block comment
    EXPECT_EQ(box[0]->align, CENTER_CENTER);
    EXPECT_EQ(box[0]->status, CG3DResChild::ACTIVE | CG3DResChild::REKURSIV);
    EXPECT_EQ(box[1]->opos.x, 10.0f);
    // Binding a link also sets the child's parent. A knot has no size of its own and takes its
    // parent's, so it depends on this pointer.
    EXPECT_EQ(box[1]->child->parent, Find<CG3DResource>("AppInfoBox"));

    auto root = Links(list.root);
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root[0]->align, RIGHT_BOTTOM);
    EXPECT_EQ(root[0]->opos.x, -40.0f);
    EXPECT_EQ(root[0]->status, CG3DResChild::ACTIVE | CG3DResChild::HITTEST);
    EXPECT_EQ(root[1]->status, 0u); // STATUS INACTIVE acted on the current link
}

TEST_F(Loader, LinesActOnTheObjectsTheyFollow)
{
    // The literals join into one file, and the remarks beside them are C++ comments that the
    // loader does not see. Order is the point here: each line acts on the latest object of the
    // kind it needs, not on the resource named last. The row from TYPE to VOID shows keywords that
    // are accepted with varying token counts and raise no fault.
    Load("COLOR\tW\t1\t1\t1\t1\n"
         "COLOR\tW\t0\t0\t0\t1\n" // a second W: lookups take the first, so it adds no entry
         "COLOR\tX\t1\t1\t1\n"    // 5 tokens: ignored
         "COLOR\tTT_FONT\t0.25\t0.5\t0.75\t1\n"
         "TPARAMS\t1\n" // no text field yet: ignored, count included
         "NAME\tBOX\tB\n"
         "FRECT\t-200\t-100\t0\t0\tRIGHT_BOTTOM\n" // measured from the window's corner
         "COLORREF\tFRAMECOLOR\tW\t2\n"
         "NAME\tSTRING\tS\n"
         "COLORREF\tSTRCOLOR\tW\n"
         "NAME\tKNOT\tK\n"
         "GROUP\t3\n"
         "CHILD\tB\t10.5\t-2\tVOID\n" // offsets are whole numbers
         "SCALE\t0.5\t2\n"
         "NAME\tKNOT\tL\n"
         "STATUS\tINACTIVE\tREKURSIV\tFRONTDRAW\n" // still K's link: L has none yet
         "STRETCH\tSTRETCH_XY\n"
         "FRAMEREF\tS\t1\t2\tRIGHT_TOP\tSTRETCH_Q\n" // unknown stretch word ignored here
         "FRAMEREF\tS\t0\t0\tLEFT_TOP\tSTRETCH_Y\n"
         "LINE\t00ff0080\t1\t2\t3\t4\n"
         "GROUPPARENT\tK\n"
         "TYPE\tany\tthing\nPOS\nPARENT\tx\nPBUTTON\nJOIN\t1\t2\nVOID\n"
         "NAME\tROOT\tR\n"
         "CHILD\tK\n"
         "CHILD\tL\n");
    auto* box = Find<CG3DResourceBox>("B");
    // The negative offsets count back from the corner: 1024 - 200 = 824 and 768 - 100 = 668. The
    // zeros for the second corner give 1024 and 768 themselves.
    EXPECT_EQ(box->frect.x1, 824);
    EXPECT_EQ(box->frect.y1, 668);
    EXPECT_EQ(box->frect.x2, 1024);
    EXPECT_EQ(box->frect.y2, 768);
    EXPECT_EQ(box->frameColor[2], list.colors[0].rgba);
    // The slot given in the COLORREF line, 2, is both the place the colour went to and the box's
    // current colour index.
    EXPECT_EQ(box->colorIndex, 2);
    // The two entries are W and TT_FONT. The second W and the short X line add none, while TT_FONT
    // takes an entry and also sets the tooltip font colour in the globals.
    ASSERT_EQ(list.colors.size(), 2u);
    EXPECT_EQ(list.colors[0].rgba[0], 1.0f);
    EXPECT_EQ(Find<CG3DResourceString>("S")->color, list.colors[0].rgba);
    EXPECT_EQ(globals.ttFontColor[1], 0.5f);

    auto* k = Find<CG3DResourceKnot>("K");
    EXPECT_EQ(k->group, 3);
    EXPECT_EQ(k->children.size(), 1u);
    const CG3DResChild& toBox = k->children.front();
    // The fraction of 10.5 is dropped for the offset, whereas the scale factor 0.5 from the SCALE
    // line is kept.
    EXPECT_EQ(toBox.opos.x, 10.0f);
    EXPECT_EQ(toBox.opos.y, -2.0f);
    EXPECT_EQ(toBox.opos.scaleX, 0.5f);
    // The anchor word VOID in the CHILD line is accepted and gives LEFT_TOP.
    EXPECT_EQ(toBox.align, LEFT_TOP);
    EXPECT_EQ(toBox.stretch, STRETCH_XY);
    // A link starts ACTIVE. The words of the STATUS line are applied one by one: INACTIVE clears
    // that bit, then REKURSIV and FRONTDRAW each add theirs.
    EXPECT_EQ(toBox.status, CG3DResChild::REKURSIV | CG3DResChild::FRONTDRAW);

    auto* l = Find<CG3DResourceKnot>("L");
    EXPECT_EQ(l->groupParent, k);
    EXPECT_EQ(l->flags, 0u); // GROUPPARENT cleared FIND_PARENT
    auto links = Links(l);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0]->align, RIGHT_TOP);
    // FRAMEREF tolerates the unknown word STRETCH_Q and leaves the link unstretched, while the
    // same kind of mistake in a STRETCH line is a fault with code 2.
    EXPECT_EQ(links[0]->stretch, STRETCH_NONE);
    EXPECT_EQ(links[1]->stretch, STRETCH_Y);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The rest of the name is generated and differs from line to line.
    EXPECT_EQ(links[2]->name.rfind("_LN_", 0), 0u);
    auto* line = static_cast<CG3DResourceLine*>(links[2]->child);
    EXPECT_EQ(line->name, links[2]->name);
    EXPECT_EQ(line->type, ERES_LINE);
    EXPECT_FLOAT_EQ(line->color[1], 1.0f);
    // The digits 00ff0080 are read in pairs: green ff is 255 / 255 = 1, and alpha 80 is 128 / 255,
    // about 0.5.
    EXPECT_FLOAT_EQ(line->color[3], 128.0f / 255.0f);
    EXPECT_EQ(line->to[1], 4.0f);
    for (CG3DResource* r : list.resources)
        EXPECT_NE(r, line); // line objects are not listed
}

TEST_F(Loader, GroupAndGroupParentActOnTheLastKnotOrButton)
{
    Load("NAME\tDIALOG\tD\n"
         "NAME\tKNOT\tK\nGROUP\t3\n"
         "NAME\tBUTTON\tB\nGROUP\t4\nGROUPPARENT\tD\nBTPROP\tNOTEXTROLL\tNOACTIVE\tTEXTROLL\n"
         "NAME\tSLIDER\tS\nSLIDERLIMIT\tVERTICAL\t-5\t50.9\nGROUP\t5\n"
         "NAME\tOBUTTON\tO\nOPOS\t1.5\t2\t0.5\t3\nBTPROP\tNOACTIVE\n"
         "NAME\tROOT\tR\n");
    EXPECT_EQ(Find<CG3DResourceKnot>("K")->group, 3);
    auto* b = Find<CG3DResourceButton>("B");
    // B first gets 4. The GROUP 5 line follows the slider, but the last knot or button is still B,
    // so it overwrites the 4. K keeps its 3 because B had taken over as target by then.
    EXPECT_EQ(b->group, 5); // a slider is no group target
    EXPECT_EQ(b->groupParent, Find<CG3DResource>("D"));
    // Of TEXTROLL | ROLLOVER | FIND_PARENT, GROUPPARENT cleared FIND_PARENT and NOTEXTROLL TEXTROLL.
    EXPECT_EQ(b->flags, CG3DGroup::ROLLOVER | CG3DGroup::NOACTIVE | CG3DGroup::TEXTROLL_GIVEN);
    auto* s = Find<CG3DResourceSlider>("S");
    EXPECT_EQ(s->vertical, 1);
    EXPECT_EQ(s->limitMin, -5.0f);
    // The limit 50.9 loses its fraction and becomes 50. OPOS, checked below, keeps fractions: 1.5
    // stays 1.5.
    EXPECT_EQ(s->limitMax, 50.0f);
    auto* o = Find<CG3DResourceOButton>("O");
    EXPECT_EQ(o->contentLink.opos.x, 1.5f);
    EXPECT_EQ(o->contentLink.opos.scaleY, 3.0f);
    EXPECT_NE(o->flags & CG3DGroup::NOACTIVE, 0u);
}

TEST_F(Loader, StringChildOfAButtonBecomesItsContentOverAContentLine)
{
    Load("NAME\tSTRING\tLabel\nNAME\tSTRING\tOther\n"
         "NAME\tBUTTON\tB\nCONTENT\tOther\nCHILD\tLabel\t2\t2\tLEFT_TOP\n"
         "NAME\tOBUTTON\tO\nCONTENT\tOther\n"
         "NAME\tTEXTFIELD\tT\nTPARAMS\t4\t5\t12\t30\n"
         "NAME\tROOT\tR\nCHILD\tB\nCHILD\tO\nCHILD\tT\n");
    auto* b = Find<CG3DResourceButton>("B");
    auto links = Links(b);
    ASSERT_EQ(links.size(), 2u);
    // The CONTENT line made the first link and the CHILD line the second. The later string link
    // wins, so the content is Label although Other was named by the CONTENT line.
    EXPECT_EQ(b->content, links[1]);
    EXPECT_EQ(links[0]->status & CG3DResChild::ACTIVE, 0u);
    // A CONTENT link to a string is bound like a CHILD one, so it is the content too.
    auto* o = Find<CG3DResourceOButton>("O");
    EXPECT_EQ(o->content, &o->children.front());
    auto* t = Find<CG3DResourceTextfield>("T");
    EXPECT_EQ(t->textX, 4.0f);
    EXPECT_EQ(t->maxLength, 12);
    EXPECT_EQ(t->blinkPeriod, 30);
    // The file has no STATUS line, so loading itself puts HITTEST on the links to the button, the
    // option button and the text field. The hit test follows only links with this flag; without it
    // they would not react to the mouse.
    for (CG3DResChild& link : list.root->children)
        EXPECT_EQ(link.status, CG3DResChild::ACTIVE | CG3DResChild::HITTEST) << link.name;
}

TEST_F(Loader, ReloadKeepsColoursAndTheEarlierRootAndCountsLinesOn)
{
    Load("COLOR\tW\t1\t1\t1\t1\nNAME\tKNOT\tK\nLINE\tffffffff\t0\t0\t1\t1\nNAME\tROOT\tR\nCHILD\tK\n");
    CG3DResourceRoot* first = list.root;
    const std::string firstLine = Find<CG3DResource>("K")->children.front().name;
    // This file has no ROOT line and gives W a different value, so it shows at once what a second
    // load replaces and what it keeps.
    const std::string second =
        scratch.Write("second.r3d", "COLOR\tW\t0\t0\t0\t0\nNAME\tKNOT\tK\nLINE\tffffffff\t0\t0\t1\t1\n");
    CErrorMessage error(0, "");
    ASSERT_TRUE(list.TryLoad(second, error));
    EXPECT_EQ(list.root, first);
    // The colour of the first load stays the one found; the table does not grow.
    ASSERT_EQ(list.colors.size(), 1u);
    EXPECT_EQ(list.colors[0].rgba[0], 1.0f);
    // Only the new K is listed, since each load starts a fresh resource list. The root pointer
    // checked above stays, although its resource is no longer in that list.
    EXPECT_EQ(list.resources.size(), 1u);
    // The number in the generated line name goes on counting across loads. If it restarted, both
    // knots would have a line of the same name.
    EXPECT_NE(Find<CG3DResource>("K")->children.front().name, firstLine);

    // A path without a directory reads from the directory of the earlier load.
    scratch.Write("third.r3d", "NAME\tKNOT\tZ\nNAME\tROOT\tR2\nCHILD\tZ\n");
    ASSERT_TRUE(list.TryLoad("third.r3d", error));
    EXPECT_EQ(list.root->name, "R2"); // two ROOT lines over time: the last one counts
}

TEST_F(Loader, MissingOrEmptyFileBuildsNothing)
{
    Load("NAME\tKNOT\tK\nNAME\tROOT\tR\nCHILD\tK\n");
    CG3DResourceRoot* root = list.root;
    CErrorMessage error(0, "");
    testing::internal::CaptureStdout();
    // A file that cannot be opened is no fault: the load prints a message, returns true and leaves
    // an empty list. Callers cannot tell this from success by the return value.
    EXPECT_TRUE(list.TryLoad(scratch.File("missing.r3d"), error));
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("***** cannot open ", 0), 0u);
    EXPECT_TRUE(list.resources.empty());
    // Only the pointer is compared. The resource list is already empty here, so the test does not
    // read through it.
    EXPECT_EQ(list.root, root);
    EXPECT_TRUE(list.TryLoad(scratch.Write("empty.r3d", "# nothing\n/*\nNAME\tKNOT\tA\n*/\n"), error));
    EXPECT_TRUE(list.resources.empty());
}

TEST_F(Loader, ReportsWithoutStoppingFrectBeforeAnyRectangleAndABadLineColour)
{
    testing::internal::CaptureStdout();
    // Neither bad line stops the load: FRECT finds no rectangle to fill, and the colour fff has 3
    // digits instead of 8. The knot, the line object and the root are still built, and the
    // messages come in the order of the lines.
    Load("NAME\tKNOT\tK\nFRECT\t0\t0\t1\t1\tLEFT_TOP\nLINE\tfff\t0\t0\t1\t1\nNAME\tROOT\tR\nCHILD\tK\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "***** ERTAG_FRECT RectPtr=NULL\n***** Colorlen must be 8 digits: fff\n");
    auto* line = static_cast<CG3DResourceLine*>(Find<CG3DResource>("K")->children.front().child);
    EXPECT_EQ(line->color[0], 1.0f); // stays white
}

TEST_F(Loader, ChildMayNameAResourceOfALaterLine)
{
    // A link keeps the name until the whole file has been read and is bound then, so CHILD may
    // come before its NAME. GROUPPARENT differs: it needs its target to be defined earlier.
    Load("NAME\tROOT\tR\nCHILD\tLater\nNAME\tKNOT\tLater\n");
    EXPECT_EQ(list.root->children.front().child, Find<CG3DResource>("Later"));
    EXPECT_EQ(Find<CG3DResource>("Later")->parent, list.root);
}

TEST_F(Loader, StatusWordsBeforeAFaultHaveTakenEffect)
{
    // Only the state left behind matters here, so the returned error is dropped; Fault itself
    // checks that the load fails. The missing resource B is not reported, because HIDDEN stops the
    // load before names are bound.
    Fault("NAME\tKNOT\tA\nCHILD\tB\nSTATUS\tREKURSIV\tHIDDEN\n");
    // The words are applied from left to right without being checked beforehand, so REKURSIV is
    // already set when HIDDEN is refused. A failed load therefore leaves a partly built list and
    // does not roll back.
    EXPECT_EQ(Find<CG3DResource>("A")->children.front().status, CG3DResChild::ACTIVE | CG3DResChild::REKURSIV);
}

} // namespace
