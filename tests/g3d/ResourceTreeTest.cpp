// The interface tree without GL: search, hit test, the extra draw passes, the
// debug dump, type names, colour notation and the sizes of the containers.

#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceDialog.h"
#include "g3d/resources/G3DResourceFrame.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceKnot.h"
#include "g3d/resources/G3DResourceLine.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceTableau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 10 x 10 resource that records what the passes do to it. Its Draw makes no
// GL calls; an "interactive" one throws from IsInside like a button.
class CRecorder : public CG3DResource
{
public:
    // Not owned. The recorders of a test share one journal, so it shows the order of calls across
    // resources, and it must outlive them.
    std::vector<std::string>* log;
    bool interactive = false;

    CRecorder(const char* resourceName, std::vector<std::string>* journal) : log(journal) { name = resourceName; }
    void Draw(CG3DPos& pos) override
    {
        // Logged before the base draws the children, so the journal lists a parent ahead of its
        // subtree.
        log->push_back("draw " + name);
        CG3DResource::Draw(pos);
    }
    bool IsInside(const CG3DPos& pos, int x, int y) override
    {
        log->push_back("inside " + name);
        // The qualified call uses the base's rectangle test, 10 x 10 times the scale, without
        // coming back to this override. A hit ends the whole pass by exception, and the false
        // below lets the pass go on to the next resource.
        if (interactive && CG3DResource::IsInside(pos, x, y))
            throw CInsideObject{this};
        return false;
    }
    int UnscaledWidth() const override { return 10; }
    int UnscaledHeight() const override { return 10; }
};

// Does by hand what binding does after a load: a link with name and pointer, and the child's
// parent. A child linked twice keeps the parent given last. Tests hold on to the returned
// reference while adding further links, so the container of the links must not move its elements
// when it grows.
CG3DResChild& Link(CG3DResource& parent, CG3DResource& child, unsigned extraStatus = 0)
{
    parent.children.emplace_back(child.name, &child);
    // Adds to the status a new link starts with, so ACTIVE stays set unless the caller clears it
    // afterwards.
    parent.children.back().status |= extraStatus;
    child.parent = &parent;
    return parent.children.back();
}

TEST(ResourceTreeTest, SearchReturnsTheFirstLinkInDepthFirstPreOrder)
{
    std::vector<std::string> log;
    CRecorder root("Root", &log), a("A", &log), b("B", &log), shared("Shared", &log);
    Link(root, a);
    CG3DResChild& underA = Link(a, shared);
    Link(root, b);
    Link(b, shared);
    // Shared hangs below both A and B. The search goes all the way down through A before it looks
    // at B, so it finds the link under A.
    EXPECT_EQ(root.SearchChild("Shared"), &underA);
    EXPECT_EQ(root.SearchChild("B"), &root.children.back());
    EXPECT_EQ(root.SearchChild("Root"), nullptr) << "the resource searched from is not matched";
    EXPECT_EQ(root.SearchChild("Missing"), nullptr);
    // FindChild announces a match by throwing, which leaves all levels of the recursion at once.
    // SearchChild gives the same kind of result as a plain return value.
    EXPECT_THROW(root.FindChild("A"), CSearchChild);
}

TEST(ResourceTreeTest, HitTestAsksChildrenFirstAndOnlyThroughHitTestLinks)
{
    std::vector<std::string> log;
    CRecorder root("Root", &log), panel("Panel", &log), first("First", &log), second("Second", &log),
        hidden("Hidden", &log);
    Link(root, panel, CG3DResChild::HITTEST);
    Link(panel, first, CG3DResChild::HITTEST);
    Link(panel, second);
    Link(root, hidden, CG3DResChild::HITTEST).status &= ~CG3DResChild::ACTIVE;

    CG3DPos rootPos;
    EXPECT_FALSE(HitTest(&root, rootPos, 50, 50, false));
    // The point misses everything, so each resource that can be reached is asked. Second is
    // missing because its link has no HITTEST, Hidden because its link is inactive, and Root
    // because the pass does not ask the resource it starts from.
    EXPECT_EQ(log, (std::vector<std::string>{"inside First", "inside Panel"}));

    log.clear();
    first.interactive = true;
    panel.interactive = true;
    try
    {
        // The point (5, 5) lies inside both First and Panel, and both would throw. First is asked
        // earlier as the child, so Panel does not appear in the journal at all.
        HitTest(&root, rootPos, 5, 5, false);
        FAIL() << "the hit should end the pass";
    }
    catch (const CInsideObject& hit)
    {
        EXPECT_EQ(hit.object, &first);
    }
    EXPECT_EQ(log, std::vector<std::string>{"inside First"});

    CRecorder leaf("Leaf", &log);
    EXPECT_FALSE(HitTest(&leaf, rootPos, 0, 0, false));
}

