// Buttons, option buttons and sliders on small hand-built trees, linked the way
// the loader links them: links to buttons hit-tested, links owned by buttons
// hidden, links to dialogs and boxes recursive.
#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceDialog.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceKnot.h"
#include "g3d/resources/G3DResourceLine.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"

#include "Placement.h"
#include "ScreenGlobals.h"
#include "common/TestGlWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Appends a link to the parent and sets its flags from the types at both ends. The returned
// reference is the stored link itself, so tests go on to change its status or offset, or keep its
// address as a button's content.
CG3DResChild& Link(CG3DResource& parent, CG3DResource& child)
{
    // The link is built from the child's name as it is at this moment, so a test that later calls
    // LinkTo must name the child before linking it.
    parent.children.emplace_back(child.name, &child);
    CG3DResChild& link = parent.children.back();
    // A child has one parent pointer however many links lead to it; a second call for the same
    // child would leave the later parent here.
    child.parent = &parent;
    if (IsButtonResource(&child))
        link.status |= CG3DResChild::HITTEST;
    // Showing a subtree goes on below a link only when this flag is set, so knots, strings and
    // buttons end the descent. ClosingHidesEveryLevelAndShowingFollowsRekursivLinks depends on
    // that difference.
    if (child.type == ERES_DIALOG || child.type == ERES_BOX)
        link.status |= CG3DResChild::REKURSIV;
    // A button starts closed, so what it owns starts hidden, labels included. Under any other
    // parent the link keeps the ACTIVE bit it was constructed with.
    if (IsButtonResource(&parent))
        link.status &= ~CG3DResChild::ACTIVE;
    return link;
}

bool Active(const CG3DResChild& link)
{
    return (link.status & CG3DResChild::ACTIVE) != 0;
}

// The link from parent to the child named `name`.
const CG3DResChild& LinkTo(const CG3DResource& parent, const std::string& name)
{
    // The first match wins, so siblings that a test looks up need distinct names.
    for (const CG3DResChild& link : parent.children)
        if (link.name == name)
            return link;
    // ADD_FAILURE marks the test as failed but lets it run on, so a reference must still be
    // returned. The first link serves for that, which requires the parent to have at least one.
    ADD_FAILURE() << "no link " << name;
    return parent.children.front();
}

// An image 20 x 10 with rectangle 0, and rollover and selected rectangles when asked.
void SetRects(CG3DResourceImage& image, bool rollover, bool selected)
{
    // The three pictures lie side by side and are all 20 x 10, so the hit area does not change
    // with the button's state. A picture not asked for gets a default rectangle, which counts as
    // absent.
    image.irect[0] = CG3DRect{0, 0, 20, 10};
    image.irect[1] = rollover ? CG3DRect{20, 0, 40, 10} : CG3DRect{};
    image.irect[2] = selected ? CG3DRect{40, 0, 60, 10} : CG3DRect{};
}

// Button B over an image with rollover and, when asked, selected pictures, with
// the knot Menu as its one child.
struct CMenuButton
{
    // The menu is named before it is linked, so that MenuShown can find it. The rollover picture
    // is always present; only the selected one varies.
    explicit CMenuButton(bool selectedRect)
    {
        SetRects(image, true, selectedRect);
        button.name = "B";
        button.SetReference(&image);
        menu.name = "Menu";
        Link(button, menu);
    }
    // The button points at the image and menu members of this same object. A copy would hold
    // pointers into the original, so copying is ruled out.
    CMenuButton(const CMenuButton&) = delete;
    CMenuButton& operator=(const CMenuButton&) = delete;

    bool MenuShown() const { return Active(LinkTo(button, "Menu")); }

    CG3DResourceImage image;
    CG3DResourceButton button;
    CG3DResourceKnot menu;
};

class ButtonTest : public testing::Test
{
protected:
    // The button keeps the image's address, so the image must outlive it. Returning by value is
    // fine because nothing links to the button yet; Link must be called on the caller's own
    // variable, whose address it stores.
    CG3DResourceButton MakeButton(const char* name, CG3DResourceImage& image)
    {
        CG3DResourceButton b;
        b.name = name;
        b.SetReference(&image);
        return b;
    }

