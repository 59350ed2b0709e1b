// Moon labels that would overlap: the nearer moon's label stays; none stays under
// the interface.
#include "app/LabelPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CLabelBox Box(float x, float y, double depth)
{
    CLabelBox b;
    b.x = x;
    b.y = y;
    b.width = 60.0f;
    b.height = 16.0f;
    b.depth = depth;
    return b;
}

CLabelRect Rect(float x, float y, float width, float height)
{
    return CLabelRect{x, y, width, height};
}

std::string Shown(const std::vector<CLabelBox>& labels)
{
    std::string s;
    for (const CLabelBox& b : labels)
        s += b.shown ? '1' : '0';
    return s;
}

struct CCase
{
    const char* what;
    std::vector<CLabelBox> labels;
    std::vector<CLabelRect> avoid;
    const char* shown;
};

// One placement object for all cases, as the viewer keeps one from frame to frame:
// nothing of an earlier frame may decide a later one.
void ExpectShown(const CCase* cases, std::size_t count)
{
    CLabelPlacement placement;
    for (std::size_t i = 0; i < count; ++i)
    {
        placement.boxes = cases[i].labels;
        placement.avoid = cases[i].avoid;
        placement.LeaveOutCovered();
        EXPECT_EQ(Shown(placement.boxes), cases[i].shown) << cases[i].what;
    }
}

TEST(LabelPlacement, TheNearerMoonsLabelStaysWhereTwoWouldOverlap)
{
    const CCase cases[] = {
        {"apart", {Box(0, 0, 0.5), Box(100, 0, 0.4)}, {}, "11"},
        {"edges touching share no pixel", {Box(0, 0, 0.5), Box(60, 0, 0.4), Box(0, 16, 0.3)}, {}, "111"},
        {"overlapping: the nearer wins", {Box(0, 0, 0.5), Box(30, 5, 0.4)}, {}, "01"},
        {"the first is nearer", {Box(0, 0, 0.3), Box(30, 5, 0.4)}, {}, "10"},
        {"equal depth: the earlier wins", {Box(0, 0, 0.4), Box(30, 5, 0.4)}, {}, "10"},
        {"equal depth, the earlier one last in depth order",
         {Box(0, 0, 0.4), Box(200, 0, 0.1), Box(30, 5, 0.4)},
         {},
         "110"},
        // A label left out covers nothing: the third overlaps only the left-out second.
        {"a chain", {Box(0, 0, 0.1), Box(50, 0, 0.2), Box(100, 0, 0.3)}, {}, "101"},
        {"none", {}, {}, ""},
    };
    ExpectShown(cases, sizeof cases / sizeof cases[0]);
}

// The panel is 320 x 378 at (950, 250), GL orientation; a bar 900 x 50 at (0, 0).
TEST(LabelPlacement, NoLabelStaysUnderTheInterface)
{
    const CLabelRect panel = Rect(950, 250, 320, 378);
    const CLabelRect bar = Rect(0, 0, 900, 50);
    const CCase cases[] = {
        {"beside the panel", {Box(880, 300, 0.5)}, {panel}, "1"},
        {"its right edge on the panel's left edge", {Box(890, 300, 0.5)}, {panel}, "1"},
        {"one pixel into the panel", {Box(891, 300, 0.5)}, {panel}, "0"},
        {"inside the panel", {Box(1000, 400, 0.5)}, {panel}, "0"},
        {"above the panel, its bottom on the panel's top", {Box(1000, 628, 0.5)}, {panel}, "1"},
        {"reaching down into the panel", {Box(1000, 620, 0.5)}, {panel}, "0"},
        {"the nearest moon under the bar", {Box(100, 40, 0.1), Box(300, 100, 0.9)}, {panel, bar}, "01"},
        // A label under the interface covers nothing: the farther moon's label stays.
        {"under the panel beside a farther label", {Box(900, 300, 0.1), Box(850, 305, 0.5)}, {panel}, "01"},
        {"no interface", {Box(1000, 400, 0.5)}, {}, "1"},
    };
    ExpectShown(cases, sizeof cases / sizeof cases[0]);
}

} // namespace
