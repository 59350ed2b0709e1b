#include "g3d/resources/GlyphInk.h"

#include <algorithm>

namespace {

// A pixel at texel-space position u samples texels floor(u - 0.5) and the one
// after it, so from within [from, to) the filter reaches texels from - 1 to to.
// A texel k is reached from positions [k - 0.5, k + 1.5); the kept span
// [first - 1, last + 2) holds every position that reaches ink, with half a texel
// to spare for the rasteriser's edge rule.
void KeepSpan(int32_t first, int32_t last, int32_t from, int32_t to, int32_t& keepFrom, int32_t& keepTo)
{
    keepFrom = std::max(from, first - 1);
    keepTo = std::min(to, last + 2);
}

} // namespace

bool GlyphInkBounds(const unsigned char* alpha, int width, int height, const int32_t rect[4], int32_t ink[4])
{
    ink[0] = ink[1] = ink[2] = ink[3] = 0;
    if (rect[0] >= rect[2] || rect[1] >= rect[3])
        return false;
    const bool inside = rect[0] >= 0 && rect[2] <= width && rect[1] >= 0 && rect[3] <= height;
    if (alpha == nullptr || !inside)
    {
        std::copy(rect, rect + 4, ink);
        return true;
    }
    const int32_t left = std::max(0, rect[0] - 1);
    const int32_t right = std::min(width - 1, rect[2]);
    const int32_t top = std::max(0, rect[1] - 1);
    const int32_t bottom = std::min(height - 1, rect[3]);
    int32_t minX = right + 1, maxX = left - 1, minY = bottom + 1, maxY = top - 1;
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x)
        {
            if (alpha[static_cast<int64_t>(y) * width + x] == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    if (minX > maxX)
        return false;
    KeepSpan(minX, maxX, rect[0], rect[2], ink[0], ink[2]);
    KeepSpan(minY, maxY, rect[1], rect[3], ink[1], ink[3]);
    if (ink[0] >= ink[2] || ink[1] >= ink[3])
    {
        ink[0] = ink[1] = ink[2] = ink[3] = 0;
        return false;
    }
    return true;
}
