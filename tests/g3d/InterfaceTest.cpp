// The command entry point of the interface on a small tree (tree.r3d): lookups by
// name with their messages, showing and hiding knots of a group, texts, button
// states, link offsets, hover steps with the tooltip delay, clicks and typing. The
// interface keeps one process-wide resource list, so every test loads the file again.

#include "g3d/G3DCommand.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTextfield.h"

#include "ScreenGlobals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Drives CG3DInterface through raw command records and through its typed methods, then reads the
// result from return values, captured standard output and the resource list itself. The fixture
// loads the tree and clears the hover and focus state that an earlier test may have left in the
// shared list. A click carries no coordinates: it acts on whatever the last hover step stored as
// hovered, and typing goes to the field that the last click focused. Hover, click and key must
// therefore come in that order.
std::string TreeFile()
{
    // The variable lets the tests run from any directory; without it the relative path works only
    // from the directory that holds tests/data.
    const char* dir = std::getenv("DIEASTRULEN_TEST_DATA");
    return std::string(dir != nullptr ? dir : "tests/data") + "/g3d/ui/tree.r3d";
}

// The leading fields of the application's mouse record.
struct Mouse
{
    // The record reaches Command as a bare pointer, so x and y must stay the first two ints, in
    // this order.
    int x;
    int y;
};

// Loads the tree afresh for each test and wraps the commands in short helpers. The helpers don't
// check for a missing name, so pass only names that exist in tree.r3d, except where the command
// under test does its own lookup.
class Interface : public testing::Test
{
protected:
    // Declared before ui so that it is destroyed after it: Init is given its address.
    CScreenGlobals globals{1024, 768};
    CG3DInterface ui;

    void SetUp() override
    {
        const std::string file = TreeFile();
        ASSERT_TRUE(ui.Init(file.c_str(), &globals));
        // A hovered resource left from an earlier test would make the first hover over empty space
        // return 1, for just having left it, instead of 0.
        list().hovered = nullptr;
        list().hoverCount = 0;
        list().focus = nullptr;
    }
    // The interface's one resource list: it stays between tests, the globals of this
    // fixture go with the fixture.
    static CG3DResourceList& list() { return *CG3DInterface::ResourceList(); }

    CG3DResChild* Link(const char* name) { return list().SearchChild(name); }
    // The cast is unchecked, so T has to match the kind of resource the file declares under this
    // name.
    template<class T> T* Resource(const char* name) { return static_cast<T*>(list().FindResource(nullptr, name, 0)); }
    // Reads the bit of the first link with this name only; it says nothing about whether the
    // parents are active.
    bool Active(const char* name) { return (Link(name)->status & CG3DResChild::ACTIVE) != 0; }
    // The tooltip is the first child link of ButtonA, so this answers for that button alone.
    bool TooltipShown()
    {
        return (Resource<CG3DResource>("ButtonA")->children.front().status & CG3DResChild::ACTIVE) != 0;
    }

    // One call is one hover step. Calling it again at the same place advances the tooltip count,
    // so the number of calls matters.
    int Hover(int x, int y)
    {
        Mouse mouse{x, y};
        return ui.Command(EG3DcomMouse, &mouse);
    }
    int Click(CG3DCommand& record) { return ui.Command(EG3DcomClick, &record); }
    // Drops the result of the hover step, so callers see only what the click returned.
    int HoverAndClick(int x, int y, CG3DCommand& record)
    {
        Hover(x, y);
        return Click(record);
    }
    int Key(char c) { return ui.Command(EG3DcomKey, &c); }
    void Show(const char* name) { ui.Show(name); }
    void Hide(const char* name) { ui.Hide(name); }
};

