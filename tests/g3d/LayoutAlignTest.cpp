// Placement of child links: anchors, stretch, scale inheritance, placement after
// earlier objects, offsets. Boxes serve as children because their size is their
// FRECT; no GL is involved.

#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceKnot.h"
#include "base/ExitStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up links to boxes by hand, runs one placement or offset call on them and compares the
// resulting coordinates with worked-out values. A link's opos holds the wanted offset and relative
// scale, and CalcAlignPosition turns it into pos within the parent placement it is given. The
// links also share two static pointers, LastObject and LastReference, which placing a link can
// change and which later links measure from. The order of the placement calls is therefore part of
// what is tested, and the fixture clears both pointers beforehand.
CG3DPos Placement(float x, float y, float w, float h, float sx = 1.0f, float sy = 1.0f)
{
    CG3DPos p;
    p.x = x;
    p.y = y;
    p.scaleX = sx;
    p.scaleY = sy;
    p.width = w;
    p.height = h;
    return p;
}

// The rectangle starts at 0, 0, so its right and bottom edges equal the width and height. The
// caller keeps ownership: links get a raw pointer, and the box must outlive their use of it.
std::unique_ptr<CG3DResourceBox> MakeBox(const char* name, int w, int h)
{
    auto box = std::make_unique<CG3DResourceBox>();
    box->name = name;
    box->frect = CG3DRect{0, 0, w, h};
    return box;
}

// Clears the static pointers before each test. They would otherwise still point at links that were
// locals of an earlier test, and the death test relies on both being null.
class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CG3DResChild::LastObject = nullptr;
        CG3DResChild::LastReference = nullptr;
    }
};

// One row of the placement table. The offsets and relative scales go into the link's opos, and
// status replaces the link's whole status word. The expected width and height are after scaling: a
// child 40 wide at scale 2 is expected as 80.
struct AlignCase
{
    const char* what;
    unsigned align;
    int stretch;
    unsigned status;
    float offsetX, offsetY, relScaleX, relScaleY;
    CG3DPos parent;
    int childW, childH;
    CG3DPos expected;
};

