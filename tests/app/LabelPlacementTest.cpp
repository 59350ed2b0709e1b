// Moon labels that would overlap: the nearer moon's label stays.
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
    const char* shown;
};

TEST(LabelPlacement, TheNearerMoonsLabelStaysWhereTwoWouldOverlap)
{
    const CCase cases[] = {
        {"apart", {Box(0, 0, 0.5), Box(100, 0, 0.4)}, "11"},
        {"edges touching share no pixel", {Box(0, 0, 0.5), Box(60, 0, 0.4), Box(0, 16, 0.3)}, "111"},
        {"overlapping: the nearer wins", {Box(0, 0, 0.5), Box(30, 5, 0.4)}, "01"},
        {"the first is nearer", {Box(0, 0, 0.3), Box(30, 5, 0.4)}, "10"},
        {"equal depth: the earlier wins", {Box(0, 0, 0.4), Box(30, 5, 0.4)}, "10"},
        // A label left out covers nothing: the third overlaps only the left-out second.
        {"a chain", {Box(0, 0, 0.1), Box(50, 0, 0.2), Box(100, 0, 0.3)}, "101"},
        {"none", {}, ""},
    };
    for (CCase c : cases)
    {
        LeaveOutCoveredLabels(c.labels);
        EXPECT_EQ(Shown(c.labels), c.shown) << c.what;
    }
}

} // namespace
