// Round body pictures: sphere projection of a surface map, rings, the body-bar sheet.
//
// Sections: sampling; disc and ring; sheet.

#include "tools/BodyPictures.h"

#include "tools/FixedAngle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const int kSamples = 4; // per axis and pixel

// The disc's sample positions are counted in 1/1024 pixel, from the picture's centre;
// samples lie at odd multiples of 1/8 pixel.
const int kSubpixel = 1024;

// Map coordinates are counted in 1/4096 pixel; bilinear weights in 1/4096 too.
const int kMapFraction = 12;
const int64_t kMapOne = int64_t(1) << kMapFraction;

// The quotient num / den rounded to the nearest integer, halves away from zero; den > 0.
int64_t RoundDiv(int64_t num, int64_t den)
{
    return num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
}

// Bilinear sample of a map at map coordinates in 1/4096 pixel; longitude wraps,
// latitude is clamped. Result in 0..255 per channel, to 1/256; a grey map gives three
// equal values.
void SampleMap(const CBakeImage& map, int64_t x, int64_t y, float rgb[3])
{
    x -= kMapOne / 2; // pixel centres lie at half pixels
    y = std::min(std::max(y - kMapOne / 2, int64_t(0)), (map.height - 1) * kMapOne);
    const int64_t x0 = (x >= 0 ? x : x - (kMapOne - 1)) / kMapOne; // rounded down
    const int y0 = static_cast<int>(y / kMapOne);
    const int64_t fx = x - x0 * kMapOne, fy = y - y0 * kMapOne;
    const int y1 = std::min(y0 + 1, map.height - 1);
    const int xa = static_cast<int>(((x0 % map.width) + map.width) % map.width);
    const int xb = (xa + 1) % map.width;
    for (int c = 0; c < 3; ++c)
    {
        const int ch = map.channels == 3 ? c : 0;
        const int64_t top = map.Pixel(xa, y0)[ch] * (kMapOne - fx) + map.Pixel(xb, y0)[ch] * fx;
        const int64_t bottom = map.Pixel(xa, y1)[ch] * (kMapOne - fx) + map.Pixel(xb, y1)[ch] * fx;
        const int64_t sum = top * (kMapOne - fy) + bottom * fy; // in 2^-24 levels
        rgb[c] = static_cast<float>(RoundDiv(sum, int64_t(1) << 16)) / 256.0f;
    }
}

// Where the sphere point with longitude and latitude (FixedAngle units) lies on an
// equirectangular map, in 1/4096 pixel: longitude 0 in the middle, north at the top.
void MapCoordinate(const CBakeImage& map, int64_t longitude, int64_t latitude, int64_t& x, int64_t& y)
{
    x = RoundDiv((longitude + kTurn / 2) * map.width, kTurn >> kMapFraction);
    y = RoundDiv((kTurn / 4 - latitude) * map.height, (kTurn / 2) >> kMapFraction);
}

// Colour of the sphere at the unit-disc point (u, v) / kFixedOne, v upwards,
// u * u + v * v <= kFixedOne^2. Where the map is sampled is found in integers (the
// angles by FixedAngle), so both builds sample the same places; the shading is plain
// float arithmetic and sqrt, which are rounded alike on both.
void SphereColour(const CBakeImage& map, int64_t u, int64_t v, bool lit, float rgb[3])
{
    const int64_t zSquared = std::max(int64_t(0), kFixedOne * kFixedOne - u * u - v * v);
    const int64_t z = static_cast<int64_t>(IntegerSqrt(static_cast<uint64_t>(zSquared)));
    int64_t mapX, mapY;
    MapCoordinate(map, FixedAtan2(u, z), FixedAsin(v), mapX, mapY); // longitude 0 faces the viewer
    SampleMap(map, mapX, mapY, rgb);
    const float toUnit = 1.0f / static_cast<float>(kFixedOne);
    const float fu = static_cast<float>(static_cast<int32_t>(u)) * toUnit;
    const float fv = static_cast<float>(static_cast<int32_t>(v)) * toUnit;
    const float fz = static_cast<float>(static_cast<int32_t>(z)) * toUnit;
    float shade;
    if (lit)
    {
        // Light from the upper left, in front: (-0.45, 0.45, 0.77), normalised.
        const float lambert = std::max(0.0f, -0.45f * fu + 0.45f * fv + 0.77f * fz);
        shade = 0.2f + 0.95f * lambert;
    }
    else
        shade = 0.6f + 0.4f * std::sqrt(fz);
    for (int c = 0; c < 3; ++c)
        rgb[c] *= shade;
}

// Adds the colours of those samples of pixel (x, y) that fall within the disc of
// radius r (1/1024 pixel) to sum; returns their number. Sample (sx, sy) lies at
// x + (sx + 0.5) / kSamples - size / 2 from the centre, y upwards.
int SampleDiscPixel(const CBakeImage& map, int size, int64_t r, bool lit, int x, int y, float sum[3])
{
    const int64_t step = kSubpixel / kSamples;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
        {
            const int64_t dx = x * kSubpixel + sx * step + step / 2 - size * kSubpixel / 2;
            const int64_t dy = size * kSubpixel / 2 - (y * kSubpixel + sy * step + step / 2);
            if (dx * dx + dy * dy > r * r)
                continue;
            float rgb[3];
            SphereColour(map, RoundDiv(dx * kFixedOne, r), RoundDiv(dy * kFixedOne, r), lit, rgb);
            for (int c = 0; c < 3; ++c)
                sum[c] += rgb[c];
            ++inside;
        }
    return inside;
}