    // googletest builds a new fixture for each test, so a test may change these globals, as the
    // box drawing test does with the screen size, without affecting the next one.
    CScreenGlobals globals{640, 480};
};

// ---- hover ---------------------------------------------------------------------

TEST_F(ButtonTest, HoverShowsRolloverOnlyWhenTheImageHasIt)
{
    struct Case
    {
        // Each row gives the button's picture and starting state, then the mouse x (y is fixed at
        // 5), then the expected hit result and the state left behind.
        bool rollover;
        int startState;
        int x;
        bool hit;
        int state;
    };
    const Case cases[] = {
        {true, BUTTON_NORMAL, 5, true, BUTTON_ROLLOVER},
        {true, BUTTON_ROLLOVER, 50, false, BUTTON_NORMAL}, // the mouse left
        {false, BUTTON_NORMAL, 5, true, BUTTON_NORMAL},    // no rollover picture: stays normal, still hit
        {true, BUTTON_SELECTED, 5, true, BUTTON_SELECTED}, // selected stays selected
        {true, BUTTON_SELECTED, 50, false, BUTTON_SELECTED},
        {true, BUTTON_NORMAL, 20, true, BUTTON_ROLLOVER}, // right edge included
    };
    for (const Case& c : cases)
    {
        CG3DResourceImage image;
        // The selected picture is always there, so a button that starts out selected has something
        // to show and only the rollover picture decides between the rows.
        SetRects(image, c.rollover, true);
        CG3DResourceButton b;
        b.SetReference(&image);
        b.state = c.startState;
        // The hit test is also what changes the state, so this call has to come before the state
        // is compared.
        EXPECT_EQ(Hits(b, CG3DPos{}, c.x, 5), c.hit) << "x " << c.x;
        EXPECT_EQ(b.state, c.state) << "x " << c.x << " rollover " << c.rollover;
    }
}

TEST_F(ButtonTest, BoxAndContentButtonsAreHitAndTakeRollover)
{
    CG3DResourceBox box;
    box.frect = CG3DRect{0, 0, 30, 20};
    CG3DResourceButton boxButton;
    boxButton.SetReference(&box);
    CG3DPos pos = At(100, 100);
    // The box spans 100 to 130 across and 100 to 120 down, with the far edges included: (130, 120)
    // is its last corner and x = 131 is already outside.
    EXPECT_TRUE(Hits(boxButton, pos, 130, 120));
    EXPECT_EQ(boxButton.state, BUTTON_ROLLOVER);
    EXPECT_FALSE(Hits(boxButton, pos, 131, 120));
    EXPECT_EQ(boxButton.state, BUTTON_NORMAL);

    // Content tested at the button's placement, not at the content link's offset.
    CG3DResourceButton labelButton;
    labelButton.name = "Label";
    CG3DResChild& content = Link(labelButton, box);
    // If this offset counted, the content would start at x = 600 and the test at (110, 110) would
    // miss.
    content.opos.x = 500;
    labelButton.content = &content;
    EXPECT_TRUE(Hits(labelButton, pos, 110, 110));
    EXPECT_EQ(labelButton.state, BUTTON_ROLLOVER);
    EXPECT_EQ(labelButton.UnscaledWidth(), 30);

    // With neither a referenced resource nor content there is nothing to measure, so even the
    // placement's own origin is not a hit.
    CG3DResourceButton empty;
    EXPECT_FALSE(Hits(empty, pos, 100, 100));
    EXPECT_EQ(empty.UnscaledWidth(), 0);
    EXPECT_EQ(empty.UnscaledHeight(), 0);
}

TEST_F(ButtonTest, EmptyNormalPictureHitTestsWithRolloverRectangleButSizeZero)
{
    CG3DResourceImage image;
    // Only the rollover rectangle is filled; rectangle 0 stays empty. Hit testing falls back to
    // index 1 and accepts the corner (16, 16), while the reported width still comes from the
    // normal picture and is 0.
    image.irect[1] = CG3DRect{0, 0, 16, 16};
    CG3DResourceRoot root;
    CG3DResourceButton b = MakeButton("B", image);
    Link(root, b);
    b.CalcPositions(CG3DPos{});
    EXPECT_EQ(b.imageIndex, 1);
    EXPECT_EQ(b.UnscaledWidth(), 0);
    EXPECT_TRUE(Hits(b, CG3DPos{}, 16, 16));
}

