#include "tools/SunNoise.h"

#include "tools/Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Granules along one edge of the tile. Every patch of the Sun shows the whole tile and
// about three patches lie across the visible disc, so some fifty-five granules span it:
// small grains, as granulation looks from afar, rather than paving stones.
const int kCellsAcross = 18;
const int kCellsInTime = 3;  // lattice periods in one animation loop
const int kMottleAcross = 4; // cells of the faint large-scale mottling along one edge
const uint32_t kCellSeed = 0x50e1;
const uint32_t kWarpSeed = 0x50e2;
const uint32_t kDetailSeed = 0x50e3;
const uint32_t kMottleSeed = 0x50e4;

// Brightness of the parts, as fractions of the granule centres' brightness. A granule
// is a low dome, brightest at its centre and a little darker towards its rim, and the
// lane darkens gradually over the outer part of the rim: no flat plateaus parted by
// sharp lines, which is what makes a pattern of cells read as paving.
const float kDome = 0.07f;          // the rim of a granule is this much darker than its centre
const float kLaneDepth = 0.14f;     // the lanes are this much darker still
const float kLaneSoftness = 0.8f;   // fraction of the way from rim to centre over which a lane fades
const float kGranuleSpread = 0.05f; // granules differ in brightness by up to this much
const float kGranuleFade = 0.05f;   // granules brighten and fade by this much in a loop
const float kMottle = 0.05f;        // amplitude of the large-scale mottling
const float kDetail = 0.02f;        // amplitude of the fine texture inside the granules

float Smoothstep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

const float kTwoPi = 6.28318531f;

// The granule of one lattice cell: where its centre sits at loop phase `phase` (0..1)
// and how bright it is then. Each centre circles slowly around its own place and each
// granule brightens and fades with its own timing, both once per loop, so frame
// frameCount equals frame 0.
struct CGranule
{
    float x, y, brightness;
};

CGranule GranuleOf(int cx, int cy, float phase)
{
    const int wx = ((cx % kCellsAcross) + kCellsAcross) % kCellsAcross;
    const int wy = ((cy % kCellsAcross) + kCellsAcross) % kCellsAcross;
    CRandom random(kCellSeed + 977u * static_cast<uint64_t>(wy * kCellsAcross + wx));
    const float jx = static_cast<float>(random.Uniform(0.15, 0.85));
    const float jy = static_cast<float>(random.Uniform(0.15, 0.85));
    const float orbit = static_cast<float>(random.Uniform(0.1, 0.2));
    const float start = static_cast<float>(random.Uniform(0.0, 1.0));
    const float pulse = static_cast<float>(random.Uniform(0.0, 1.0));
    const float own = static_cast<float>(random.Uniform(0.0, 1.0));
    const float a = kTwoPi * (phase + start);
    const float b = kTwoPi * (phase + pulse);
    return {cx + jx + orbit * std::cos(a), cy + jy + orbit * std::sin(a),
            1.0f - kGranuleSpread * own - kGranuleFade * (0.5f + 0.5f * std::sin(b))};
}

// Distances from (x, y) to the nearest and second-nearest granule centre (in cells),
// and the brightness of the nearest granule.
struct CNearest
{
    float f1, f2, brightness;
};

CNearest NearestGranules(float x, float y, float phase)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    CNearest n = {1e9f, 1e9f, 1.0f};
    for (int oy = -2; oy <= 2; ++oy)
        for (int ox = -2; ox <= 2; ++ox)
        {
            const CGranule g = GranuleOf(ix + ox, iy + oy, phase);
            const float d = std::hypot(g.x - x, g.y - y);
            if (d < n.f1)
            {
                n.f2 = n.f1;
                n.f1 = d;
                n.brightness = g.brightness;
            }
            else if (d < n.f2)
                n.f2 = d;
        }
    return n;
}

// Brightness around 1 (granule centres) at a point of the tile (x, y in cells) at loop
// phase 0..1. Every pattern used has a period that divides the tile and the loop, so
// the result has them as periods too.
float Granulation(float x, float y, float phase)
{
    // A slowly changing warp makes the granules irregular instead of polygons.
    const float t = phase * kCellsInTime;
    const CNoisePeriod warp = {kCellsAcross / 2, kCellsAcross / 2, kCellsInTime};
    const float wx = x + 0.3f * FractalNoise(0.5f * x, 0.5f * y, t, warp, 2, kWarpSeed);
    const float wy = y + 0.3f * FractalNoise(0.5f * x, 0.5f * y, t + 0.5f, warp, 2, kWarpSeed + 7);

    const CNearest n = NearestGranules(wx, wy, phase);
    // centre is 1 at the granule's centre and 0 on the border between two granules.
    const float centre = 1.0f - 2.0f * n.f1 / (n.f1 + n.f2);
    const float lane = 1.0f - Smoothstep(0.0f, kLaneSoftness, centre);
    const float granule = n.brightness * (1.0f - kDome * (1.0f - centre)) - kLaneDepth * lane;

    const float scale = static_cast<float>(kMottleAcross) / kCellsAcross;
    const CNoisePeriod mottle = {kMottleAcross, kMottleAcross, 1};
    const float large = FractalNoise(scale * x, scale * y, phase, mottle, 2, kMottleSeed);
    const CNoisePeriod detail = {kCellsAcross * 2, kCellsAcross * 2, kCellsInTime * 2};
    const float fine = FractalNoise(2.0f * x, 2.0f * y, 2.0f * t, detail, 2, kDetailSeed);
    return granule + kMottle * large + kDetail * fine;
}

} // namespace

// The program draws the frames without mipmaps, shrunk to less than half their size on
// a Sun at its start zoom: a feature one or two texels wide then shows as a hard,
// broken line. A small wrap-around blur keeps every lane several texels wide; the
// blur wraps, so the tile stays seamless.
CBakeImage SunNoiseFrame(int frame, int frameCount, int size)
{
    const float phase = static_cast<float>(frame) / frameCount;
    const float cell = static_cast<float>(kCellsAcross) / size;
    std::vector<float> raw(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            raw[static_cast<size_t>(y) * size + x] = Granulation(x * cell, y * cell, phase);
    const float tent[3] = {0.25f, 0.5f, 0.25f};
    CBakeImage image(size, size, 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            float sum = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int sx = (x + dx + size) % size, sy = (y + dy + size) % size;
                    sum += tent[dx + 1] * tent[dy + 1] * raw[static_cast<size_t>(sy) * size + sx];
                }
            *image.Pixel(x, y) = ToByte(230.0f * sum);
        }
    return image;
}