// Holds only while no file has been loaded in this process, because the resource list outlives the
// interface object that created it. In any other order the test skips itself.
TEST(InterfaceStart, CommandsBeforeTheFirstLoadDoNothing)
{
    CG3DInterface ui;
    if (CG3DInterface::ResourceList() != nullptr)
        GTEST_SKIP() << "another test of this program loaded a file first";
    CG3DCommand record;
    record.name = "Any";
    // A writable array, since a string literal can't be passed as a non-const void pointer.
    char name[] = "Any";
    // Show and Hide take a plain name as their data, the other commands get the record.
    for (int command = 2; command <= 20; ++command)
    {
        void* data = &record;
        if (command == EG3DcomShow || command == EG3DcomHide)
            data = name;
        EXPECT_EQ(ui.Command(command, data), 0) << command;
    }
    EXPECT_EQ(record.link, nullptr);
}

// A missing file is no failure for the caller: Init prints one line, still stores the globals and
// returns true, and a mouse command afterwards finds nothing and returns 0.
TEST(InterfaceStart, InitWithAMissingFileReportsItAndSucceeds)
{
    CG3DGlobals globals;
    CG3DInterface ui;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ui.Init("Resource/resource0.r3d", &globals));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** cannot open Resource/resource0.r3d\n");
    EXPECT_EQ(gG3DGlobals, &globals);
    Mouse mouse{10, 10};
    EXPECT_EQ(ui.Command(EG3DcomMouse, &mouse), 0);
    // The globals are local to this test, so the process-wide pointer would dangle once it
    // returns.
    gG3DGlobals = nullptr;
}

