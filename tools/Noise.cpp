/*
 * Provides a sequential random generator and noise functions that depend on nothing but their
 * arguments. The generator advances its state with each draw, so the order of calls decides which
 * value a caller gets. The noise functions instead hash lattice points with a seed, so they can be
 * evaluated in any order. Wrapping the lattice coordinates before hashing is what makes the noise
 * repeat.
 */
#include "tools/Noise.h"

#include <cmath>
#include <initializer_list>

uint64_t CRandom::Next()
{
    // The added constant is odd, so the state runs through all 2^64 values before it repeats.
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double CRandom::Uniform()
{
    // The top 53 bits fill a double's precision exactly; the largest result is 1 - 2^-53, so 1 is
    // not reached.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); // 53 bits
}

double CRandom::Uniform(double lo, double hi)
{
    return lo + (hi - lo) * Uniform();
}

namespace {

int Wrap(int i, int period)
{
    // The remainder of a negative number is negative in C++: -1 with period 4 gives -1 and is
    // moved to 3. The period must be positive.
    const int m = i % period;
    return m < 0 ? m + period : m;
}

// Mixes a lattice point into 32 well-spread bits (a variant of the lowbias32 hash).
uint32_t HashPoint(int x, int y, int z, uint32_t seed)
{
    uint32_t h = seed ^ 0x9E3779B9u;
    for (const int v : {x, y, z})
    {
        // Each coordinate is mixed into the result of the one before, so swapping x and y gives
        // another hash.
        h ^= static_cast<uint32_t>(v) + 0x7FEB352Du + (h << 6) + (h >> 2);
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        h ^= h >> 16;
    }
    return h;
}

float Fade(float t)
{
    // Slope and curvature are zero at 0 and 1, so neighbouring cells join without a visible
    // crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Dot product of one of the 12 edge directions of a cube with (dx, dy, dz).
float Gradient(uint32_t hash, float dx, float dy, float dz)
{
    static const signed char kDirections[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
                                                   {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                                                   {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};
    const signed char* g = kDirections[hash % 12];
    return g[0] * dx + g[1] * dy + g[2] * dz;
}

} // namespace

float GradientNoise(float x, float y, float z, const CNoisePeriod& period, uint32_t seed)
{
    const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const float dx = x - fx, dy = y - fy, dz = z - fz;
    float corner[8];
    for (int c = 0; c < 8; ++c)
    {
        // Bits 0, 1 and 2 of the corner number are its x, y and z offsets: corner 5 is (1, 0, 1).
        // The interpolation below relies on this order.
        const int ox = c & 1, oy = (c >> 1) & 1, oz = (c >> 2) & 1;
        const uint32_t h = HashPoint(Wrap(ix + ox, period.x), Wrap(iy + oy, period.y), Wrap(iz + oz, period.z), seed);
        corner[c] = Gradient(h, dx - ox, dy - oy, dz - oz);
    }
    const float u = Fade(dx), v = Fade(dy), w = Fade(dz);
    const float y0 = Lerp(Lerp(corner[0], corner[1], u), Lerp(corner[2], corner[3], u), v);
    const float y1 = Lerp(Lerp(corner[4], corner[5], u), Lerp(corner[6], corner[7], u), v);
    return Lerp(y0, y1, w);
}

float FractalNoise(float x, float y, float z, const CNoisePeriod& period, int octaves, uint32_t seed)
{
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    int scale = 1;
    for (int k = 0; k < octaves; ++k)
    {
        // With period 4, the third octave has scale 4 and period 16, which x * 4 also covers as x
        // runs from 0 to 4.
        const CNoisePeriod p = {period.x * scale, period.y * scale, period.z * scale};
        sum += amplitude * GradientNoise(x * scale, y * scale, z * scale, p, seed + k);
        total += amplitude;
        amplitude *= 0.5f;
        scale *= 2;
    }
    // Three octaves add up to 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, or this
    // divides zero by zero.
    return sum / total;
}

CCellDistances CellNoise(float x, float y, float z, const CNoisePeriod& period, uint32_t seed)
{
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const int iz = static_cast<int>(std::floor(z));
    float d1 = 1e9f, d2 = 1e9f; // squared distances
    for (int oz = -1; oz <= 1; ++oz)
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox)
            {
                const int cx = ix + ox, cy = iy + oy, cz = iz + oz;
                // The wrapped cell picks the hash, but the point is placed in the unwrapped cell,
                // so distances stay correct across the seam.
                const uint32_t h = HashPoint(Wrap(cx, period.x), Wrap(cy, period.y), Wrap(cz, period.z), seed);
                // Feature point inside its cell from three 10-bit slices of the hash.
                const float px = cx + (h & 1023u) / 1024.0f;
                const float py = cy + ((h >> 10) & 1023u) / 1024.0f;
                const float pz = cz + ((h >> 20) & 1023u) / 1024.0f;
                const float d = (px - x) * (px - x) + (py - y) * (py - y) + (pz - z) * (pz - z);
                if (d < d1)
                {
                    // The former nearest point becomes the second; without this step f2 would miss
                    // it.
                    d2 = d1;
                    d1 = d;
                }
                else if (d < d2)
                {
                    d2 = d;
                }
            }
    return {std::sqrt(d1), std::sqrt(d2)};
}
