// How the baked maps and Sun frames look, measured on the files in the runtime folder:
// no black gaps at a map's poles, and granulation of small grains with shallow lanes.

#include "graflib/GraflibJpeg.h"
#include "graflib/GraflibTga.h"
#include "graflib/ImageBuffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string RuntimePath(const std::string& relative)
{
    const char* root = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    return std::string(root && *root ? root : BAKE_RUNTIME_DIR) + "/" + relative;
}

// Reads an image through the program's codecs; empty on failure.
struct CPixels
{
    int width = 0, height = 0, channels = 0;
    std::vector<unsigned char> bytes;
    int At(int x, int y, int c) const { return bytes[(static_cast<size_t>(y) * width + x) * channels + c]; }
};

CPixels Read(CGraflib& codec, const std::string& path)
{
    CPixels image;
    const CImageBuffers buffers(codec);
    try
    {
        codec.Read(path.c_str());
    }
    catch (const CGraflibException&)
    {
        return image;
    }
    if (codec.pixels)
    {
        image.width = codec.width;
        image.height = codec.height;
        image.channels = codec.bitsPerPixel / 8;
        image.bytes.assign(codec.pixels, codec.pixels + codec.ImageBytes());
    }
    return image;
}

bool Black(const CPixels& map, int x, int y)
{
    for (int c = 0; c < map.channels; ++c)
        if (map.At(x, y, c) >= 16)
            return false;
    return true;
}

// ---- maps ------------------------------------------------------------------------------

// Every surface map the bake wrote: no row is black from end to end, and no column starts
// or ends in black at a pole (a band missing from a mosaic, as Ganymede's south pole was).
TEST(BakedLook, NoMapHasABlackRowOrABlackGapAtAPole)
{
    int maps = 0;
    for (const auto& entry : fs::recursive_directory_iterator(RuntimePath("astrulen")))
    {
        if (entry.path().extension() != ".jpg")
            continue;
        CGraflibJpeg jpeg;
        const CPixels map = Read(jpeg, entry.path().string());
        ASSERT_GT(map.width, 0) << entry.path();
        ++maps;
        for (int y = 0; y < map.height; ++y)
        {
            bool allBlack = true;
            for (int x = 0; x < map.width && allBlack; ++x)
                allBlack = Black(map, x, y);
            EXPECT_FALSE(allBlack) << entry.path() << " row " << y;
        }
        int gaps = 0;
        for (int x = 0; x < map.width; ++x)
            gaps += Black(map, x, 0) + Black(map, x, map.height - 1);
        EXPECT_EQ(gaps, 0) << entry.path();
    }
    EXPECT_GE(maps, 28);
}

// ---- Sun frames ----------------------------------------------------------------------------

// Brightness at the given fraction of a frame's sorted pixels.
int Percentile(std::vector<unsigned char> values, double fraction)
{
    const size_t k = static_cast<size_t>(fraction * (values.size() - 1));
    std::nth_element(values.begin(), values.begin() + k, values.end());
    return values[k];
}

// Granules counted as local maxima of a 5 x 5 box-smoothed frame (the tile wraps).
int CountGranules(const CPixels& f)
{
    const int n = f.width;
    std::vector<float> smooth(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            float sum = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    sum += f.At((x + dx + n) % n, (y + dy + n) % n, 0);
            smooth[y * n + x] = sum;
        }
    int peaks = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const float v = smooth[y * n + x];
            bool peak = true;
            for (int dy = -3; dy <= 3 && peak; ++dy)
                for (int dx = -3; dx <= 3 && peak; ++dx)
                    if ((dx || dy) && smooth[((y + dy + n) % n) * n + (x + dx + n) % n] >= v)
                        peak = false;
            peaks += peak;
        }
    return peaks;
}

// The step between neighbouring pixels (the tile wraps) that only a hundredth of the
// steps exceed.
int SteepStep(const CPixels& f)
{
    const int n = f.width;
    std::vector<unsigned char> steps;
    steps.reserve(2u * n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const int v = f.At(x, y, 0);
            steps.push_back(static_cast<unsigned char>(std::abs(v - f.At((x + 1) % n, y, 0))));
            steps.push_back(static_cast<unsigned char>(std::abs(v - f.At(x, (y + 1) % n, 0))));
        }
    return Percentile(steps, 0.99);
}

// Every frame: the lanes are 15 to 25 % darker than the granules (the darkest and the
// brightest twentieth of the pixels), and the granules are small: between 8 and 24
// pixels apart on average, i.e. some 110 to 1000 in a 256 x 256 tile; the tile covers
// one of the three patches across the visible disc. And the lanes are soft: the program
// draws the frames shrunk without mipmaps, where a lane edge that falls in one or two
// texels shows as a hard line and the Sun as cracked paving; even the steep steps stay
// below 30 % of the lane contrast, so an edge spreads over three texels or more.
TEST(BakedLook, SunFramesShowSmallGranulesWithShallowLanes)
{
    for (int i = 0; i < 32; ++i)
    {
        CGraflibTga tga;
        const CPixels f = Read(tga, RuntimePath("sonne/noise" + std::to_string(i) + ".tga"));
        ASSERT_EQ(f.width, 256);
        ASSERT_EQ(f.channels, 1);
        const double granule = Percentile(f.bytes, 0.95);
        const double lane = Percentile(f.bytes, 0.05);
        const double contrast = 1.0 - lane / granule;
        EXPECT_GE(contrast, 0.15) << "frame " << i;
        EXPECT_LE(contrast, 0.25) << "frame " << i;
        const int granules = CountGranules(f);
        const double spacing = 256.0 / std::sqrt(static_cast<double>(granules));
        EXPECT_GE(spacing, 8.0) << "frame " << i << ": " << granules << " granules";
        EXPECT_LE(spacing, 24.0) << "frame " << i << ": " << granules << " granules";
        EXPECT_LE(SteepStep(f), 0.3 * (granule - lane)) << "frame " << i << ": hard lane edges";
    }
}

} // namespace
