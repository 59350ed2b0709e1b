// The interface scale: its words and file names, and the conversion between window and
// logical pixels that the overlay, the pointer, the clip frames and the checker share.
#include "g3d/resources/InterfaceScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InterfaceScale, EachScaleHasItsWordSuffixAndFactor)
{
    const struct
    {
        int halves;
        const char* word;
        const char* suffix;
        float factor;
    } cases[] = {
        {2, "1", "", 1.0f},        {3, "1.5", "@1.5x", 1.5f}, {4, "2", "@2x", 2.0f},
        {5, "2.5", "@2.5x", 2.5f}, {6, "3", "@3x", 3.0f},
    };
    std::vector<int> all;
    for (const CInterfaceScale& scale : CInterfaceScale::All())
        all.push_back(scale.Halves());
    EXPECT_EQ(all, (std::vector<int>{2, 3, 4, 5, 6}));
    for (const auto& c : cases)
    {
        const CInterfaceScale scale = CInterfaceScale::FromHalves(c.halves);
        EXPECT_EQ(scale.Word(), c.word);
        EXPECT_EQ(scale.Suffix(), c.suffix);
        EXPECT_EQ(scale.Factor(), c.factor);
        CInterfaceScale read;
        ASSERT_TRUE(CInterfaceScale::FromWord(c.word, read)) << c.word;
        EXPECT_EQ(read, scale) << c.word;
    }
}

TEST(InterfaceScale, WordsOfNoStepAndHalvesOutOfRangeAreNotScales)
{
    for (const char* word : {"", "0", "0.5", "1.25", "1.50", " 2", "2x", "3.5", "4"})
    {
        CInterfaceScale scale = CInterfaceScale::FromHalves(3);
        EXPECT_FALSE(CInterfaceScale::FromWord(word, scale)) << '"' << word << '"';
        EXPECT_EQ(scale.Halves(), 3) << '"' << word << '"'; // left as it was
    }
    EXPECT_EQ(CInterfaceScale::FromHalves(0).Halves(), 2);
    EXPECT_EQ(CInterfaceScale::FromHalves(7).Halves(), 6);
    EXPECT_TRUE(CInterfaceScale().IsOne());
}

TEST(InterfaceScale, FileNamesCarryTheSuffixBeforeTheLastComponentsExtension)
{
    const CInterfaceScale two = CInterfaceScale::FromHalves(4);
    EXPECT_EQ(two.FileName("gui/A_bodies.tga"), "gui/A_bodies@2x.tga");
    EXPECT_EQ(two.FileName("fonts/sans14"), "fonts/sans14@2x");
    EXPECT_EQ(two.FileName("data.v2/bodies"), "data.v2/bodies@2x"); // a dot in a folder is no extension
    EXPECT_EQ(CInterfaceScale::FromHalves(3).FileName("a.b.tga"), "a.b@1.5x.tga");
    EXPECT_EQ(CInterfaceScale().FileName("gui/bodies.tga"), "gui/bodies.tga");
}

// Window pixels, in order from -3, and the logical pixel each belongs to.
TEST(InterfaceScale, WindowPixelsRoundDownToTheLogicalPixelHoldingTheirCentre)
{
    const struct
    {
        int halves;
        int logical[9]; // of window pixels -3 .. 5
    } cases[] = {
        {2, {-3, -2, -1, 0, 1, 2, 3, 4, 5}}, {3, {-2, -1, -1, 0, 1, 1, 2, 3, 3}}, {4, {-2, -1, -1, 0, 0, 1, 1, 2, 2}},
        {5, {-1, -1, -1, 0, 0, 1, 1, 1, 2}}, {6, {-1, -1, -1, 0, 0, 0, 1, 1, 1}},
    };
    for (const auto& c : cases)
    {
        const CInterfaceScale scale = CInterfaceScale::FromHalves(c.halves);
        for (int w = -3; w <= 5; ++w)
            EXPECT_EQ(scale.ToLogical(w), c.logical[w + 3]) << "window pixel " << w << " at " << scale.Word();
    }
}

// The rule agrees with the overlay's projection, one logical pixel to Factor() window
// pixels: a window pixel's centre lies inside the logical pixel it is given, and the
// edge conversion is the exact inverse of it, for odd and negative coordinates too.
TEST(InterfaceScale, LogicalEdgesAreTheExactInverseAndMatchTheProjection)
{
    for (const CInterfaceScale& scale : CInterfaceScale::All())
    {
        for (int w = -40; w <= 40; ++w)
        {
            const int l = scale.ToLogical(w);
            const float centre = (static_cast<float>(w) + 0.5f) / scale.Factor();
            EXPECT_LE(static_cast<float>(l), centre) << w << " at " << scale.Word();
            EXPECT_GT(static_cast<float>(l + 1), centre) << w << " at " << scale.Word();
            EXPECT_LE(scale.ToWindow(l), w) << w << " at " << scale.Word();
            EXPECT_GT(scale.ToWindow(l + 1), w) << w << " at " << scale.Word();
        }
        for (int l = -20; l <= 20; ++l)
        {
            EXPECT_EQ(scale.ToLogical(scale.ToWindow(l)), l) << l << " at " << scale.Word();
            EXPECT_EQ(scale.ToLogical(scale.ToWindow(l) - 1), l - 1) << l << " at " << scale.Word();
        }
    }
}

TEST(InterfaceScale, SpansConvertTheirEdgesSoNeighboursStayAdjacent)
{
    const CInterfaceScale oneHalf = CInterfaceScale::FromHalves(3);
    // Logical 1 to 4 at 1.5 is window 1.5 to 6: the pixels 1 to 5, whose centres it holds.
    const CWindowSpan span = WindowSpan(oneHalf, 1, 4);
    EXPECT_EQ(span.start, 1);
    EXPECT_EQ(span.size, 5);
    for (const CInterfaceScale& scale : CInterfaceScale::All())
    {
        int end = scale.ToWindow(-7);
        for (int from = -7; from < 12; from += 3)
        {
            const CWindowSpan s = WindowSpan(scale, from, from + 3);
            EXPECT_EQ(s.start, end) << from << " at " << scale.Word();
            end = s.start + s.size;
        }
        EXPECT_EQ(end, scale.ToWindow(14)) << scale.Word();
    }
}

TEST(InterfaceScale, WindowSizesAndTexelCountsInLogicalPixels)
{
    const struct
    {
        int halves, window, logical;
    } sizes[] = {
        {2, 1001, 1001}, {3, 1920, 1280}, {3, 1080, 720}, {3, 1919, 1279},
        {4, 1081, 540},  {5, 1001, 400},  {6, 2160, 720},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(CInterfaceScale::FromHalves(c.halves).LogicalSize(c.window), c.logical)
            << c.window << " at " << c.halves;
    // Texels of a file made for the scale: rounded up, so that a text never measures short.
    const CInterfaceScale oneHalf = CInterfaceScale::FromHalves(3);
    EXPECT_EQ(oneHalf.TexelsToLogical(0), 0);
    EXPECT_EQ(oneHalf.TexelsToLogical(3), 2);
    EXPECT_EQ(oneHalf.TexelsToLogical(4), 3);
    EXPECT_EQ(CInterfaceScale::FromHalves(5).TexelsToLogical(6), 3);
    EXPECT_EQ(CInterfaceScale().TexelsToLogical(7), 7);
}

} // namespace
