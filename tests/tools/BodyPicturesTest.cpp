// Round body pictures of the body bar: which part of a map faces the viewer, where
// the light comes from, the antialiased edge, the rings and the sheet's cell layout.

#include "tools/BodyPictures.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

// A 3-channel map of the given size filled by f(x, y) -> colour.
template<class F> CBakeImage MakeMap(int width, int height, F f)
{
    CBakeImage map(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::array<unsigned char, 3> c = f(x, y);
            std::copy(c.begin(), c.end(), map.Pixel(x, y));
        }
    return map;
}

CBakeImage Uniform(unsigned char v)
{
    return MakeMap(64, 32, [v](int, int) { return std::array<unsigned char, 3>{v, v, v}; });
}

int Alpha(const CPicture& p, int x, int y)
{
    return *p.alpha.Pixel(x, y);
}
int Red(const CPicture& p, int x, int y)
{
    return p.colour.Pixel(x, y)[0];
}

} // namespace

TEST(BodyPictures, MapFacesTheViewerNorthUpAndLongitudeZeroInTheMiddle)
{
    // North half red, south half blue; the middle column band (longitude 0) green.
    const CBakeImage map = MakeMap(128, 64, [](int x, int y) {
        if (x >= 56 && x < 72)
            return std::array<unsigned char, 3>{0, 255, 0};
        return y < 32 ? std::array<unsigned char, 3>{255, 0, 0} : std::array<unsigned char, 3>{0, 0, 255};
    });
    const CPicture p = RenderBodyDisc(map, 64, 30, false);
    const unsigned char* centre = p.colour.Pixel(32, 32);
    EXPECT_GT(centre[1], centre[0]);
    EXPECT_GT(centre[1], centre[2]);
    const unsigned char* top = p.colour.Pixel(12, 14);    // north-west of the middle
    const unsigned char* bottom = p.colour.Pixel(12, 50); // south-west
    EXPECT_GT(top[0], 100);
    EXPECT_LT(top[2], 20);
    EXPECT_GT(bottom[2], 100);
    EXPECT_LT(bottom[0], 20);
}

TEST(BodyPictures, DiscCoverageIsFullInsideEmptyOutsideAndPartialOnTheEdge)
{
    const CPicture p = RenderBodyDisc(Uniform(200), 64, 20.5f, false);
    EXPECT_EQ(Alpha(p, 32, 32), 255);
    EXPECT_EQ(Alpha(p, 0, 0), 0);
    EXPECT_EQ(Alpha(p, 32, 2), 0); // 30 pixels above the centre
    // Along the row next to the centre the edge at x = 11.5 halves pixel 11.
    EXPECT_GT(Alpha(p, 11, 31), 64);
    EXPECT_LT(Alpha(p, 11, 31), 192);
    // Outside the disc nothing is drawn, so no colour can bleed into filtered edges.
    EXPECT_EQ(Red(p, 0, 0), 0);
}

TEST(BodyPictures, PlanetsAreLitFromTheUpperLeftAndTheSunIsNot)
{
    const CPicture planet = RenderBodyDisc(Uniform(200), 64, 28, true);
    EXPECT_GT(Red(planet, 20, 20), Red(planet, 44, 44) + 60);
    const CPicture sun = RenderBodyDisc(Uniform(200), 64, 28, false);
    EXPECT_EQ(Red(sun, 19, 19), Red(sun, 44, 44)); // symmetric limb darkening only
    EXPECT_GT(Red(sun, 32, 32), Red(sun, 12, 32));
}

TEST(BodyPictures, RingIsBlendedOverThePictureBetweenItsRadii)
{
    CPicture p(64, 64);
    const unsigned char yellow[3] = {255, 220, 90};
    DrawRing(p, 27, 31, yellow);
    EXPECT_EQ(Alpha(p, 32, 32), 0);        // centre untouched
    EXPECT_EQ(Alpha(p, 32 + 29, 32), 255); // inside the band
    EXPECT_EQ(Red(p, 32 + 29, 32), 255);
    EXPECT_EQ(Alpha(p, 0, 0), 0); // corner beyond the outer radius
    // Over an opaque picture the coverage stays full and the colour changes.
    CPicture disc = RenderBodyDisc(Uniform(40), 64, 30, false);
    DrawRing(disc, 27, 31, yellow);
    EXPECT_EQ(Alpha(disc, 32 + 28, 32), 255);
    EXPECT_GT(Red(disc, 32 + 28, 32), 200);
}

TEST(BodyPictures, SheetHoldsThreeStatesPerBodyAndTheMarkerRing)
{
    const std::vector<CBakeImage> maps(9, Uniform(120));
    const std::vector<bool> lit(9, false);
    const CPicture sheet = BodyBarSheet(maps, lit);
    // 28 cells in rows of 8: 4 rows, already a power of two.
    EXPECT_EQ(sheet.colour.width, 512);
    EXPECT_EQ(sheet.colour.height, 256);
    EXPECT_EQ(sheet.alpha.width, 512);
    auto cellCentre = [](int index, int dx) {
        return std::make_pair((index % kSheetColumns) * kSheetCell + kSheetCell / 2 + dx,
                              (index / kSheetColumns) * kSheetCell + kSheetCell / 2);
    };
    for (int b = 0; b < 9; ++b)
    {
        SCOPED_TRACE(b);
        const auto normal = cellCentre(3 * b, 0);
        const auto hover = cellCentre(3 * b + 1, 0);
        EXPECT_EQ(Alpha(sheet, normal.first, normal.second), 255);
        EXPECT_GT(Red(sheet, hover.first, hover.second), Red(sheet, normal.first, normal.second));
        // The selected picture carries the wide ring at its very edge, the normal one not.
        const auto selectedEdge = cellCentre(3 * b + 2, 30);
        const auto normalEdge = cellCentre(3 * b, 30);
        EXPECT_EQ(Alpha(sheet, selectedEdge.first, selectedEdge.second), 255);
        EXPECT_EQ(Alpha(sheet, normalEdge.first, normalEdge.second), 0);
    }
    const auto ringCentre = cellCentre(27, 0);
    const auto ringEdge = cellCentre(27, 30);
    EXPECT_EQ(Alpha(sheet, ringCentre.first, ringCentre.second), 0);
    EXPECT_EQ(Alpha(sheet, ringEdge.first, ringEdge.second), 255);
    const auto unused = cellCentre(28, 0);
    EXPECT_EQ(Alpha(sheet, unused.first, unused.second), 0);
}

TEST(BodyPictures, SheetRowsAreRoundedUpToAPowerOfTwo)
{
    // 11 bodies: 34 cells, 5 rows, rounded up to 8.
    const CPicture sheet = BodyBarSheet(std::vector<CBakeImage>(11, Uniform(90)), std::vector<bool>(11, true));
    EXPECT_EQ(sheet.colour.height, 8 * kSheetCell);
    EXPECT_EQ(sheet.alpha.height, 8 * kSheetCell);
}