// ---- clicks --------------------------------------------------------------------

TEST_F(ButtonTest, ClickOpensAndASecondClickCloses)
{
    struct Case
    {
        // The flag and the menu must follow the clicks in both rows; only the visible state
        // depends on whether a selected picture exists.
        bool selectedRect;
        int openState;
    };
    const Case cases[] = {{true, BUTTON_SELECTED},
                          {false, BUTTON_NORMAL}}; // without a selected picture the state stays
    for (const Case& c : cases)
    {
        CMenuButton m(c.selectedRect);
        CG3DResourceButton& b = m.button;
        b.Click();
        EXPECT_TRUE(b.flags & CG3DGroup::SELECTED);
        EXPECT_EQ(b.state, c.openState);
        EXPECT_TRUE(m.MenuShown());
        b.Click();
        EXPECT_FALSE(b.flags & CG3DGroup::SELECTED);
        EXPECT_EQ(b.state, BUTTON_NORMAL);
        EXPECT_FALSE(m.MenuShown());
    }
}

TEST_F(ButtonTest, NoActiveButtonNeverStaysSelected)
{
    CMenuButton m(true);
    CG3DResourceButton& b = m.button;
    b.flags |= CG3DGroup::NOACTIVE;
    // Starting from rollover makes the final check meaningful: the state has to be brought back to
    // normal by the click and was not simply normal all along.
    b.state = BUTTON_ROLLOVER;
    b.Click();
    EXPECT_EQ(b.state, BUTTON_NORMAL);
    EXPECT_FALSE(b.flags & CG3DGroup::SELECTED);
    EXPECT_FALSE(m.MenuShown());
}

TEST_F(ButtonTest, SetVisualStateNeedsThePictureAndLeavesChildren)
{
    // This button has a rollover picture but no selected one, so the calls below meet both a state
    // that can be shown and one that cannot.
    CMenuButton m(false);
    CG3DResourceButton& b = m.button;
    // Without the picture the state stays normal, yet the SELECTED flag is still set: the flag
    // records what was asked for, the state what can be drawn.
    b.SetVisualState(BUTTON_SELECTED);
    EXPECT_EQ(b.state, BUTTON_NORMAL);
    EXPECT_TRUE(b.flags & CG3DGroup::SELECTED);
    b.SetVisualState(BUTTON_ROLLOVER);
    EXPECT_EQ(b.state, BUTTON_ROLLOVER);
    b.SetVisualState(7); // no such picture
    EXPECT_EQ(b.state, BUTTON_ROLLOVER);
    b.SetVisualState(BUTTON_NORMAL);
    EXPECT_EQ(b.state, BUTTON_NORMAL);
    EXPECT_FALSE(b.flags & CG3DGroup::SELECTED);
    // Unlike Click, SetVisualState does not touch the links, so the menu that was hidden at the
    // start is still hidden after all four calls.
    EXPECT_FALSE(m.MenuShown());
}

// root - dialog D1 - buttons A, B (group 1), each with a knot child
//      - dialog D2 - button C (group 1), button G (group 1, group parent root)
//      - button H (group 2) with button I (group 1) inside its menu
class ButtonGroupTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        SetRects(image, true, true);
        // Everything starts in group 1 with the same image; H is moved to group 2 further down.
        // Names are set before the Link calls because each link takes its name then.
        for (CG3DResourceButton* b : {&a, &b, &c, &g, &h, &i})
        {
            b->SetReference(&image);
            b->group = 1;
        }
        a.name = "A";
        b.name = "B";
        c.name = "C";
        g.name = "G";
        h.name = "H";
        i.name = "I";
        d1.name = "D1";
        d2.name = "D2";
        ka.name = "KA";
        kb.name = "KB";
        Link(root, d1);
        Link(root, d2);
        Link(root, h);
        Link(d1, a);
        Link(d1, b);
        Link(a, ka);
        Link(b, kb);
        Link(d2, c);
        Link(d2, g);
        Link(h, i);
        h.group = 2;
        // G sits in D2, so a search upwards would give it D2, as it does for C. Setting root by
        // hand and clearing FIND_PARENT makes the layout pass keep root.
        g.groupParent = &root;
        g.flags &= ~CG3DGroup::FIND_PARENT;
        // The layout pass fills in groupParent for the buttons that still search for it, so it
        // must run after all links exist and after G has been set up.
        root.CalcPositions(root.pos);
    }

    CG3DResourceImage image;
    CG3DResourceRoot root;
    CG3DResourceDialog d1, d2;
    CG3DResourceButton a, b, c, g, h, i;
    CG3DResourceKnot ka, kb;
};