TEST_F(LayoutTest, AnchorsStretchAndScalePlaceTheChild)
{
    // With this flag the relative scale is multiplied by the parent's, so 0.5 under a parent at 2
    // gives 1 and the box keeps its 40 by 30. Without it the parent's scale is ignored and the box
    // shrinks to 20 by 15.
    const unsigned inherit = CG3DResChild::ACTIVE | CG3DResChild::INHERITSCALE;
    const unsigned plain = CG3DResChild::ACTIVE;
    // Centring a 40 by 30 child here gives x = 100 + (300 - 40) / 2 = 230 and y = 50 + (200 - 30)
    // / 2 = 135. The anchor uses the scaled size: at scale 2 the child is 80 wide and x becomes
    // 100 + (300 - 80) / 2 = 210.
    const CG3DPos parent = Placement(100, 50, 300, 200);
    // Stretching sets the scale from the parent's size, the child's size and the relative scale:
    // 300 / 100 / 2 = 1.5, so the child ends 150 wide. A child of size 0 would mean dividing by
    // zero, and it keeps its relative scale instead. Stretch comes before the anchor, so a child
    // stretched both ways and centred starts at the parent's corner.
    const std::vector<AlignCase> cases = {
        {"left-top keeps the offset whatever the sizes", LEFT_TOP, STRETCH_NONE, plain, 10, 20, 1, 1, parent, 40, 30,
         Placement(110, 70, 40, 30)},
        {"centre-centre puts the centres together", CENTER_CENTER, STRETCH_NONE, plain, 0, 0, 1, 1, parent, 40, 30,
         Placement(230, 135, 40, 30)},
        {"centre-centre at scale 2", CENTER_CENTER, STRETCH_NONE, plain, 0, 0, 2, 2, parent, 40, 30,
         Placement(210, 120, 80, 60, 2, 2)},
        {"centre-centre with an offset of 5", CENTER_CENTER, STRETCH_NONE, plain, 5, 0, 1, 1, parent, 40, 30,
         Placement(235, 135, 40, 30)},
        {"right-bottom with a margin of 4", RIGHT_BOTTOM, STRETCH_NONE, plain, -4, -4, 1, 1, parent, 40, 30,
         Placement(356, 216, 40, 30)},
        {"centre-top", CENTER_TOP, STRETCH_NONE, plain, 0, 0, 1, 1, parent, 40, 30, Placement(230, 50, 40, 30)},
        {"right-centre", RIGHT_CENTER, STRETCH_NONE, plain, 0, 0, 1, 1, parent, 40, 30, Placement(360, 135, 40, 30)},
        {"left-bottom", LEFT_BOTTOM, STRETCH_NONE, plain, 0, 0, 1, 1, parent, 40, 30, Placement(100, 220, 40, 30)},
        {"left-bottom2 hangs the child below the parent", LEFT_BOTTOM2, STRETCH_NONE, plain, 0, 0, 1, 1, parent, 40, 30,
         Placement(100, 250, 40, 30)},
        {"stretch x fills the parent's width", LEFT_TOP, STRETCH_X, plain, 0, 0, 1, 1, parent, 100, 30,
         Placement(100, 50, 300, 30, 3, 1)},
        {"stretch x divides by the relative scale", LEFT_TOP, STRETCH_X, plain, 0, 0, 2, 1, parent, 100, 30,
         Placement(100, 50, 150, 30, 1.5f, 1)},
        {"stretch y fills the parent's height", LEFT_TOP, STRETCH_Y, plain, 0, 0, 1, 1, parent, 100, 50,
         Placement(100, 50, 100, 200, 1, 4)},
        {"stretch xy then centred", CENTER_CENTER, STRETCH_XY, plain, 0, 0, 1, 1, parent, 100, 50,
         Placement(100, 50, 300, 200, 3, 4)},
        {"stretch of a child without size keeps its scale", LEFT_TOP, STRETCH_XY, plain, 0, 0, 2, 2, parent, 0, 0,
         Placement(100, 50, 0, 0, 2, 2)},
        {"inherited scale multiplies the parent's", LEFT_TOP, STRETCH_NONE, inherit, 0, 0, 0.5f, 0.5f,
         Placement(0, 0, 300, 200, 2, 2), 40, 30, Placement(0, 0, 40, 30, 1, 1)},
        {"without inheritance the relative scale stays", LEFT_TOP, STRETCH_NONE, plain, 0, 0, 0.5f, 0.5f,
         Placement(0, 0, 300, 200, 2, 2), 40, 30, Placement(0, 0, 20, 15, 0.5f, 0.5f)},
    };
    for (const AlignCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto child = MakeBox("Child", c.childW, c.childH);
        CG3DResChild link("Child", child.get());
        link.align = c.align;
        link.stretch = c.stretch;
        link.status = c.status;
        // Width and height are 0 here because the size comes from the child's rectangle, not from
        // opos.
        link.opos = Placement(c.offsetX, c.offsetY, 0, 0, c.relScaleX, c.relScaleY);
        link.CalcAlignPosition(c.parent);
        EXPECT_FLOAT_EQ(link.pos.x, c.expected.x);
        EXPECT_FLOAT_EQ(link.pos.y, c.expected.y);
        EXPECT_FLOAT_EQ(link.pos.scaleX, c.expected.scaleX);
        EXPECT_FLOAT_EQ(link.pos.scaleY, c.expected.scaleY);
        EXPECT_FLOAT_EQ(link.pos.width, c.expected.width);
        EXPECT_FLOAT_EQ(link.pos.height, c.expected.height);
        // Plain anchors update LastObject too, so an object placed to the right can follow a link
        // of whatever alignment.
        EXPECT_EQ(CG3DResChild::LastObject, &link);
    }
}

// The previous link ends at 100 + 40 = 140. Its absolute edge is added to the parent's x and the
// link's own offset, so a parent at 100 gives 100 + 8 + 140 = 248.
TEST_F(LayoutTest, RightObjectFollowsThePreviousObjectAndKeepsTheParentX)
{
    auto first = MakeBox("First", 40, 10);
    auto second = MakeBox("Second", 20, 10);
    CG3DResChild previous("First", first.get());
    previous.opos.x = 100;
    CG3DResChild next("Second", second.get());
    next.align = RIGHT_OBJECT;
    next.opos.x = 8;

    for (const float parentX : {0.0f, 100.0f})
    {
        SCOPED_TRACE(parentX);
        const CG3DPos atZero = Placement(0, 0, 500, 100);
        // Has to run again in each round: placing next made next itself the last object, and it
        // would otherwise follow its own position.
        previous.CalcAlignPosition(atZero);
        next.CalcAlignPosition(Placement(parentX, 0, 500, 100));
        EXPECT_FLOAT_EQ(next.pos.x, parentX + 8 + 140);
    }
}