TEST(ResourceTreeTest, BaseInsideIncludesTheRightAndBottomEdges)
{
    std::vector<std::string> log;
    CRecorder box("Box", &log);
    CG3DPos pos;
    pos.x = 100;
    pos.y = 50;
    // The width becomes 10 * 2 = 20, so x runs from 100 to 120 with both ends inside, while y
    // keeps its height of 10 and runs from 50 to 60. The cases take a corner, the opposite corner
    // and one step beyond each side.
    pos.scaleX = 2;
    struct Case
    {
        int x, y;
        bool inside;
    } const cases[] = {{100, 50, true},  {120, 60, true}, {121, 60, false},
                       {120, 61, false}, {99, 55, false}, {110, 49, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The qualified name skips the recorder's override, which would log the call and return
        // false for a box that is not interactive.
        EXPECT_EQ(box.CG3DResource::IsInside(pos, c.x, c.y), c.inside);
    }
}

TEST(ResourceTreeTest, ExtraDrawPassesDrawFlaggedActiveLinksSubtreeFirst)
{
    std::vector<std::string> log;
    CRecorder root("Root", &log), outer("Outer", &log), inner("Inner", &log), off("Off", &log), back("Back", &log);
    CG3DResChild& outerLink = Link(root, outer, CG3DResChild::FRONTDRAW);
    Link(outer, inner, CG3DResChild::FRONTDRAW);
    Link(root, off, CG3DResChild::FRONTDRAW).status &= ~CG3DResChild::ACTIVE;
    Link(root, back, CG3DResChild::BACKDRAW);

    CG3DPos pos;
    // The pass descends first, so Inner is drawn before Outer. Off is flagged but inactive, and
    // Back carries only the other flag, so neither appears.
    FrontDrawPass(&root, pos);
    // Outer's draw includes its active child, so Inner is drawn twice here.
    EXPECT_EQ(log, (std::vector<std::string>{"draw Inner", "draw Outer", "draw Inner"}));
    EXPECT_NE(outerLink.status & CG3DResChild::FRONTDRAW, 0u) << "the flag is restored";

    log.clear();
    BackDrawPass(&root, pos);
    EXPECT_EQ(log, std::vector<std::string>{"draw Back"});

    log.clear();
    // Called on the base so that Root itself is not logged. The extra-pass flags do not keep a
    // link out of normal drawing: Outer and Back are both drawn, and only the inactive Off is
    // missing.
    root.CG3DResource::Draw(pos);
    EXPECT_EQ(log, (std::vector<std::string>{"draw Outer", "draw Inner", "draw Back"}));
}

TEST(ResourceTreeTest, LayoutPassPlacesInactiveLinksToo)
{
    std::vector<std::string> log;
    CRecorder root("Root", &log), child("Child", &log), grandchild("Grandchild", &log);
    CG3DResChild& link = Link(root, child);
    link.status &= ~CG3DResChild::ACTIVE;
    link.opos.x = 30;
    CG3DResChild& deeper = Link(child, grandchild);
    deeper.opos.y = 4;
    CG3DPos pos;
    pos.x = 5;
    // Offsets add up on the way down: 5 + 30 = 35 for the child, and 35 + 0 for the grandchild,
    // whose y is 0 + 4. Hidden links get positions too, so these are already in place when a link
    // is switched on.
    root.CalcPositions(pos);
    EXPECT_FLOAT_EQ(link.pos.x, 35);
    EXPECT_FLOAT_EQ(deeper.pos.x, 35);
    EXPECT_FLOAT_EQ(deeper.pos.y, 4);
    // The inactive link cuts off its whole subtree, so the grandchild is not drawn although its
    // own link is active.
    root.CG3DResource::Draw(pos);
    EXPECT_TRUE(log.empty());
}

TEST(ResourceTreeTest, TypeNamesAndTheDebugDump)
{
    // Types without an entry in the name table give "?=" and their number. That covers the last
    // two named types here as well as a value that is no type at all, so the lookup must not index
    // the table with an unchecked number.
    struct Case
    {
        int type;
        const char* name;
    } const cases[] = {{ERES_ANY, "ANY"},
                       {ERES_KNOT, "KNOT"},
                       {ERES_OPTIONBUTTON, "OPTIONBUTTON"},
                       {ERES_SLIDER, "SLIDER"},
                       {ERES_TOOLTIPP, "?=16"},
                       {ERES_CLIPFRAME, "?=17"},
                       {-3, "?=-3"}};
    for (const Case& c : cases)
    {
        CG3DResource r(c.type);
        EXPECT_STREQ(r.TypeName(), c.name);
    }

    CG3DResourceKnot knot;
    knot.name = "Menu";
    CG3DResourceBox box;
    box.name = "Panel";
    knot.children.emplace_back("Panel", &box);
    // The pointer is null on purpose: the dump prints the names stored in links and references, so
    // it also works on a tree that is not bound yet.
    knot.refs.push_back(CG3DResRef{"Pic", nullptr});
    testing::internal::CaptureStdout();
    knot.Show();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Name=Menu\n  Type=\n  Child=Panel\n  Ref=Pic\nShow ok\n");
    CG3DResource option(ERES_OPTIONBUTTON);
    testing::internal::CaptureStdout();
    option.Show();
    // The dump has its own wording for types. It prints "option button" where TypeName gives
    // OPTIONBUTTON.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Name=\n  Type=option button\nShow ok\n");
}

TEST(ResourceTreeTest, ResourcesWithoutSizeReportAndGiveZero)
{
    CG3DResourceTableau tableau;
    tableau.name = "Pics";
    testing::internal::CaptureStdout();
    // The base versions of both size functions print which function and which resource were
    // involved, then return 0. A caller gets a usable number, and the report is the only sign that
    // the type has no size.
    EXPECT_EQ(tableau.UnscaledWidth(), 0);
    EXPECT_EQ(tableau.UnscaledHeight(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "***** Error no implementation of CG3DResource::UnscaledWidth() for resources of type TABLEAU\n"
              "***** Resource name=Pics\n"
              "***** Error no implementation of CG3DResource::UnscaledHeight() for resources of type TABLEAU\n"
              "***** Resource name=Pics\n");
}

TEST(ResourceTreeTest, ParseColorReadsEightHexDigits)
{
    // Length is the one thing that gets a text refused here. The pair zz holds no hex digits and
    // counts as 0, and upper and lower case may be mixed: 0A141eFf gives 10, 20, 30 and 255, each
    // divided by 255.
    struct Case
    {
        const char* text;
        bool ok;
        float rgba[4];
    } const cases[] = {
        {"ff000080", true, {1, 0, 0, 128 / 255.0f}},
        {"FF00zz80", true, {1, 0, 0, 128 / 255.0f}},
        {"0A141eFf", true, {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1}},
        {"fff", false, {1, 1, 1, 1}},
        {"ff0000800", false, {1, 1, 1, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starts as opaque white, so the refused cases show that the array is left untouched when
        // ParseColor returns false.
        float colour[4] = {1, 1, 1, 1};
        testing::internal::CaptureStdout();
        EXPECT_EQ(ParseColor(c.text, colour), c.ok);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, c.ok ? "" : std::string("***** Colorlen must be 8 digits: ") + c.text + "\n");
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(colour[i], c.rgba[i]);
    }
}

TEST(ResourceTreeTest, TooltipLinksFollowTheSwitch)
{
    CG3DResource owner(ERES_BUTTON);
    CG3DResource tip(ERES_TOOLTIPP);
    CG3DResource label(ERES_STRING);
    Link(owner, tip).status &= ~CG3DResChild::ACTIVE;
    Link(owner, label).status &= ~CG3DResChild::ACTIVE;
    // The switch goes by the type of the linked child: the tooltip's link turns active, while the
    // hidden label beside it stays as it was.
    owner.SetTooltipsActive(true);
    EXPECT_NE(owner.children.front().status & CG3DResChild::ACTIVE, 0u);
    EXPECT_EQ(owner.children.back().status & CG3DResChild::ACTIVE, 0u);
    owner.SetTooltipsActive(false);
    EXPECT_EQ(owner.children.front().status & CG3DResChild::ACTIVE, 0u);
}

TEST(ResourceTreeTest, SelectKnotShowsOneKnotOfItsGroupUnderItsParent)
{
    CG3DResourceDialog dialog, other;
    CG3DResourceKnot one, two, free, elsewhere;
    one.name = "One";
    two.name = "Two";
    free.name = "Free";
    elsewhere.name = "Elsewhere";
    one.group = two.group = elsewhere.group = 3;
    CG3DResChild& oneLink = Link(dialog, one);
    CG3DResChild& twoLink = Link(dialog, two);
    CG3DResChild& freeLink = Link(dialog, free);
    CG3DResChild& elsewhereLink = Link(other, elsewhere);
    const unsigned active = CG3DResChild::ACTIVE;

    // The selection switches on the link of Two and switches off the other knots with the same
    // group number under the same parent. Elsewhere shares group 3 but hangs under another dialog,
    // so both conditions are needed.
    dialog.SelectKnot(&two);
    EXPECT_EQ(oneLink.status & active, 0u);
    EXPECT_EQ(twoLink.status & active, active);
    EXPECT_EQ(freeLink.status & active, active) << "a knot of another group";
    EXPECT_EQ(elsewhereLink.status & active, active) << "a knot under another parent";
    dialog.SelectKnot(&one);
    EXPECT_EQ(oneLink.status & active, active);
    EXPECT_EQ(twoLink.status & active, 0u);
}

TEST(ResourceTreeTest, ContainerSizes)
{
    CG3DGlobals globals;
    globals.screenWidth = 1024;
    globals.screenHeight = 768;
    // Set before the root is built: no layout pass runs in this test, yet the root's pos.width is
    // expected to hold the window width. The object is a local of this test, which is why the
    // pointer is reset at the end; later tests would otherwise read a dead object.
    gG3DGlobals = &globals;
    CG3DResourceRoot root;
    CG3DResourceFrame frame;
    CG3DResourceClipframe clip;
    CG3DResourceKnot knot, orphan;
    CG3DResourceBox box;
    box.frect = CG3DRect{10, 20, 110, 70};
    // The link gives the knot its parent and with it the size of the box: 110 - 10 = 100 by 70 -
    // 20 = 50. The orphan has no parent and gets 0 by 0.
    Link(box, knot);
    CG3DResourceLine line;
    // The ends differ by 15.9 in x and 6.9 in y, which is cut to 15 and 6; rounding would give 16
    // and 7. The line runs to the left, so the width also shows that the sign is dropped.
    line.from[0] = 10.7f;
    line.to[0] = -5.2f;
    line.from[1] = 3;
    line.to[1] = 9.9f;
    CG3DResourceImage image;
    image.irect[0] = CG3DRect{4, 8, 36, 24};
    CG3DResourceDialog bare, boxed, pictured;
    boxed.SetReference(&box);
    pictured.SetReference(&box);
    pictured.SetReference(&image);
    CG3DResourceImgRef noImage;

    struct Case
    {
        const char* what;
        // A reference keeps the real type, so the virtual size functions of each class are called.
        // A copy held by value would be cut down to the base.
        const CG3DResource& r;
        int w, h;
    } const cases[] = {
        {"root spans the window", root, 1024, 768},      {"frame defaults to the window", frame, 1024, 768},
        {"clip frame likewise", clip, 1024, 768},        {"box has its frect", box, 100, 50},
        {"knot has its parent's size", knot, 100, 50},   {"unlinked knot", orphan, 0, 0},
        {"line truncates each difference", line, 15, 6}, {"image has rectangle 0", image, 32, 16},
        {"dialog without background", bare, 0, 0},       {"dialog with a box", boxed, 100, 50},
        {"dialog prefers the image", pictured, 32, 16},  {"image-bearing without image", noImage, -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.r.UnscaledWidth(), c.w);
        EXPECT_EQ(c.r.UnscaledHeight(), c.h);
    }
    EXPECT_EQ(root.type, ERES_ROOT);
    EXPECT_FLOAT_EQ(root.pos.width, 1024);
    EXPECT_EQ(clip.type, ERES_CLIPFRAME);
    gG3DGlobals = nullptr;
}

TEST(ResourceTreeTest, ImageTextureCoordinatesComeFromTheTableauSize)
{
    CG3DResourceTableau tableau;
    tableau.textureWidth = 256;
    tableau.textureHeight = 128;
    CG3DResourceImage image;
    image.irect[0] = CG3DRect{64, 32, 128, 96};
    image.irect[2] = CG3DRect{0, 0, 256, 128};
    CG3DResource other(ERES_BOX);
    // A reference of a type the image has no use for is passed over without effect, so the tableau
    // stays unset.
    image.SetReference(&other);
    EXPECT_EQ(image.tableau, nullptr);
    // The texture coordinates are worked out in this call from the rectangles and the tableau's
    // size, so the rectangles must be filled in first. For rectangle 0, s runs from 64 / 256 =
    // 0.25 to 128 / 256 = 0.5, and t from 96 / 128 = 0.75 to 32 / 128 = 0.25.
    image.SetReference(&tableau);
    EXPECT_EQ(image.tableau, &tableau);
    const CG3DTexRect& t = image.texRect[0];
    EXPECT_FLOAT_EQ(t.s1, 0.25f);
    EXPECT_FLOAT_EQ(t.s2, 0.5f);
    EXPECT_FLOAT_EQ(t.t1, 0.75f) << "bottom edge: texture row 0 is the picture's top";
    EXPECT_FLOAT_EQ(t.t2, 0.25f);
    EXPECT_FLOAT_EQ(image.texRect[1].s2, 0.0f) << "empty rectangle";
    EXPECT_FLOAT_EQ(image.texRect[2].t1, 1.0f);

    // This tableau keeps its initial size, as one without a loaded picture would. The rectangle is
    // not empty, so coordinates of 0 show that the division by the texture size is skipped.
    CG3DResourceTableau failed;
    CG3DResourceImage unloaded;
    unloaded.irect[0] = CG3DRect{0, 0, 10, 10};
    unloaded.SetReference(&failed);
    EXPECT_FLOAT_EQ(unloaded.texRect[0].s2, 0.0f) << "a tableau without size gives no coordinates";
}

TEST(ResourceTreeTest, RectContainsIncludesEdgesAndScale)
{
    CG3DResourceImage image;
    image.irect[1] = CG3DRect{0, 0, 20, 10};
    CG3DPos pos;
    pos.x = 100;
    pos.y = 200;
    pos.scaleX = 2;
    pos.scaleY = 0.5f;
    struct Case
    {
        // With the scales 2 and 0.5 rectangle 1 covers 20 * 2 = 40 by 10 * 0.5 = 5, so x = 140 and
        // y = 205 are the last points inside. Rectangle 0 is empty, but with inclusive edges it
        // still contains its corner (100, 200). Index 3 is out of range and gives false.
        int index, x, y;
        bool inside;
    } const cases[] = {{1, 140, 205, true}, {1, 141, 205, false}, {1, 100, 206, false},
                       {0, 100, 200, true}, {0, 101, 200, false}, {3, 100, 200, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.x << "," << c.y);
        EXPECT_EQ(image.RectContains(c.index, pos, c.x, c.y), c.inside);
    }
}

} // namespace