TEST_F(ButtonGroupTest, GroupParentIsTheNearestDialogOrRoot)
{
    EXPECT_EQ(a.groupParent, &d1);
    EXPECT_EQ(c.groupParent, &d2);
    EXPECT_EQ(h.groupParent, &root);
    // I's parent is the button H, which is neither a dialog nor the root, so the search passes
    // over it and ends at root.
    EXPECT_EQ(i.groupParent, &root);
    EXPECT_EQ(g.groupParent, &root);
}

TEST_F(ButtonGroupTest, OpeningOneClosesTheOthersOfItsGroupParentOnly)
{
    // A and C are both group 1 but have different group parents, D1 and D2, so both stay open. B
    // shares D1 with A, and its click below closes A alone.
    a.Click();
    c.Click();
    EXPECT_EQ(a.state, BUTTON_SELECTED);
    EXPECT_TRUE(Active(LinkTo(a, "KA")));
    b.Click();
    EXPECT_EQ(b.state, BUTTON_SELECTED);
    EXPECT_TRUE(Active(LinkTo(b, "KB")));
    EXPECT_EQ(a.state, BUTTON_NORMAL);
    EXPECT_FALSE(a.flags & CG3DGroup::SELECTED);
    EXPECT_FALSE(Active(LinkTo(a, "KA")));
    EXPECT_EQ(c.state, BUTTON_SELECTED) << "another dialog is not affected";
}

TEST_F(ButtonGroupTest, GroupParentRootReachesEveryDialogButNotIntoButtons)
{
    b.Click();
    c.Click();
    h.Click();
    i.Click();
    g.Click();
    EXPECT_EQ(g.state, BUTTON_SELECTED);
    for (CG3DResourceButton* closed : {&b, &c})
        EXPECT_EQ(closed->state, BUTTON_NORMAL) << closed->name;
    EXPECT_FALSE(Active(LinkTo(b, "KB")));
    EXPECT_EQ(h.state, BUTTON_SELECTED) << "another group";
    EXPECT_EQ(i.state, BUTTON_SELECTED) << "inside another button's menu";
}

TEST_F(ButtonGroupTest, OpeningRepointsTheParentsOfTheSubtree)
{
    // Both parent pointers are spoiled on purpose. Opening A must repair the one below it, KA's,
    // and leave A's own as it stands, since A may be reached through more than one link.
    ka.parent = nullptr;
    a.parent = &d2; // as if a were linked in two places
    a.Click();
    EXPECT_EQ(a.parent, &d2);
    EXPECT_EQ(ka.parent, &a);
}