TEST_F(Interface, SearchChildFindsTheFirstLinkDepthFirstOrReportsTheName)
{
    CG3DCommand record;
    record.name = "Title";
    EXPECT_EQ(ui.Command(EG3DcomSearchChild, &record), 1);
    // Title is linked twice in the tree. Comparing addresses proves that the link inside PanelA
    // was found, not the later one directly under the root.
    EXPECT_EQ(record.link, &Resource<CG3DResource>("PanelA")->children.front());

    record.name = "Gone";
    testing::internal::CaptureStdout();
    EXPECT_EQ(ui.Command(EG3DcomSearchChild, &record), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** EG3DcomSearchChild NOT found:Gone\n");
    EXPECT_EQ(record.link, nullptr);

    record.name = "Root"; // the root itself is never matched
    // Captured only to keep the expected message out of the test output.
    testing::internal::CaptureStdout();
    EXPECT_EQ(ui.Command(EG3DcomSearchChild, &record), 0);
    testing::internal::GetCapturedStdout();
}

// PanelA and PanelB share a group, PanelC is in another and PanelD in none, so showing one panel
// can be checked against all three relations.
TEST_F(Interface, ShowingAKnotOfAGroupHidesTheOthersOfThatGroupOnly)
{
    Show("PanelA");
    EXPECT_TRUE(Active("PanelA"));
    Show("PanelB");
    EXPECT_TRUE(Active("PanelB"));
    EXPECT_FALSE(Active("PanelA"));
    EXPECT_TRUE(Active("PanelC")); // group 2
    EXPECT_TRUE(Active("PanelD")); // no group

    // Hiding has no counterpart to the group rule: PanelA, hidden when PanelB was shown, does not
    // come back.
    Hide("PanelB");
    EXPECT_FALSE(Active("PanelB"));
    EXPECT_FALSE(Active("PanelA"));
    Hide("PanelD");
    Show("PanelD");
    EXPECT_TRUE(Active("PanelD"));
    EXPECT_TRUE(Active("PanelC"));

    // The first link of a name twice in the tree; the other keeps its state.
    Hide("Title");
    EXPECT_FALSE(Active("Title"));
    EXPECT_NE(list().root->children.back().status & CG3DResChild::ACTIVE, 0u);
}

// Both calls run under one capture, so the single expected line also proves that Hide printed
// nothing.
TEST_F(Interface, ShowOfAnUnknownNameReportsItHideStaysSilent)
{
    testing::internal::CaptureStdout();
    Show("Nobody");
    Hide("Nobody");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** Object not found! Nobody\n");
}

// SetText works through record.link, which is why a SearchChild on the same record has to come
// first.
TEST_F(Interface, SetTextWritesOneSlotOfALinkedString)
{
    CG3DCommand record;
    record.name = "Title";
    ui.Command(EG3DcomSearchChild, &record);
    auto* title = Resource<CG3DResourceString>("Title");
    const struct
    {
        int slot;
        bool written;
    } cases[] = {{1, true}, {7, true}, {8, false}, {-1, false}};
    // The command returns 0 for accepted and refused slots alike, so only the stored text tells
    // them apart.
    for (const auto& c : cases)
    {
        record.value = c.slot;
        record.text = "Neu" + std::to_string(c.slot);
        EXPECT_EQ(ui.Command(EG3DcomSetText, &record), 0);
        // Slots 8 and -1 are refused; reading them back here would index outside the text array.
        if (c.written)
        {
            EXPECT_EQ(title->text[c.slot], record.text);
        }
    }
    EXPECT_EQ(title->text[LANGUAGE_GERMAN], "Titel");

    record.name = "ButtonA"; // not a string: nothing changes
    // Replaces the link to Title; without this search the next SetText would still write to the
    // string.
    ui.Command(EG3DcomSearchChild, &record);
    record.value = LANGUAGE_GERMAN;
    ui.Command(EG3DcomSetText, &record);
    record.link = nullptr;
    EXPECT_EQ(ui.Command(EG3DcomSetText, &record), 0);
    EXPECT_EQ(title->text[LANGUAGE_GERMAN], "Titel");
}

// Unlike SetText, this command finds the button by record.name itself and needs no search before
// it.
TEST_F(Interface, SetButtonSelectsOrClearsAButtonButNoOptionButton)
{
    CG3DCommand record;
    record.name = "ButtonB";
    record.value = EG3DbuttonOn | 2; // only the on bit counts
    ui.Command(EG3DcomSetButton, &record);
    EXPECT_EQ(Resource<CG3DResourceButton>("ButtonB")->state, BUTTON_SELECTED);
    record.value = 2;
    ui.Command(EG3DcomSetButton, &record);
    EXPECT_EQ(Resource<CG3DResourceButton>("ButtonB")->state, BUTTON_NORMAL);

    record.name = "Option";
    record.value = EG3DbuttonOn;
    ui.Command(EG3DcomSetButton, &record);
    EXPECT_EQ(Resource<CG3DResourceButton>("Option")->state, BUTTON_NORMAL);
    // The raw command stays silent on an unknown name, while the typed SetButton prints a search
    // report for it.
    record.name = "Nobody";
    testing::internal::CaptureStdout();
    ui.Command(EG3DcomSetButton, &record);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Interface, OffsetsAndScalesOfALink)
{
    CG3DCommand record;
    EXPECT_EQ(ui.Command(EG3DcomSetOffset, &record), 0);
    EXPECT_EQ(ui.Command(EG3DcomGetOffset, &record), 0);

    record.name = "ButtonB";
    ui.Command(EG3DcomSearchChild, &record);
    record.link->opos.x = -3.7f;
    // Truncation gives -3 for -3.7; rounding down would give -4.
    EXPECT_EQ(ui.Command(EG3DcomGetOffset, &record), -3); // toward zero

    record.point = {5.0f, 6.0f};
    ui.Command(EG3DcomSetScale, &record);
    EXPECT_EQ(record.link->opos.scaleX, 5.0f);
    EXPECT_EQ(record.link->opos.scaleY, 6.0f);

    record.name = "Slider"; // clamped to its limits 10 to 200, written back
    ui.Command(EG3DcomSearchChild, &record);
    record.point = {250.0f, 30.0f};
    record.value = OFFSET_X;
    // x is cut from 250 to 200. OFFSET_X leaves y alone, so the record gets back the link's own y
    // of 0 and not the 30 asked for.
    EXPECT_EQ(ui.Command(EG3DcomSetOffset, &record), 1);
    EXPECT_EQ(record.point.x, 200.0f);
    EXPECT_EQ(record.point.y, 0.0f);
    EXPECT_EQ(ui.Command(EG3DcomGetOffset, &record), 200);
}

// The result is 1 when something is under the mouse or was until this step. Leaving ButtonB thus
// returns 1 once with hovered already null, and the next step over empty space returns 0.
TEST_F(Interface, HoverReportsTheResourceUnderTheMouseAndTheOneJustLeft)
{
    EXPECT_EQ(Hover(500, 500), 0);
    EXPECT_EQ(Hover(40, 20), 1); // right and bottom edges count as inside
    EXPECT_EQ(list().hovered, Resource<CG3DResource>("ButtonA"));
    EXPECT_EQ(Hover(120, 10), 1);
    EXPECT_EQ(list().hovered, Resource<CG3DResource>("ButtonB"));
    EXPECT_EQ(list().hoverCount, 0);
    EXPECT_EQ(Hover(500, 500), 1);
    EXPECT_EQ(list().hovered, nullptr);
    EXPECT_EQ(Hover(500, 500), 0);
    EXPECT_EQ(Hover(130, 110), 1);
    EXPECT_EQ(list().hovered, Resource<CG3DResource>("FieldB"));
}

// With a delay of 0 the tooltip appears on the third step over the button, with 100 on the 103rd.
TEST_F(Interface, TooltipShowsAfterTheDelayAndGoesWithTheMouse)
{
    for (const int delay : {0, 100})
    {
        SCOPED_TRACE(delay);
        globals.tooltipDelay = delay;
        Hover(500, 500);
        int shownAt = 0;
        // Runs two steps past the expected one; if the tooltip never appears, shownAt stays 0 and
        // the comparison fails.
        for (int step = 1; step <= delay + 5 && shownAt == 0; ++step)
        {
            Hover(10, 10);
            if (TooltipShown())
                shownAt = step;
        }
        EXPECT_EQ(shownAt, delay + 3);
        Hover(10, 10);
        EXPECT_TRUE(TooltipShown());
        Hover(500, 500);
        EXPECT_FALSE(TooltipShown());
    }
    // Onto another button: gone at once, and the count starts again.
    globals.tooltipDelay = 0;
    for (int step = 0; step < 3; ++step)
        Hover(10, 10);
    ASSERT_TRUE(TooltipShown());
    Hover(120, 10);
    EXPECT_FALSE(TooltipShown());
    EXPECT_EQ(list().hoverCount, 0);
}

TEST_F(Interface, ClickReportsTheActivatedResourceAndItsState)
{
    CG3DCommand record;
    // Preset to a real link, so that null afterwards proves the click cleared it.
    record.link = Link("ButtonA");
    EXPECT_EQ(Click(record), 0); // nothing hovered
    EXPECT_EQ(record.link, nullptr);

    // The rows depend on their order: the second click on ButtonB undoes the selection made by the
    // first, with no reload between them.
    const struct
    {
        const char* what;
        int x, y;
        const char* name;
        int value;
    } cases[] = {
        {"toggle button ends selected", 120, 10, "ButtonB", EG3DclickSelected},
        {"same button again ends deselected", 120, 10, "ButtonB", EG3DclickPlain},
        {"slider", 220, 10, "Slider", EG3DclickSlider},
        {"option button", 320, 10, "Option", EG3DclickPlain},
        {"text field", 130, 110, "FieldB", EG3DclickPlain},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        record = CG3DCommand();
        // A value still at 99 would show that the click did not write it.
        record.value = 99;
        EXPECT_EQ(HoverAndClick(c.x, c.y, record), 1);
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.value, c.value);
        EXPECT_EQ(record.link, Link(c.name));
    }
}