// Blends colour with the coverage a (0..1) over one pixel of a picture.
void BlendOver(CPicture& picture, int x, int y, const float rgb[3], float a)
{
    unsigned char* p = picture.colour.Pixel(x, y);
    unsigned char* alpha = picture.alpha.Pixel(x, y);
    const float below = *alpha / 255.0f;
    const float out = a + below * (1 - a);
    if (out <= 0)
        return;
    for (int c = 0; c < 3; ++c)
        p[c] = ToByte((rgb[c] * a + p[c] * below * (1 - a)) / out);
    *alpha = ToByte(out * 255);
}

} // namespace

CPicture::CPicture(int width, int height) : colour(width, height, 3), alpha(width, height, 1) {}

// ---- disc and ring ---------------------------------------------------------------------

CPicture RenderBodyDisc(const CBakeImage& map, int size, float radius, bool lit)
{
    CPicture picture(size, size);
    const int64_t r = static_cast<int64_t>(radius * kSubpixel + 0.5f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            float sum[3] = {0, 0, 0};
            const int inside = SampleDiscPixel(map, size, r, lit, x, y, sum);
            if (inside == 0)
                continue;
            for (int c = 0; c < 3; ++c)
                picture.colour.Pixel(x, y)[c] = ToByte(sum[c] / inside);
            *picture.alpha.Pixel(x, y) = ToByte(255.0f * inside / (kSamples * kSamples));
        }
    return picture;
}

void DrawRing(CPicture& picture, float inner, float outer, const unsigned char rgb[3])
{
    const float colour[3] = {float(rgb[0]), float(rgb[1]), float(rgb[2])};
    const float cx = picture.colour.width * 0.5f, cy = picture.colour.height * 0.5f;
    for (int y = 0; y < picture.colour.height; ++y)
        for (int x = 0; x < picture.colour.width; ++x)
        {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                {
                    const float dx = x + (sx + 0.5f) / kSamples - cx;
                    const float dy = y + (sy + 0.5f) / kSamples - cy;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    covered += (r >= inner && r <= outer) ? 1 : 0;
                }
            if (covered > 0)
                BlendOver(picture, x, y, colour, float(covered) / (kSamples * kSamples));
        }
}

// ---- sheet -----------------------------------------------------------------------------

namespace {

void PasteCell(CPicture& sheet, const CPicture& cell, int index)
{
    const int size = cell.colour.width;
    const int left = (index % kSheetColumns) * size;
    const int top = (index / kSheetColumns) * size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            std::copy_n(cell.colour.Pixel(x, y), 3, sheet.colour.Pixel(left + x, top + y));
            *sheet.alpha.Pixel(left + x, top + y) = *cell.alpha.Pixel(x, y);
        }
}

CPicture Brighter(const CPicture& picture, float factor)
{
    CPicture out = picture;
    for (unsigned char& v : out.colour.pixels)
        v = ToByte(v * factor);
    return out;
}

} // namespace

CPicture BodyBarSheet(const std::vector<CBakeImage>& maps, const std::vector<bool>& lit, int twiceScale)
{
    const unsigned char hoverRing[3] = {200, 215, 255};
    const unsigned char selectedRing[3] = {255, 220, 90};
    // Every length below is a multiple of a quarter pixel, exact in float at each scale.
    const int cell = kSheetCell * twiceScale / 2;
    const float scale = twiceScale * 0.5f;
    const float radius = (kSheetCell * 0.5f - 5.5f) * scale; // room for the rings outside the disc
    const float ringInner = radius + 1.5f * scale, thinOuter = radius + 3.0f * scale;
    const float wideOuter = (kSheetCell * 0.5f - 0.5f) * scale;

    const int cells = static_cast<int>(maps.size()) * 3 + 1;
    const int rowsNeeded = (cells + kSheetColumns - 1) / kSheetColumns;
    int rows = 1;
    while (rows < rowsNeeded)
        rows *= 2;
    CPicture sheet(kSheetColumns * cell, rows * cell);
    for (size_t b = 0; b < maps.size(); ++b)
    {
        const CPicture normal = RenderBodyDisc(maps[b], cell, radius, lit[b]);
        CPicture hover = Brighter(normal, 1.25f);
        DrawRing(hover, ringInner, thinOuter, hoverRing);
        CPicture selected = normal;
        DrawRing(selected, ringInner, wideOuter, selectedRing);
        PasteCell(sheet, normal, static_cast<int>(b) * 3);
        PasteCell(sheet, hover, static_cast<int>(b) * 3 + 1);
        PasteCell(sheet, selected, static_cast<int>(b) * 3 + 2);
    }
    CPicture ring(cell, cell);
    DrawRing(ring, ringInner, wideOuter, selectedRing);
    PasteCell(sheet, ring, static_cast<int>(maps.size()) * 3);
    return sheet;
}