TEST_F(ButtonTest, ClosingHidesEveryLevelAndShowingFollowsRekursivLinks)
{
    // B - dialog D (recursive) - knot K - button N - knot M;  B - knot P - knot Q
    CG3DResourceImage image;
    SetRects(image, true, true);
    CG3DResourceButton b = MakeButton("B", image);
    CG3DResourceButton n = MakeButton("N", image);
    CG3DResourceDialog d;
    CG3DResourceKnot k, m, p, q;
    d.name = "D";
    k.name = "K";
    m.name = "M";
    p.name = "P";
    q.name = "Q";
    Link(b, d);
    // A link owned by a dialog is not hidden by Link, so it is switched off here; otherwise
    // finding it active after the click would prove nothing. The link from P to Q is switched off
    // for the same reason.
    Link(d, k).status &= ~CG3DResChild::ACTIVE;
    Link(k, n);
    Link(n, m);
    Link(b, p);
    Link(p, q).status &= ~CG3DResChild::ACTIVE;

    // The click shows B's own links to D and P. It goes on from D to K because that link is
    // recursive, and stops at P because a link to a knot is not.
    b.Click();
    EXPECT_TRUE(Active(LinkTo(b, "D")));
    EXPECT_TRUE(Active(LinkTo(d, "K"))) << "shown through the recursive link";
    EXPECT_TRUE(Active(LinkTo(b, "P")));
    EXPECT_FALSE(Active(LinkTo(p, "Q"))) << "no recursive link to a knot";
    n.Click();
    EXPECT_EQ(n.state, BUTTON_SELECTED);
    EXPECT_TRUE(Active(LinkTo(n, "M")));

    // Closing does not look at the recursive flag: it hides all six links, even those below knots,
    // and resets the nested button N, so nothing is left open for the next time B opens.
    b.Click();
    for (const CG3DResChild* link :
         {&LinkTo(b, "D"), &LinkTo(d, "K"), &LinkTo(k, "N"), &LinkTo(n, "M"), &LinkTo(b, "P"), &LinkTo(p, "Q")})
        EXPECT_FALSE(Active(*link)) << link->name;
    EXPECT_EQ(n.state, BUTTON_NORMAL);
    EXPECT_FALSE(n.flags & CG3DGroup::SELECTED);
}

TEST_F(ButtonTest, LabelLinkIsShownWhileOpenAndTintedOnRollover)
{
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
    CG3DResourceButton b;
    b.name = "B";
    CG3DResourceString label;
    label.name = "Label";
    // Colours are held as pointers, so the comparisons with grey below check which array the label
    // points at and not the values in it.
    label.color = label.strColor = grey;
    b.content = &Link(b, label);
    CG3DResourceRoot root;
    Link(root, b);
    // The layout pass is what remembers the label's normal colour. It has to run before the label
    // is first tinted, or there would be no grey to return to.
    b.CalcPositions(CG3DPos{});
    EXPECT_EQ(b.savedColor, grey);

    // Setting the state alone leaves the label as it was; drawing the button switches the label to
    // the rollover colour, and STATE_LEAVE puts the saved pointer back.
    b.state = BUTTON_ROLLOVER;
    b.DrawOwn(CG3DPos{});
    EXPECT_EQ(label.color, globals.rolloverColor);
    b.SetState(STATE_LEAVE);
    EXPECT_EQ(b.state, BUTTON_NORMAL);
    EXPECT_EQ(label.color, grey);

    b.Click();
    EXPECT_TRUE(Active(LinkTo(b, "Label")));
    b.Click();
    EXPECT_FALSE(Active(LinkTo(b, "Label")));

    // A linked image turns text rollover off unless TEXTROLL was given.
    CG3DResourceImage image;
    CG3DResourceButton plain, textroll;
    // Must be set before SetReference, because attaching the image is the step that clears
    // TEXTROLL and it looks for this flag then.
    textroll.flags |= CG3DGroup::TEXTROLL_GIVEN;
    plain.SetReference(&image);
    textroll.SetReference(&image);
    EXPECT_FALSE(plain.flags & CG3DGroup::TEXTROLL);
    EXPECT_TRUE(textroll.flags & CG3DGroup::TEXTROLL);
}

