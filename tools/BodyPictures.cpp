// Round body pictures: sphere projection of a surface map, rings, the body-bar sheet.
//
// Sections: sampling; disc and ring; sheet.

#include "tools/BodyPictures.h"

#include <algorithm>
#include <cmath>

namespace {

const int kSamples = 4; // per axis and pixel
const float kPi = 3.14159265358979f;

// Bilinear sample of a map at fractional pixel coordinates; longitude wraps, latitude
// is clamped. Result in 0..255 per channel; a grey map gives three equal values.
void SampleMap(const CBakeImage& map, float x, float y, float rgb[3])
{
    x -= 0.5f;
    y = std::min(std::max(y - 0.5f, 0.0f), static_cast<float>(map.height - 1));
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(y);
    const float fx = x - x0, fy = y - y0;
    const int y1 = std::min(y0 + 1, map.height - 1);
    const int xa = ((x0 % map.width) + map.width) % map.width;
    const int xb = (xa + 1) % map.width;
    for (int c = 0; c < 3; ++c)
    {
        const int ch = map.channels == 3 ? c : 0;
        const float top = map.Pixel(xa, y0)[ch] * (1 - fx) + map.Pixel(xb, y0)[ch] * fx;
        const float bottom = map.Pixel(xa, y1)[ch] * (1 - fx) + map.Pixel(xb, y1)[ch] * fx;
        rgb[c] = top * (1 - fy) + bottom * fy;
    }
}

// A map coordinate rounded to 1/1024 pixel. atan2 and asin of the C library differ in
// their last bit between the x86-64 and the i386 library; rounded, the two builds sample
// the maps at the same places and bake the same bytes.
float OnMapGrid(double coordinate)
{
    return static_cast<float>(std::nearbyint(coordinate * 1024.0) / 1024.0);
}

// Colour of the sphere at the unit-disc point (u, v), v upwards, u*u + v*v <= 1.
void SphereColour(const CBakeImage& map, float u, float v, bool lit, float rgb[3])
{
    const float z = std::sqrt(std::max(0.0f, 1 - u * u - v * v));
    const double longitude = std::atan2(double(u), double(z)); // -pi..pi, 0 facing the viewer
    const double latitude = std::asin(std::min(1.0, std::max(-1.0, double(v))));
    SampleMap(map, OnMapGrid((longitude / (2 * kPi) + 0.5) * map.width), OnMapGrid((0.5 - latitude / kPi) * map.height),
              rgb);
    float shade;
    if (lit)
    {
        // Light from the upper left, in front: (-0.45, 0.45, 0.77), normalised.
        const float lambert = std::max(0.0f, -0.45f * u + 0.45f * v + 0.77f * z);
        shade = 0.2f + 0.95f * lambert;
    }
    else
        shade = 0.6f + 0.4f * std::sqrt(z);
    for (int c = 0; c < 3; ++c)
        rgb[c] *= shade;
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
    const float centre = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            float sum[3] = {0, 0, 0};
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                {
                    const float u = (x + (sx + 0.5f) / kSamples - centre) / radius;
                    const float v = (centre - (y + (sy + 0.5f) / kSamples)) / radius;
                    if (u * u + v * v > 1)
                        continue;
                    float rgb[3];
                    SphereColour(map, u, v, lit, rgb);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += rgb[c];
                    ++inside;
                }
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
