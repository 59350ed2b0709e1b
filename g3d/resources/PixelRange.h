#pragma once

#include <cstdint>

// Interface positions and sizes in window pixels. The interface lives within its
// window, but a damaged resource or font file can give any number; every position
// or size that becomes an int, or is summed as one, is first held to this range,
// so that no cast or sum of a few of them leaves the int range.
const int kMaxPixels = 1000000;

inline int ClampPixels(int64_t v)
{
    if (v > kMaxPixels)
        return kMaxPixels;
    if (v < -kMaxPixels)
        return -kMaxPixels;
    return static_cast<int>(v);
}

// Truncates toward zero like a cast, within the range; not-a-number gives 0.
inline int PixelsFromFloat(double v)
{
    if (!(v == v))
        return 0;
    if (v > kMaxPixels)
        return kMaxPixels;
    if (v < -kMaxPixels)
        return -kMaxPixels;
    return static_cast<int>(v);
}
