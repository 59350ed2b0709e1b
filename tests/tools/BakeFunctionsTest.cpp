// The bake tool's pure functions: map repair and resampling, glyph packing, the metrics file.

#include "g3d/resources/GL_FontTableau.h"
#include "tools/DataBaker.h"
#include "tools/FontBaker.h"
#include "tools/MapRepair.h"
#include "tools/MapResampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

CBakeImage Filled(int width, int height, int channels, unsigned char value)
{
    CBakeImage image(width, height, channels);
    std::fill(image.pixels.begin(), image.pixels.end(), value);
    return image;
}

} // namespace

// A map with bright and dark meridian stripes and a black gap at its south pole in the
// first columns: filled column by column, the gap and the cap around it showed as rays
// meeting at the pole.
TEST(MapRepair, PolarGapBecomesACalmCapOfOneColourAtThePole)
{
    const int w = 64, h = 64, gapColumns = 24, gapRows = 6;
    CBakeImage map(w, h, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *map.Pixel(x, y) = (x / 4) % 2 ? 200 : 60;
    for (int y = h - gapRows; y < h; ++y)
        for (int x = 0; x < gapColumns; ++x)
            *map.Pixel(x, y) = 0;
    const CBakeImage before = map;

    ASSERT_TRUE(FillPolarGaps(map));
    int least = 255, most = 0;
    for (int x = 0; x < w; ++x)
    {
        least = std::min<int>(least, *map.Pixel(x, h - 1));
        most = std::max<int>(most, *map.Pixel(x, h - 1));
    }
    EXPECT_LE(most - least, 1) << "the pole row is one colour";
    EXPECT_NEAR(least, 130, 2); // the mean of the stripes
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_GE(*map.Pixel(x, y), 16) << x << ", " << y;
    // Far from the gap the map is as it was.
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(*map.Pixel(x, y), *before.Pixel(x, y)) << x << ", " << y;
}

TEST(MapRepair, MapWithoutGapsIsLeftAsItIs)
{
    CBakeImage map(32, 16, 3);
    for (size_t i = 0; i < map.pixels.size(); ++i)
        map.pixels[i] = static_cast<unsigned char>(40 + (i * 37) % 200);
    const CBakeImage before = map;
    EXPECT_FALSE(FillPolarGaps(map));
    EXPECT_EQ(map.pixels, before.pixels);
}

TEST(MapResampler, KeepsQuadrantsWhereTheyAre)
{
    // 8 x 4 map: north-west red, north-east green, south-west blue, south-east white.
    CBakeImage map(8, 4, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const bool east = x >= 4, south = y >= 2;
            unsigned char* p = map.Pixel(x, y);
            p[0] = (!south && !east) || (south && east) ? 255 : 0;
            p[1] = (!south && east) || (south && east) ? 255 : 0;
            p[2] = south ? 255 : 0;
        }
    for (const int scale : {2, 3})
    {
        SCOPED_TRACE(scale);
        const CBakeImage out = ResampleMap(map, 8 * scale, 4 * scale);
        // The centre of each quadrant, as red + green + blue bits 4, 2, 1.
        auto colour = [&](int x, int y) {
            const unsigned char* p = out.Pixel(x * scale, y * scale);
            return (p[0] > 200) * 4 + (p[1] > 200) * 2 + (p[2] > 200);
        };
        EXPECT_EQ(colour(2, 1), 4); // red
        EXPECT_EQ(colour(6, 1), 2); // green
        EXPECT_EQ(colour(2, 3), 1); // blue
        EXPECT_EQ(colour(6, 3), 7); // white
    }
}

TEST(MapResampler, WrapsInLongitudeButNotOverThePoles)
{
    // A bright meridian in the first column and a bright top row on a dark map.
    CBakeImage map = Filled(16, 8, 1, 0);
    for (int y = 0; y < 8; ++y)
        *map.Pixel(0, y) = 255;
    for (int x = 0; x < 16; ++x)
        *map.Pixel(x, 0) = 255;
    const CBakeImage out = ResampleMap(map, 32, 16);
    // The last column neighbours the first across the date line.
    EXPECT_GT(*out.Pixel(31, 8), 40);
    EXPECT_LT(*out.Pixel(16, 8), 5);
    // The south pole row does not see the north pole row.
    EXPECT_LT(*out.Pixel(16, 15), 5);
}

TEST(MapResampler, AveragesDetailFinerThanTheNewPixels)
{
    CBakeImage board(64, 32, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            *board.Pixel(x, y) = ((x + y) % 2) ? 255 : 0;
    const CBakeImage out = ResampleMap(board, 16, 8);
    for (const unsigned char v : out.pixels)
        EXPECT_NEAR(v, 128, 12);
}

TEST(MapResampler, KeepsAnEvenColourAtEverySize)
{
    const CBakeImage map = Filled(20, 10, 3, 200);
    const int sizes[][2] = {{40, 20}, {60, 30}, {10, 5}, {7, 3}, {20, 10}, {64, 32}};
    for (const auto& size : sizes)
    {
        SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
        const CBakeImage out = ResampleMap(map, size[0], size[1]);
        ASSERT_EQ(out.width, size[0]);
        ASSERT_EQ(out.height, size[1]);
        ASSERT_EQ(out.channels, 3);
        for (const unsigned char v : out.pixels)
            ASSERT_EQ(v, 200);
    }
}

TEST(PackGlyphCells, LeavesAGapAroundEveryCellAndSkipsEmptyOnes)
{
    std::vector<int> widths(256);
    for (int i = 0; i < 256; ++i)
        widths[i] = (i < 32) ? 0 : 3 + (i * 7) % 15;
    int w = 0, h = 0;
    const std::vector<CGlyphRect> rects = PackGlyphCells(widths, 21, w, h);
    ASSERT_EQ(rects.size(), 256u);
    EXPECT_EQ(w & (w - 1), 0) << "width " << w << " is not a power of two";
    EXPECT_EQ(h & (h - 1), 0) << "height " << h << " is not a power of two";
    for (int i = 0; i < 256; ++i)
    {
        const CGlyphRect& a = rects[i];
        if (widths[i] == 0)
        {
            EXPECT_EQ(a, (CGlyphRect{0, 0, 0, 0})) << i;
            continue;
        }
        EXPECT_EQ(a[2] - a[0], widths[i]) << i;
        EXPECT_EQ(a[3] - a[1], 21) << i;
        EXPECT_TRUE(a[0] >= 1 && a[1] >= 1 && a[2] < w && a[3] < h) << i;
        for (int j = i + 1; j < 256; ++j)
        {
            const CGlyphRect& b = rects[j];
            if (widths[j] == 0)
                continue;
            // Cells grown by the one-pixel gap must still not overlap.
            const bool apart = a[2] + 1 <= b[0] || b[2] + 1 <= a[0] || a[3] + 1 <= b[1] || b[3] + 1 <= a[1];
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(GlyphMetricsBytes, StoresFourLittleEndianIntegersPerCode)
{
    std::array<CGlyphRect, 256> rects{};
    rects[0] = {1, 2, 3, 4};
    rects[0xE4] = {0x01020304, 17, -1, 300};
    const std::vector<unsigned char> bytes = GlyphMetricsBytes(rects);
    ASSERT_EQ(bytes.size(), 4096u);
    const unsigned char first[16] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
    EXPECT_TRUE(std::equal(first, first + 16, bytes.begin()));
    const unsigned char umlaut[16] = {4, 3, 2, 1, 17, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x2C, 1, 0, 0};
    EXPECT_TRUE(std::equal(umlaut, umlaut + 16, bytes.begin() + 16 * 0xE4));
    EXPECT_TRUE(std::all_of(bytes.begin() + 16, bytes.begin() + 16 * 0xE4, [](unsigned char b) { return b == 0; }));
}

// The baker names the files of each scale by the rules the viewer loads them by: every
// scale above 1, and for each the font and picture files the loaders ask for.
TEST(BakedScales, AreTheViewersScalesAboveOneInTheFilesItLoads)
{
    std::vector<CInterfaceScale> above;
    for (const CInterfaceScale& scale : CInterfaceScale::All())
        if (!scale.IsOne())
            above.push_back(scale);
    EXPECT_EQ(BakedScales(), above);
    for (const CInterfaceScale& scale : CInterfaceScale::All())
    {
        const CGL_FontTableau::CFiles font = CGL_FontTableau::Files("Resource/fonts", "sans14" + scale.Suffix());
        EXPECT_EQ(BakedFontFiles("sans14", scale), (std::vector<std::string>{font.glyphs, font.alpha, font.metrics}));
        // The sheet's FILES line names bodies.tga and A_bodies.tga in Resource/gui/.
        EXPECT_EQ(BakedSheetFiles("bodies", scale),
                  (std::vector<std::string>{"Resource/gui/" + scale.FileName("bodies.tga"),
                                            "Resource/gui/" + scale.FileName("A_bodies.tga")}));
    }
    EXPECT_EQ(BakedSheetFiles("bodies", CInterfaceScale::FromHalves(5))[1], "Resource/gui/A_bodies@2.5x.tga");
}
