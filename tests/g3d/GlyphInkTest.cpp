#include "g3d/resources/GlyphInk.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// An 8 x 6 alpha image, empty but for the texels a case names.
std::vector<unsigned char> Image(std::initializer_list<std::array<int, 2>> inked)
{
    std::vector<unsigned char> alpha(8 * 6, 0);
    for (const std::array<int, 2>& xy : inked)
        alpha[xy[1] * 8 + xy[0]] = 200;
    return alpha;
}

struct InkCase
{
    const char* name;
    std::vector<unsigned char> alpha; // empty: no alpha known
    std::array<int32_t, 4> rect;
    bool shows;
    std::array<int32_t, 4> ink;
};

class GlyphInk : public testing::TestWithParam<InkCase>
{
};

TEST_P(GlyphInk, CoversEveryPixelThatCanReachInk)
{
    const InkCase& c = GetParam();
    std::array<int32_t, 4> ink{-1, -1, -1, -1};
    EXPECT_EQ(GlyphInkBounds(c.alpha.empty() ? nullptr : c.alpha.data(), 8, 6, c.rect.data(), ink.data()), c.shows);
    EXPECT_EQ(ink, c.ink);
}

// rect and ink are x1, y1, x2, y2 with x2 and y2 exclusive.
INSTANTIATE_TEST_SUITE_P(
    Table, GlyphInk,
    testing::Values(InkCase{"blank", Image({}), {1, 1, 5, 5}, false, {0, 0, 0, 0}},
                    // One texel of ink, and one texel to spare around it.
                    InkCase{"inkInTheMiddle", Image({{3, 2}}), {0, 0, 8, 6}, true, {2, 1, 5, 4}},
                    InkCase{"inkAtTheCorner", Image({{1, 1}}), {1, 1, 5, 5}, true, {1, 1, 3, 3}},
                    // The filter reaches one texel beyond the rectangle: a neighbour's ink there
                    // shows at the glyph's edge.
                    InkCase{"neighbourInkLeft", Image({{0, 3}}), {1, 1, 5, 5}, true, {1, 2, 2, 5}},
                    InkCase{"neighbourInkBelow", Image({{2, 5}}), {1, 1, 5, 5}, true, {1, 4, 4, 5}},
                    InkCase{"neighbourTwoAwayIsOutOfReach", Image({{7, 3}}), {1, 1, 5, 5}, false, {0, 0, 0, 0}},
                    InkCase{"noAlphaKnownGivesTheRect", {}, {1, 1, 5, 5}, true, {1, 1, 5, 5}},
                    InkCase{"rectBeyondTheImageGivesTheRect", Image({}), {6, 0, 10, 4}, true, {6, 0, 10, 4}},
                    InkCase{"emptyRect", Image({{3, 3}}), {3, 3, 3, 5}, false, {0, 0, 0, 0}},
                    InkCase{"insideOutRect", Image({{3, 3}}), {5, 1, 1, 5}, false, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<InkCase>& info) { return info.param.name; });

} // namespace