TEST_F(Interface, ClickOnATextFieldMovesTheFocusAndAButtonClearsIt)
{
    auto* a = Resource<CG3DResourceTextfield>("FieldA");
    auto* b = Resource<CG3DResourceTextfield>("FieldB");
    // Emptied first so that the later comparisons see typed characters only, whatever text the
    // file gives the fields.
    a->text.clear();
    b->text.clear();
    EXPECT_EQ(Key('x'), 0);

    CG3DCommand record;
    HoverAndClick(10, 110, record);
    EXPECT_EQ(Key('a'), 1);
    HoverAndClick(110, 110, record);
    // Focus is kept twice, as a flag in the field and as a pointer in the list, and both have to
    // change together.
    EXPECT_FALSE(a->focused);
    EXPECT_TRUE(b->focused);
    EXPECT_EQ(list().focus, b);
    EXPECT_EQ(Key('b'), 1);
    EXPECT_EQ(Key('c'), 1);
    EXPECT_EQ(a->text, "a");
    EXPECT_EQ(b->text, "bc");

    HoverAndClick(120, 10, record); // a button takes the focus away
    EXPECT_FALSE(b->focused);
    EXPECT_EQ(list().focus, nullptr);
    EXPECT_EQ(Key('d'), 0);
    EXPECT_EQ(b->text, "bc");
}