// A tool bar toggle as the interface drives it: hover steps, a click with the layout
// pass that follows it, draws. Whatever the toggle's state after the click, and
// whether it was switched on by a click or from the program, its label shows its
// normal tint as soon as the pointer has left.
TEST_F(ButtonTest, LabelReturnsToItsNormalTintWhenThePointerLeaves)
{
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
    struct Case
    {
        const char* what;
        bool onFromStart; // set on by the program before the first hover
        int clicks;       // clicks while hovered
        int state;        // state after the pointer has left
    };
    // Each click flips the toggle, so an odd count ends opposite to the start and an even count
    // ends the same: on from the start with two clicks ends on.
    const Case cases[] = {
        {"switched on by a click", false, 1, 2},         {"switched on and off again", false, 2, 0},
        {"on from the start, switched off", true, 1, 0}, {"on from the start, switched off and on", true, 2, 2},
        {"on from the start, only hovered", true, 0, 2},
    };
    for (const Case& c : cases)
    {
        CG3DResourceBox box;
        box.frect = CG3DRect{0, 0, 30, 20};
        CG3DResourceString label;
        label.name = "Label";
        label.color = label.strColor = grey;
        CG3DResourceButton b;
        b.name = "Toggle";
        // The box gives the toggle its 30 x 20 hit area and the label is the content that gets
        // tinted, so (10, 10) is on the button and (200, 200) is off it.
        b.SetReference(&box);
        b.content = &Link(b, label);
        CG3DResourceRoot root;
        Link(root, b);
        const CG3DPos pos;
        // This first pass sees the label in grey, before any hover can have tinted it.
        b.CalcPositions(pos);
        if (c.onFromStart)
            b.SetVisualState(BUTTON_SELECTED);

        Hits(b, pos, 10, 10);
        b.DrawOwn(pos);
        // The order matters: the layout pass runs while the label may still carry its rollover
        // tint. If that pass took the current colour as the normal one, grey would be lost and the
        // check after leaving would fail.
        for (int k = 0; k < c.clicks; ++k)
        {
            b.Click();
            b.CalcPositions(pos); // the layout pass after a click, pointer still on the button
            Hits(b, pos, 10, 10);
            b.DrawOwn(pos);
        }
        Hits(b, pos, 200, 200);
        b.DrawOwn(pos);
        EXPECT_EQ(b.state, c.state) << c.what;
        EXPECT_EQ(label.color, grey) << c.what;
    }
}

// ---- drawing -------------------------------------------------------------------

// Green channel of the pixel at GUI (x, y) of the program's window.
int GreenAt(int x, int y)
{
    return testwindow::GuiPixel(x, y).g;
}

TEST_F(ButtonTest, BoxButtonDrawsTheColourSlotOfItsStateOverItsOpenMenu)
{
    // The fixture's 640 x 480 does not match the window drawn to here, so the size is corrected
    // before anything is placed.
    globals.screenWidth = globals.screenHeight = 128; // the program's window

    // Full green reads back as 255, so 0.2, 0.6 and 1 give 51, 153 and 255, the values expected
    // below.
    const float shades[3][4] = {{0, 0.2f, 0, 1}, {0, 0.6f, 0, 1}, {0, 1, 0, 1}};
    CG3DResourceBox box, menuBox;
    box.frect = CG3DRect{0, 0, 20, 10};
    menuBox.frect = CG3DRect{0, 0, 40, 10};
    for (int slot = 0; slot < 3; ++slot)
    {
        box.boxColor[slot] = shades[slot];
        // The menu has the same dark shade in every slot, so it reads 51 whichever slot is drawn.
        menuBox.boxColor[slot] = shades[0];
    }
    menuBox.name = "Menu";
    CG3DResourceButton b;
    b.name = "B";
    b.SetReference(&box);
    Link(b, menuBox);

    struct Case
    {
        int state;
        bool open;
        int green;
    };
    // The rows share one button and the open one comes last, because its click leaves the menu
    // shown.
    const Case cases[] = {{BUTTON_NORMAL, false, 51}, {BUTTON_ROLLOVER, false, 153}, {BUTTON_SELECTED, true, 255}};
    for (const Case& c : cases)
    {
        if (c.open)
            b.Click();
        else
            b.state = c.state;
        testwindow::ClearToOverlay(128, 128);
        // The button covers x 10 to 30 and the menu x 10 to 50. At x = 15 they overlap, and
        // reading 255 there instead of 51 shows that the button is drawn last; x = 40 is menu
        // only.
        CG3DPos pos = At(10, 10);
        b.Draw(pos);
        EXPECT_EQ(GreenAt(15, 15), c.green) << "state " << c.state;
        EXPECT_EQ(GreenAt(40, 15), c.open ? 51 : 0) << "menu beside the button, state " << c.state;
    }
}

// ---- option buttons ------------------------------------------------------------

