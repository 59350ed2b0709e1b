/*
 * Resizes a map in two passes, first across and then down, which gives the result of a
 * two-dimensional filter at the cost of two short sums per sample. For each axis the source
 * samples and weights of every output position are worked out once and reused for all rows or
 * columns. Values stay in floating point between the passes and become bytes at the very end. Both
 * target sizes must be positive, as they are divided by.
 */
#include "tools/MapResampler.h"

#include <algorithm>
#include <cmath>

namespace {

// Catmull-Rom cubic (a = -0.5), support -2..2.
float Cubic(float x)
{
    // The weight is 1 at distance 0 and 0 at distances 1 and 2. Halfway between two samples the
    // four weights are -0.0625, 0.5625, 0.5625 and -0.0625, which add up to 1.
    x = std::fabs(x);
    if (x < 1.0f)
        return 1.5f * x * x * x - 2.5f * x * x + 1.0f;
    if (x < 2.0f)
        return -0.5f * x * x * x + 2.5f * x * x - 4.0f * x + 2.0f;
    return 0.0f;
}

// The source samples and weights that make one output sample along one axis.
struct CTaps
{
    std::vector<int> index;
    std::vector<float> weight;
};

std::vector<CTaps> ComputeTaps(int sourceSize, int targetSize, bool wrap)
{
    const float scale = static_cast<float>(sourceSize) / targetSize;
    const float stretch = std::max(1.0f, scale); // kernel widening when shrinking
    const float support = 2.0f * stretch;
    std::vector<CTaps> taps(targetSize);
    for (int o = 0; o < targetSize; ++o)
    {
        // Halving 4 samples to 2 gives scale 2 and support 4: output 0 has its centre at 0.5 and
        // takes source positions -3 to 4. Position -3 then becomes 1 when wrapped and 0 when
        // clamped.
        const float centre = (o + 0.5f) * scale - 0.5f; // in source pixel centres
        const int first = static_cast<int>(std::floor(centre - support)) + 1;
        const int last = static_cast<int>(std::floor(centre + support));
        float total = 0.0f;
        for (int i = first; i <= last; ++i)
        {
            const float w = Cubic((i - centre) / stretch);
            // With equal sizes the centres fall on source samples, so this leaves a single tap of
            // weight 1.
            if (w == 0.0f)
                continue;
            int s = i;
            if (wrap)
                s = ((s % sourceSize) + sourceSize) % sourceSize;
            else
                s = std::clamp(s, 0, sourceSize - 1);
            taps[o].index.push_back(s);
            taps[o].weight.push_back(w);
            total += w;
        }
        // Dividing by the sum keeps a flat colour flat; a widened kernel's raw weights add up to
        // about the stretch, not 1.
        for (float& w : taps[o].weight)
            w /= total;
    }
    return taps;
}

} // namespace

CBakeImage ResampleMap(const CBakeImage& source, int width, int height)
{
    const int channels = source.channels;
    const std::vector<CTaps> across = ComputeTaps(source.width, width, true);
    const std::vector<CTaps> down = ComputeTaps(source.height, height, false);

    // Pass 1: every source row to the new width.
    std::vector<float> rows(static_cast<size_t>(source.height) * width * channels, 0.0f);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < width; ++x)
        {
            float* out = &rows[(static_cast<size_t>(y) * width + x) * channels];
            const CTaps& t = across[x];
            for (size_t k = 0; k < t.index.size(); ++k)
            {
                const unsigned char* in = source.Pixel(t.index[k], y);
                for (int c = 0; c < channels; ++c)
                    out[c] += t.weight[k] * in[c];
            }
        }

    // Pass 2: every column to the new height.
    CBakeImage target(width, height, channels);
    // The negative weights can push a sum below 0 or above 255, so it must not be held in a byte.
    std::vector<float> sum(channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            std::fill(sum.begin(), sum.end(), 0.0f);
            const CTaps& t = down[y];
            for (size_t k = 0; k < t.index.size(); ++k)
            {
                const float* in = &rows[(static_cast<size_t>(t.index[k]) * width + x) * channels];
                for (int c = 0; c < channels; ++c)
                    sum[c] += t.weight[k] * in[c];
            }
            unsigned char* out = target.Pixel(x, y);
            for (int c = 0; c < channels; ++c)
                out[c] = ToByte(sum[c]);
        }
    return target;
}