// The typed face sends the same commands as the records above: lookups by name
// with their reports, texts, showing and hiding, button states, hover, click and typing.
TEST_F(Interface, TypedCommandsReachTheTree)
{
    auto* title = Resource<CG3DResourceString>("Title");
    ui.SetText("Title", "Neu");
    // Without a language argument the text goes to the German slot, as the line above shows.
    ui.SetText("Title", "New", LANGUAGE_ENGLISH);
    EXPECT_EQ(title->text[LANGUAGE_GERMAN], "Neu");
    EXPECT_EQ(title->text[LANGUAGE_ENGLISH], "New");
    EXPECT_EQ(ui.SearchChild("Title"), Link("Title"));
    ui.SetShown("PanelD", false);
    EXPECT_FALSE(Active("PanelD"));
    ui.SetShown("PanelD", true);
    EXPECT_TRUE(Active("PanelD"));

    auto* button = Resource<CG3DResourceButton>("ButtonB");
    ui.SetButton("ButtonB", true);
    EXPECT_EQ(button->state, BUTTON_SELECTED);
    ui.SetButton("ButtonB", false);
    EXPECT_EQ(button->state, BUTTON_NORMAL);

    testing::internal::CaptureStdout();
    ui.SetText("Gone", "x");
    ui.SetButton("Gone", true);
    EXPECT_EQ(ui.SearchChild("Gone"), nullptr);
    // One report each from SetText, SetButton and SearchChild: the typed methods look the name up
    // with a search command first.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** EG3DcomSearchChild NOT found:Gone\n"
                                                      "***** EG3DcomSearchChild NOT found:Gone\n"
                                                      "***** EG3DcomSearchChild NOT found:Gone\n");

    auto* field = Resource<CG3DResourceTextfield>("FieldA");
    field->text.clear();
    EXPECT_TRUE(ui.Mouse(10, 110));
    CG3DCommand record;
    EXPECT_TRUE(ui.Click(record));
    EXPECT_EQ(record.name, "FieldA");
    EXPECT_TRUE(ui.Key('k'));
    EXPECT_EQ(field->text, "k");

    EXPECT_TRUE(ui.Mouse(500, 500)) << "the field was just under the mouse";
    EXPECT_FALSE(ui.Mouse(500, 500));
    EXPECT_FALSE(ui.Click(record));
}

TEST_F(Interface, ReloadReadsTheSameFileAgain)
{
    // Kept only to compare addresses after the reload has built a new tree.
    CG3DResource* before = list().root;
    EXPECT_EQ(ui.Command(EG3DcomReload, nullptr), 0);
    EXPECT_NE(list().root, before);
    EXPECT_EQ(list().root->name, "Root");
    EXPECT_EQ(ui.Command(EG3DcomUpdate, nullptr), 0);
    EXPECT_EQ(ui.Command(12, nullptr), 0);
}

} // namespace