// Row: First (40 wide at x 10) holding Inner (20 wide at x 100 inside it), then
// Next placed right of the last link computed. The layout pass enters First's
// subtree, so Next follows Inner; the draw pass skips an inactive subtree, so
// Next then follows First. Boxes without colours draw nothing in GL.
TEST_F(LayoutTest, RightObjectFollowsTheLastLinkComputedByThePass)
{
    auto row = MakeBox("Row", 500, 50);
    auto first = MakeBox("First", 40, 10);
    auto inner = MakeBox("Inner", 20, 10);
    auto next = MakeBox("Next", 10, 10);
    row->children.emplace_back("First", first.get());
    row->children.back().opos.x = 10;
    first->children.emplace_back("Inner", inner.get());
    CG3DResChild& innerLink = first->children.back();
    innerLink.opos.x = 100;
    row->children.emplace_back("Next", next.get());
    // Taken after the last insertion into the row's children, so that no growth of the container
    // can move the link away from the reference.
    CG3DResChild& nextLink = row->children.back();
    nextLink.align = RIGHT_OBJECT;
    nextLink.opos.x = 2;

    CG3DPos origin = Placement(0, 0, 500, 50);
    row->CalcPositions(origin);
    // Inner sits at 10 + 100 = 110 and is 20 wide, so Next starts at 132.
    EXPECT_FLOAT_EQ(nextLink.pos.x, 2 + 110 + 20);

    innerLink.status &= ~CG3DResChild::ACTIVE;
    // The qualified call runs the base class's drawing of the children directly and bypasses any
    // override in the box. First is now the last link computed before Next, which gives 2 + 10 +
    // 40 = 52.
    row->CG3DResource::Draw(origin);
    EXPECT_FLOAT_EQ(nextLink.pos.x, 2 + 10 + 40);
    row->CalcPositions(origin);
    EXPECT_FLOAT_EQ(nextLink.pos.x, 2 + 110 + 20) << "the layout pass enters inactive links";
    EXPECT_EQ(CG3DResChild::LastObject, &nextLink);
}

// The distance below the reference is the larger of its own height and the lowest end of its
// active children. Inner ends at 60 + 30 = 90, beyond the height of 50, so Below starts at 35 + 90
// = 125. With Inner inactive the height decides and gives 85.
TEST_F(LayoutTest, BottomObjectGoesBelowTheReferenceAndWhatItShows)
{
    auto reference = MakeBox("Reference", 100, 50);
    auto inner = MakeBox("Inner", 20, 30);
    auto below = MakeBox("Below", 100, 10);
    reference->children.emplace_back("Inner", inner.get());
    CG3DResChild& innerLink = reference->children.back();
    innerLink.opos.y = 60;

    CG3DResChild refLink("Reference", reference.get());
    // Added to the default status rather than assigned, so that the link's other flags survive.
    refLink.status |= CG3DResChild::REFERENCE;
    refLink.opos.y = 25;
    CG3DResChild belowLink("Below", below.get());
    // The centre anchor is combined in to show that it does not shift the y taken from the
    // reference.
    belowLink.align = BOTTOM_OBJECT | CENTER_CENTER;
    belowLink.opos.y = 1000; // replaced by the reference's extent

    const CG3DPos parent = Placement(0, 10, 400, 400);
    // Must come before Below is placed, since this call makes the link the reference; its y is 10
    // + 25 = 35.
    refLink.CalcAlignPosition(parent);
    EXPECT_EQ(CG3DResChild::LastReference, &refLink);
    belowLink.CalcAlignPosition(parent);
    EXPECT_FLOAT_EQ(belowLink.pos.y, 35 + 90);

    innerLink.status &= ~CG3DResChild::ACTIVE;
    belowLink.CalcAlignPosition(parent);
    EXPECT_FLOAT_EQ(belowLink.pos.y, 35 + 50);
    EXPECT_EQ(CG3DResChild::LastReference, &refLink) << "only REFERENCE links become the reference";
}

// Scale applies to heights only, not to the offsets of nested links. The flag is needed on both
// inner links, or the reference's scale would not reach Deep.
TEST_F(LayoutTest, BottomObjectMeasuresWithTheReferenceScaleAndNestedOffsets)
{
    auto reference = MakeBox("Reference", 100, 50);
    auto middle = MakeBox("Middle", 10, 10);
    auto deep = MakeBox("Deep", 10, 20);
    reference->children.emplace_back("Middle", middle.get());
    reference->children.back().opos.y = 10;
    reference->children.back().status |= CG3DResChild::INHERITSCALE;
    middle->children.emplace_back("Deep", deep.get());
    middle->children.back().opos.y = 40;
    middle->children.back().status |= CG3DResChild::INHERITSCALE;

    CG3DResChild refLink("Reference", reference.get());
    refLink.status |= CG3DResChild::REFERENCE;
    refLink.opos.scaleY = 2;
    // Uses the reference's own box as its child, which is enough because only y is compared.
    CG3DResChild belowLink("Below", reference.get());
    belowLink.align = BOTTOM_OBJECT;

    refLink.CalcAlignPosition(Placement(0, 0, 400, 400));
    belowLink.CalcAlignPosition(Placement(0, 0, 400, 400));
    // The reference is 100 high at scale 2; Deep ends at 10 + 40 + 20 x 2 = 90
    // since it inherits the reference's relative scale through Middle.
    EXPECT_FLOAT_EQ(belowLink.pos.y, 100);
    // Deep now ends at 10 + 70 + 20 x 2 = 120, below the reference's 100. The extent is measured
    // when the lower link is placed, so the reference need not be placed again.
    middle->children.back().opos.y = 70;
    belowLink.CalcAlignPosition(Placement(0, 0, 400, 400));
    EXPECT_FLOAT_EQ(belowLink.pos.y, 120);
}