TEST_F(ButtonTest, ChoosingAnOptionTakesItsLabelAndClosesTheList)
{
    CG3DResourceImage image, mark;
    SetRects(image, true, true);
    SetRects(mark, true, true);
    CG3DResourceOButton list;
    list.name = "List";
    // The first image attached becomes the picture and the second the mark, so the order of these
    // two calls decides which is which.
    list.SetReference(&image);
    list.SetReference(&mark);
    EXPECT_EQ(list.image, &image);
    EXPECT_EQ(list.markImage, &mark);
    EXPECT_FALSE(list.flags & CG3DGroup::ROLLOVER);

    CG3DResourceString chosenLabel, label1, label2;
    chosenLabel.name = "Chosen";
    label1.name = "L1";
    label2.name = "L2";
    CG3DResourceButton one, two;
    one.name = "One";
    two.name = "Two";
    one.content = &Link(one, label1);
    two.content = &Link(two, label2);
    CG3DResourceLine line;
    line.name = "_LN_0";
    list.content = &Link(list, chosenLabel);
    Link(list, one);
    Link(list, two);
    Link(list, line);

    // Opening the list also prepares its options: each learns which list it belongs to, so that
    // its own click can report back, and loses its text rollover.
    list.Click();
    EXPECT_EQ(list.state, BUTTON_SELECTED);
    EXPECT_EQ(two.optionParent, &list);
    EXPECT_FALSE(two.flags & CG3DGroup::TEXTROLL);
    EXPECT_TRUE(Active(LinkTo(list, "Two")));

    two.state = BUTTON_ROLLOVER;
    // Choosing an option acts on the list: the list takes over the option's content link, closes
    // and hides its buttons. The option itself returns to normal and does not stay selected.
    two.Click();
    EXPECT_EQ(list.content, two.content);
    EXPECT_EQ(list.state, BUTTON_NORMAL);
    EXPECT_FALSE(list.flags & CG3DGroup::SELECTED);
    EXPECT_EQ(two.state, BUTTON_NORMAL);
    EXPECT_FALSE(two.flags & CG3DGroup::SELECTED);
    EXPECT_FALSE(Active(LinkTo(list, "One")));
    EXPECT_FALSE(Active(LinkTo(list, "Two")));
    EXPECT_TRUE(Active(LinkTo(list, "Chosen"))) << "strings stay shown";
    EXPECT_TRUE(Active(LinkTo(list, "_LN_0"))) << "lines stay shown";
}

TEST_F(ButtonTest, OptionButtonMarkIsHitRightOfThePicture)
{
    CG3DResourceImage image, mark;
    SetRects(image, true, true);
    // The mark is 8 wide. The picture is 20 wide at scale 2, so the mark runs from 40 to 48 with
    // its right edge included, and 49 is the first miss.
    mark.irect[0] = CG3DRect{0, 0, 8, 10};
    CG3DResourceOButton list;
    list.SetReference(&image);
    list.SetReference(&mark);
    const CG3DPos pos = At(0, 0, 2); // picture 40 wide, the mark unscaled after it
    struct Case
    {
        int x;
        bool hit;
    };
    const Case cases[] = {{40, true}, {48, true}, {49, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Hits(list, pos, c.x, 5), c.hit) << "x " << c.x;
        EXPECT_EQ(list.state, BUTTON_NORMAL) << "no rollover on option buttons";
    }
}

// ---- sliders -------------------------------------------------------------------

TEST(Slider, OffsetIsClampedAlongTheMovingAxisOnly)
{
    struct Case
    {
        int vertical;
        float x, y, expectX, expectY;
    };
    // With limits 10 and 200, a horizontal slider turns x = 250 into 200 and x = 5 into 10 but
    // lets y = 999 through. The last two rows swap the axes.
    const Case cases[] = {
        {0, 250, 999, 200, 999}, {0, 5, -50, 10, -50}, {0, 120, 0, 120, 0}, {1, 999, 250, 999, 200}, {1, -7, 9, -7, 10},
    };
    for (const Case& c : cases)
    {
        CG3DResourceSlider slider;
        slider.vertical = c.vertical;
        slider.limitMin = 10;
        slider.limitMax = 200;
        CG3DPos opos = At(c.x, c.y);
        slider.ClampOffset(opos);
        EXPECT_EQ(opos.x, c.expectX);
        EXPECT_EQ(opos.y, c.expectY);
    }
}

} // namespace
