#include "tools/SunNoise.h"

#include "tools/Noise.h"

#include <algorithm>
#include <cmath>

namespace {

const int kCellsAcross = 10; // granules along one edge of the tile
const int kCellsInTime = 3;  // lattice periods in one animation loop
const uint32_t kCellSeed = 0x50e1;
const uint32_t kWarpSeed = 0x50e2;
const uint32_t kDetailSeed = 0x50e3;

float Smoothstep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Brightness 0..1 at a point of the tile (x, y in cells) at loop time t (in cells).
// Every noise used has a period that divides the tile and the loop, so the result has
// them as periods too.
float Granulation(float x, float y, float t)
{
    // A slowly changing warp makes the cell borders irregular instead of straight.
    const CNoisePeriod warp = {kCellsAcross / 2, kCellsAcross / 2, kCellsInTime};
    const float wx = x + 0.45f * FractalNoise(0.5f * x, 0.5f * y, t, warp, 2, kWarpSeed);
    const float wy = y + 0.45f * FractalNoise(0.5f * x, 0.5f * y, t + 0.5f, warp, 2, kWarpSeed + 7);

    const CNoisePeriod cells = {kCellsAcross, kCellsAcross, kCellsInTime};
    const CCellDistances d = CellNoise(wx, wy, t, cells, kCellSeed);
    // f2 - f1 is 0 on the border between two cells: the dark lanes between granules.
    const float lane = Smoothstep(0.0f, 0.2f, d.f2 - d.f1);
    const float granule = lane * (1.0f - 0.5f * std::min(1.0f, d.f1 * d.f1));

    const CNoisePeriod detail = {kCellsAcross * 2, kCellsAcross * 2, kCellsInTime * 2};
    const float fine = FractalNoise(2.0f * x, 2.0f * y, 2.0f * t, detail, 3, kDetailSeed);
    return granule + 0.1f * fine;
}

} // namespace

CBakeImage SunNoiseFrame(int frame, int frameCount, int size)
{
    CBakeImage image(size, size, 1);
    const float t = static_cast<float>(frame) * kCellsInTime / frameCount;
    const float cell = static_cast<float>(kCellsAcross) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float v = Granulation(x * cell, y * cell, t);
            *image.Pixel(x, y) = ToByte(135.0f + 115.0f * v);
        }
    return image;
}