// A link without a resource still gets its offset applied, 3 + 7 = 10, but it does not become the
// last object. Objects after it keep following the last link that had a resource.
TEST_F(LayoutTest, UnresolvedChildIsReportedAndChangesNoReference)
{
    CG3DResChild placed("Placed", nullptr);
    auto box = MakeBox("Box", 10, 10);
    CG3DResChild earlier("Box", box.get());
    // Gives LastObject a known value that the failing link could overwrite.
    earlier.CalcAlignPosition(Placement(0, 0, 10, 10));
    placed.opos.x = 7;
    testing::internal::CaptureStdout();
    placed.CalcAlignPosition(Placement(3, 0, 10, 10));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** NULL Error in CG3DResChild::CalcAlignPosition\n");
    EXPECT_FLOAT_EQ(placed.pos.x, 10);
    EXPECT_EQ(CG3DResChild::LastObject, &earlier);
}

using LayoutDeathTest = LayoutTest;

// Both pointers are null here, so neither alignment has anything to follow. EXPECT_EXIT runs the
// call in a child process, which lets the test go on to the second case after the first has ended
// its process.
TEST_F(LayoutDeathTest, PlacementAfterNothingEndsTheProgramWithTheFaultStatus)
{
    auto box = MakeBox("Box", 10, 10);
    CG3DResChild right("Box", box.get());
    right.align = RIGHT_OBJECT;
    EXPECT_EXIT(right.CalcAlignPosition(Placement(0, 0, 10, 10)), ::testing::ExitedWithCode(exitstatus::kFault), "");
    CG3DResChild below("Box", box.get());
    below.align = BOTTOM_OBJECT;
    EXPECT_EXIT(below.CalcAlignPosition(Placement(0, 0, 10, 10)), ::testing::ExitedWithCode(exitstatus::kFault), "");
}

// Mode 1 moves x alone and mode 2 y alone, 0 moves both, and 3 behaves like 1. The start values 1
// and 5 differ from the new 250, so a coordinate that should stay put is easy to tell.
TEST_F(LayoutTest, SetOffsetModesChooseTheCoordinates)
{
    struct Case
    {
        int mode;
        float x, y;
    } const cases[] = {{1, 250, 5}, {2, 1, 250}, {3, 250, 5}, {0, 250, 250}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        auto box = MakeBox("Box", 10, 10);
        CG3DResChild link("Box", box.get());
        link.opos.x = 1;
        link.opos.y = 5;
        float x = 0;
        float y = 0;
        // The two pointers receive the link's final coordinates, including the one the mode left
        // unchanged.
        link.SetOffset(250, 250, c.mode, &x, &y);
        EXPECT_FLOAT_EQ(link.opos.x, c.x);
        EXPECT_FLOAT_EQ(link.opos.y, c.y);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
    }
}

// The limits apply only along the slider's direction: x when horizontal, y when vertical. In the
// second row x goes from -3 up to 10 while y stays 300, although that is above the limit of 200.
TEST_F(LayoutTest, SetOffsetClampsTheMovingCoordinateOfASlider)
{
    struct Case
    {
        const char* what;
        int vertical;
        int mode;
        float x, y;
        float expectedX, expectedY;
    } const cases[] = {
        {"horizontal, above the upper limit", 0, 1, 250, 0, 200, 5},
        {"horizontal, below the lower limit", 0, 0, -3, 300, 10, 300},
        {"vertical, both coordinates", 1, 0, 500, 4, 500, 10},
        {"vertical, within the limits", 1, 2, 0, 120, 1, 120},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CG3DResourceSlider slider;
        slider.vertical = c.vertical;
        slider.limitMin = 10;
        slider.limitMax = 200;
        // Made anew for each row because SetOffset changes opos, and the unmoved coordinates are
        // expected at their start values of 1 and 5.
        CG3DResChild link("Knob", &slider);
        link.opos.x = 1;
        link.opos.y = 5;
        float x = 0;
        float y = 0;
        link.SetOffset(c.x, c.y, c.mode, &x, &y);
        EXPECT_FLOAT_EQ(link.opos.x, c.expectedX);
        EXPECT_FLOAT_EQ(link.opos.y, c.expectedY);
        EXPECT_FLOAT_EQ(x, c.expectedX);
        EXPECT_FLOAT_EQ(y, c.expectedY);
    }
}

} // namespace
