// The data tree baked into the runtime folder, read back with the program's own image
// readers: every listed baked file (data/baked-files.txt), the ring and halo profiles,
// the Sun frames, the fonts, the fonts and pictures for the larger interface scales,
// and a second bake that must give the same files and bytes.
//
// Sections: reading helpers; files and sizes; surface maps; rings and halo; Sun frames;
// fonts; larger interface scales; repeatability.

#include "graflib/GraflibJpeg.h"
#include "graflib/GraflibTga.h"
#include "graflib/ImageBuffers.h"
#include "tools/BakeManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---- reading helpers -------------------------------------------------------------------

// The runtime folder named by the environment, else the one this build bakes into.
std::string RuntimePath(const std::string& relative)
{
    const char* root = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    return std::string(root && *root ? root : BAKE_RUNTIME_DIR) + "/" + relative;
}

// The listed baked files that start with prefix and end with suffix, in list order.
std::vector<std::string> Listed(const std::string& prefix, const std::string& suffix)
{
    static const std::vector<std::string> kAll = [] {
        std::vector<std::string> paths;
        std::string error;
        EXPECT_TRUE(ReadBakeManifest(BAKED_FILES, paths, error)) << error;
        return paths;
    }();
    std::vector<std::string> found;
    for (const std::string& path : kAll)
        if (path.size() >= prefix.size() + suffix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(path);
    return found;
}

// The part of each path between prefix and suffix, as Listed finds them.
std::vector<std::string> ListedNames(const std::string& prefix, const std::string& suffix)
{
    std::vector<std::string> names;
    for (const std::string& path : Listed(prefix, suffix))
        names.push_back(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
    return names;
}

// A decoded image: bytes in the file format's order (TGA: blue, green, red).
struct CImage
{
    int width = 0, height = 0, bits = 0;
    std::vector<unsigned char> pixels;

    int Channels() const { return bits / 8; }
    unsigned char At(int x, int y, int c = 0) const
    {
        return pixels[(static_cast<size_t>(y) * width + x) * Channels() + c];
    }
};

// A copy of what the codec decoded; empty when it decoded nothing.
CImage Contents(const CGraflib& codec)
{
    CImage image;
    if (codec.pixels)
    {
        image.width = codec.width;
        image.height = codec.height;
        image.bits = codec.bitsPerPixel;
        image.pixels.assign(codec.pixels, codec.pixels + codec.ImageBytes());
    }
    return image;
}

CImage ReadTga(const std::string& path)
{
    CGraflibTga tga;
    const CImageBuffers buffers(tga);
    tga.Read(path.c_str());
    return Contents(tga);
}

CImage ReadJpeg(const std::string& path)
{
    CGraflibJpeg jpeg;
    const CImageBuffers buffers(jpeg);
    try
    {
        jpeg.Read(path.c_str());
    }
    catch (const CGraflibException&)
    {
        return CImage();
    }
    return Contents(jpeg);
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Mean absolute difference of two equally long runs of samples.
double MeanDifference(const std::vector<int>& a, const std::vector<int>& b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / a.size();
}

// ---- files and sizes -------------------------------------------------------------------

// Ring and halo textures come as astrulen/NAME.tga with astrulen/A_NAME.tga; fonts as
// Resource/fonts/NAME.tga, A_NAME.tga and the metrics R_NAME.bin.
std::vector<std::string> RingTextures()
{
    return ListedNames("astrulen/A_", ".tga");
}

std::vector<std::string> Fonts()
{
    return ListedNames("Resource/fonts/R_", ".bin");
}

bool IsPowerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

TEST(BakedData, EverySurfaceMapDecodesAtItsPatchGridSize)
{
    // A planet view cuts its planet (astrulen/NAME.jpg) into 6 x 3 patches, every other
    // body (in astrulen/monde/ and astrulen/sonnensystem/) into 2 x 1; each patch becomes
    // one GL 1.x texture, so it must be a power-of-two square.
    const std::vector<std::string> maps = Listed("astrulen/", ".jpg");
    EXPECT_FALSE(maps.empty());
    for (const std::string& path : maps)
    {
        SCOPED_TRACE(path);
        const bool planet = path.find('/', std::string("astrulen/").size()) == std::string::npos;
        const int columns = planet ? 6 : 2, rows = planet ? 3 : 1;
        const CImage image = ReadJpeg(RuntimePath(path));
        EXPECT_EQ(image.bits, 24); // greyscale sources too are written as RGB
        EXPECT_EQ(image.width % columns, 0);
        EXPECT_EQ(image.height % rows, 0);
        const int patch = image.width / columns;
        EXPECT_EQ(image.height / rows, patch);
        EXPECT_TRUE(IsPowerOfTwo(patch) && patch >= 256) << image.width << " x " << image.height;
    }
}

TEST(BakedData, RingAndHaloTexturesArePairsOfColourAndAlpha)
{
    const std::vector<std::string> rings = RingTextures();
    EXPECT_FALSE(rings.empty());
    for (const std::string& name : rings)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(Listed("astrulen/" + name + ".tga", "").size(), 1u) << "colour file not listed";
        const CImage colour = ReadTga(RuntimePath("astrulen/" + name + ".tga"));
        const CImage alpha = ReadTga(RuntimePath("astrulen/A_" + name + ".tga"));
        EXPECT_EQ(colour.bits, 24);
        EXPECT_EQ(alpha.bits, 8);
        EXPECT_GE(colour.width, 256);
        EXPECT_EQ(alpha.width, colour.width);
        EXPECT_EQ(alpha.height, colour.height);
        EXPECT_GE(colour.height, 1);
    }
}

TEST(BakedData, TheSunHas32GreyFramesOf256Square)
{
    const std::vector<std::string> frames = Listed("sonne/", ".tga");
    EXPECT_EQ(frames.size(), 32u);
    for (const std::string& path : frames)
    {
        SCOPED_TRACE(path);
        const CImage frame = ReadTga(RuntimePath(path));
        EXPECT_EQ(frame.width, 256);
        EXPECT_EQ(frame.height, 256);
        EXPECT_EQ(frame.bits, 8);
    }
}

TEST(BakedData, SomeTexturesUseRunLengthEncoding)
{
    // Image-type byte at offset 2: 10 run-length true colour, 11 run-length grey.
    int runLength = 0;
    for (const std::string& name : RingTextures())
        for (const std::string prefix : {"", "A_"})
        {
            const std::vector<unsigned char> bytes = ReadBytes(RuntimePath("astrulen/" + prefix + name + ".tga"));
            ASSERT_GT(bytes.size(), 18u);
            runLength += (bytes[2] == 10 || bytes[2] == 11);
        }
    EXPECT_GT(runLength, 0);
}

// ---- surface maps ------------------------------------------------------------------------

// Averages an image down to 64 x 32 (its size must be a multiple), as 0..255 grey.
std::vector<int> Thumbnail(const CImage& image)
{
    const int bx = image.width / 64, by = image.height / 32;
    std::vector<int> out(64 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
        {
            long sum = 0;
            for (int v = 0; v < by; ++v)
                for (int u = 0; u < bx; ++u)
                    for (int c = 0; c < image.Channels(); ++c)
                        sum += image.At(x * bx + u, y * by + v, c);
            out[y * 64 + x] = static_cast<int>(sum / (bx * by * image.Channels()));
        }
    return out;
}

std::vector<int> Mirrored(const std::vector<int>& thumbnail)
{
    std::vector<int> out(thumbnail.size());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            out[y * 64 + x] = thumbnail[y * 64 + 63 - x];
    return out;
}

TEST(BakedData, MapsKeepTheSourceOrientation)
{
    const struct
    {
        const char* source;
        const char* baked;
    } kMaps[] = {
        {"earth.jpg", "astrulen/erde.jpg"},      {"earth.jpg", "astrulen/sonnensystem/erdek.jpg"},
        {"mars.jpg", "astrulen/mars.jpg"},       {"mercury.jpg", "astrulen/merkur.jpg"},
        {"jupiter.jpg", "astrulen/jupiter.jpg"}, {"moon.jpg", "astrulen/monde/mond.jpg"},
        {"io.jpg", "astrulen/monde/io.jpg"},     {"tethys.jpg", "astrulen/monde/tethys.jpg"},
    };
    for (const auto& m : kMaps)
    {
        SCOPED_TRACE(m.baked);
        const CImage source = ReadJpeg(std::string(BAKE_MAP_FOLDER) + "/" + m.source);
        const CImage baked = ReadJpeg(RuntimePath(m.baked));
        ASSERT_FALSE(source.pixels.empty());
        ASSERT_FALSE(baked.pixels.empty());
        const std::vector<int> a = Thumbnail(source), b = Thumbnail(baked);
        const double same = MeanDifference(a, b);
        EXPECT_LT(same, 6.0);
        // These maps are far from symmetric: a mirrored copy would differ clearly.
        EXPECT_GT(MeanDifference(a, Mirrored(b)), 2.0 * same + 4.0);
    }
}

TEST(BakedData, IapetusIsDarkAheadAndBrightBehind)
{
    const CImage map = ReadJpeg(RuntimePath("astrulen/monde/iapetus.jpg"));
    ASSERT_FALSE(map.pixels.empty());
    // Mean brightness of a 20-degree square on the equator around a longitude (east,
    // -180 at the left edge).
    auto around = [&](double longitude) {
        const int cx = static_cast<int>((longitude + 180.0) / 360.0 * map.width);
        const int half = map.width / 36, cy = map.height / 2;
        long sum = 0, n = 0;
        for (int y = cy - half; y < cy + half; ++y)
            for (int x = cx - half; x < cx + half; ++x, ++n)
                sum += map.At(x, y, 0) + map.At(x, y, 1) + map.At(x, y, 2);
        return sum / (3.0 * n);
    };
    const double leading = around(-90.0), trailing = around(90.0);
    EXPECT_LT(leading, 70.0);
    EXPECT_GT(trailing, 140.0);
}

TEST(BakedData, TheGenericMoonIsGreyAndCratered)
{
    const CImage map = ReadJpeg(RuntimePath("astrulen/monde/dummy.jpg"));
    ASSERT_FALSE(map.pixels.empty());
    double sum = 0, sum2 = 0, colourShift = 0;
    const int n = map.width * map.height;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
        {
            const int r = map.At(x, y, 0), g = map.At(x, y, 1), b = map.At(x, y, 2);
            colourShift += std::abs(r - g) + std::abs(g - b);
            sum += g;
            sum2 += g * g;
        }
    const double mean = sum / n, spread = std::sqrt(sum2 / n - mean * mean);
    EXPECT_LT(colourShift / n, 10.0);
    EXPECT_GT(mean, 70.0);
    EXPECT_LT(mean, 190.0);
    EXPECT_GT(spread, 8.0); // shading of craters, not a flat grey
}

// ---- rings and halo ------------------------------------------------------------------------

// The first texel row of a disk texture runs from the rim (column 0) to the centre; the
// column holding radius r of a disk whose rim lies at radius rim:
int ColumnOf(double r, double rim, int width)
{
    return static_cast<int>(std::floor((1.0 - r / rim) * width));
}

// Alpha values of the first row at the radii from inner to outer (both inclusive).
std::vector<int> AlphaBetween(const CImage& alpha, double inner, double outer, double rim)
{
    std::vector<int> values;
    const int from = std::max(0, ColumnOf(outer, rim, alpha.width));
    const int to = std::min(alpha.width - 1, ColumnOf(inner, rim, alpha.width));
    for (int x = from; x <= to; ++x)
        values.push_back(alpha.At(x, 0));
    return values;
}

int Max(const std::vector<int>& v)
{
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

int Min(const std::vector<int>& v)
{
    return v.empty() ? -1 : *std::min_element(v.begin(), v.end());
}

TEST(BakedData, SaturnsRingsSitAtTheirRadii)
{
    // Radii in km; the rim of the disk is the A ring's outer edge.
    const double rim = 136775;
    const CImage alpha = ReadTga(RuntimePath("astrulen/A_saturnring.tga"));
    ASSERT_FALSE(alpha.pixels.empty());
    const double texel = rim / alpha.width;
    // Inside the C ring, down to the centre: nothing.
    EXPECT_EQ(Max(AlphaBetween(alpha, 0, 74658 - texel, rim)), 0);
    // C ring: thin, partly transparent.
    const std::vector<int> c = AlphaBetween(alpha, 75000, 91500, rim);
    EXPECT_GT(Min(c), -1);
    EXPECT_LT(Max(c), 128);
    EXPECT_GT(std::count_if(c.begin(), c.end(), [](int a) { return a > 20; }), 0);
    // B ring: opaque.
    EXPECT_GE(Min(AlphaBetween(alpha, 99500, 117000, rim)), 215);
    // Cassini division: empty.
    EXPECT_EQ(Max(AlphaBetween(alpha, 117580 + texel, 120800, rim)), 0);
    // A ring: clearly there, but less dense than the B ring; the Encke gap is empty.
    const std::vector<int> a = AlphaBetween(alpha, 122500, 133000, rim);
    EXPECT_GT(Min(a), 100);
    EXPECT_LT(Max(a), 245);
    EXPECT_EQ(Max(AlphaBetween(alpha, 133584, 133584, rim)), 0);
    EXPECT_GT(alpha.At(0, 0), 100); // the A ring reaches the rim
}

TEST(BakedData, UranusRingsSitAtTheirRadii)
{
    // Radii in km of the rings 6, 5, 4, alpha, beta, eta, gamma, delta, lambda, epsilon;
    // the epsilon ring lies at the rim.
    const double radii[] = {41837, 42234, 42571, 44718, 45661, 47176, 47627, 48300, 50024, 51149};
    const double rim = 51149;
    const CImage alpha = ReadTga(RuntimePath("astrulen/A_uranusring.tga"));
    ASSERT_FALSE(alpha.pixels.empty());
    const double texel = rim / alpha.width;
    for (const double r : radii)
    {
        SCOPED_TRACE(r);
        EXPECT_GT(Max(AlphaBetween(alpha, r - 2 * texel, r + 2 * texel, rim)), 100);
    }
    // Gaps between the alpha and beta rings and between delta and lambda: empty.
    EXPECT_EQ(Max(AlphaBetween(alpha, 44718 + 5 * texel, 45661 - 5 * texel, rim)), 0);
    EXPECT_EQ(Max(AlphaBetween(alpha, 48300 + 5 * texel, 50024 - 5 * texel, rim)), 0);
    // Nothing inside ring 6, over the planet (radius 25,559 km) or elsewhere.
    EXPECT_EQ(Max(AlphaBetween(alpha, 0, 41837 - 5 * texel, rim)), 0);
    // Every ring is its own band: ten separate runs of covered texels.
    int runs = 0;
    for (int x = 0; x < alpha.width; ++x)
        runs += alpha.At(x, 0) > 0 && (x == 0 || alpha.At(x - 1, 0) == 0);
    EXPECT_EQ(runs, 10);
}

TEST(BakedData, TheHaloGlowsOutsideTheSunOnly)
{
    // Scene units: the halo disk has radius 26, the Sun 20.2.
    const double rim = 26.0, sun = 20.2;
    const CImage alpha = ReadTga(RuntimePath("astrulen/A_sonnehalo2.tga"));
    const CImage colour = ReadTga(RuntimePath("astrulen/sonnehalo2.tga"));
    ASSERT_FALSE(alpha.pixels.empty());
    ASSERT_FALSE(colour.pixels.empty());
    const double texel = rim / alpha.width;
    EXPECT_EQ(Max(AlphaBetween(alpha, 0, sun - texel, rim)), 0);
    const std::vector<int> glow = AlphaBetween(alpha, sun + texel, rim, rim); // rim first
    EXPECT_GT(glow.back(), 150);                                              // bright at the limb
    EXPECT_LT(glow.front(), 4);                                               // gone at the rim
    for (size_t i = 1; i < glow.size(); ++i)
        EXPECT_GE(glow[i] + 1, glow[i - 1]) << "the glow brightens outwards at texel " << i;
    for (int x = 0; x < ColumnOf(sun, rim, colour.width); ++x)
    {
        const int b = colour.At(x, 0, 0), g = colour.At(x, 0, 1), r = colour.At(x, 0, 2);
        EXPECT_TRUE(r >= g && g >= b && r > 200) << "not a warm colour at texel " << x;
    }
}

// ---- Sun frames ------------------------------------------------------------------------------

std::vector<int> Row(const CImage& f, int y)
{
    std::vector<int> v(f.width);
    for (int x = 0; x < f.width; ++x)
        v[x] = f.At(x, y);
    return v;
}

std::vector<int> Column(const CImage& f, int x)
{
    std::vector<int> v(f.height);
    for (int y = 0; y < f.height; ++y)
        v[y] = f.At(x, y);
    return v;
}

// The Sun's frames in playing order, which is their order in the list.
std::vector<CImage> ReadFrames()
{
    std::vector<CImage> frames;
    for (const std::string& path : Listed("sonne/", ".tga"))
        frames.push_back(ReadTga(RuntimePath(path)));
    return frames;
}

TEST(BakedData, SunFramesTileSeamlessly)
{
    for (const CImage& f : ReadFrames())
    {
        ASSERT_EQ(f.width, 256);
        ASSERT_EQ(f.height, 256);
        double rowStep = 0, columnStep = 0;
        for (int k = 0; k + 1 < 256; ++k)
        {
            rowStep = std::max(rowStep, MeanDifference(Row(f, k), Row(f, k + 1)));
            columnStep = std::max(columnStep, MeanDifference(Column(f, k), Column(f, k + 1)));
        }
        EXPECT_LE(MeanDifference(Row(f, 255), Row(f, 0)), rowStep);
        EXPECT_LE(MeanDifference(Column(f, 255), Column(f, 0)), columnStep);
    }
}

TEST(BakedData, SunAnimationMovesAndLoopsSmoothly)
{
    const std::vector<CImage> frames = ReadFrames();
    ASSERT_EQ(frames.size(), 32u);
    std::vector<double> steps;
    for (int i = 0; i < 32; ++i)
    {
        ASSERT_EQ(frames[i].pixels.size(), 256u * 256u);
        const CImage& next = frames[(i + 1) % 32];
        std::vector<int> a(frames[i].pixels.begin(), frames[i].pixels.end());
        std::vector<int> b(next.pixels.begin(), next.pixels.end());
        steps.push_back(MeanDifference(a, b));
    }
    const double loop = steps.back(); // frame 31 to frame 0
    const double largest = *std::max_element(steps.begin(), steps.end() - 1);
    const double smallest = *std::min_element(steps.begin(), steps.end() - 1);
    EXPECT_GT(smallest, 1.0) << "frames do not change";
    EXPECT_LE(loop, largest);
}

// ---- fonts -------------------------------------------------------------------------------------

using CRect = std::array<int32_t, 4>; // x1, y1, x2, y2

std::array<CRect, 256> ReadMetrics(const std::string& path, size_t& size)
{
    const std::vector<unsigned char> bytes = ReadBytes(path);
    size = bytes.size();
    std::array<CRect, 256> rects{};
    for (size_t i = 0; i < 1024 && 4 * i + 3 < bytes.size(); ++i)
    {
        const uint32_t v = bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 |
                           static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
        rects[i / 4][i % 4] = static_cast<int32_t>(v);
    }
    return rects;
}

// A baked font's three files: glyph image, alpha image and glyph metrics.
struct CBakedFont
{
    CImage glyphs;
    CImage alpha;
    std::array<CRect, 256> rects;
    size_t metricsSize = 0; // bytes in the metrics file
};

CBakedFont ReadBakedFont(const std::string& name)
{
    const std::string base = RuntimePath(std::string("Resource/fonts/"));
    CBakedFont font;
    font.glyphs = ReadTga(base + name + ".tga");
    font.alpha = ReadTga(base + "A_" + name + ".tga");
    font.rects = ReadMetrics(base + "R_" + name + ".bin", font.metricsSize);
    return font;
}

bool Empty(const CRect& r)
{
    return r[2] <= r[0] || r[3] <= r[1];
}

TEST(BakedData, FontsHaveSeparateNonEmptyGlyphsForLatin1Text)
{
    // ISO-8859-1: 0xA0 no-break space, 0xDF sharp s, 0xE4 a with diaeresis, 0xC4 A
    // with diaeresis.
    const int kCodes[] = {' ', 'A', 'g', 'j', '_', 0xA0, 0xC4, 0xDF, 0xE4, 0xFF};
    EXPECT_FALSE(Fonts().empty());
    for (const std::string& name : Fonts())
    {
        SCOPED_TRACE(name);
        const auto& [glyphs, alpha, rects, metricsSize] = ReadBakedFont(name);
        ASSERT_EQ(metricsSize, 4096u);
        ASSERT_EQ(glyphs.bits, 24);
        ASSERT_EQ(alpha.bits, 8);
        ASSERT_EQ(alpha.width, glyphs.width);
        ASSERT_EQ(alpha.height, glyphs.height);

        const int lineHeight = rects[' '][3] - rects[' '][1];
        EXPECT_GT(lineHeight, 8);
        for (const int code : kCodes)
            EXPECT_FALSE(Empty(rects[code])) << "code " << code;
        for (int c = 0; c < 256; ++c)
        {
            const CRect& r = rects[c];
            if (Empty(r))
                continue;
            EXPECT_EQ(r[3] - r[1], lineHeight) << "glyph " << c << " is not one line high";
            EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] <= alpha.width && r[3] <= alpha.height) << c;
            for (int d = c + 1; d < 256; ++d)
            {
                const CRect& o = rects[d];
                const bool apart = Empty(o) || r[2] <= o[0] || o[2] <= r[0] || r[3] <= o[1] || o[3] <= r[1];
                EXPECT_TRUE(apart) << "glyphs " << c << " and " << d << " overlap";
            }
        }
    }
}

TEST(BakedData, FontInkStaysInsideTheGlyphsAndIsWhite)
{
    for (const std::string& name : Fonts())
    {
        SCOPED_TRACE(name);
        const auto& [glyphs, alpha, rects, metricsSize] = ReadBakedFont(name);
        ASSERT_FALSE(alpha.pixels.empty());
        ASSERT_EQ(glyphs.pixels.size(), 3 * alpha.pixels.size());
        EXPECT_TRUE(std::all_of(glyphs.pixels.begin(), glyphs.pixels.end(), [](unsigned char v) { return v == 255; }));
        // Where each pixel belongs: -1 outside every glyph.
        std::vector<int> owner(alpha.pixels.size(), -1);
        for (int c = 0; c < 256; ++c)
            if (!Empty(rects[c]))
                for (int y = rects[c][1]; y < rects[c][3]; ++y)
                    for (int x = rects[c][0]; x < rects[c][2]; ++x)
                        owner[static_cast<size_t>(y) * alpha.width + x] = c;
        int stray = 0;
        std::array<int, 256> ink{};
        for (size_t i = 0; i < owner.size(); ++i)
            if (alpha.pixels[i] > 0)
            {
                if (owner[i] < 0)
                    ++stray;
                else
                    ink[owner[i]] = std::max<int>(ink[owner[i]], alpha.pixels[i]);
            }
        EXPECT_EQ(stray, 0);
        EXPECT_EQ(ink[' '], 0);
        for (const int code : {int('A'), int('g'), 0xDF, 0xE4})
            EXPECT_GT(ink[code], 200) << "code " << code;
    }
}

// ---- larger interface scales -----------------------------------------------------------------

// The interface scales above 1 and the suffix of their files: NAME@<s>x is the file NAME
// made for scale s.
const struct
{
    double scale;
    const char* suffix;
} kScales[] = {{1.5, "@1.5x"}, {2.0, "@2x"}, {2.5, "@2.5x"}, {3.0, "@3x"}};

bool IsScaledName(const std::string& name)
{
    return name.find('@') != std::string::npos;
}

// Rows of a glyph's cell that hold ink.
int InkHeight(const CImage& alpha, const CRect& r)
{
    int top = r[3], bottom = r[1];
    for (int y = r[1]; y < r[3]; ++y)
        for (int x = r[0]; x < r[2]; ++x)
            if (alpha.At(x, y) > 0)
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    return std::max(0, bottom - top);
}

// Pixels of the rectangle x, y, x + w, y + h that are neither empty nor fully covered:
// the antialiased edge, about one pixel wide wherever a shape is drawn at the size
// stored, wider where a smaller picture was magnified.
int EdgePixels(const CImage& alpha, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            n += alpha.At(x, y) > 0 && alpha.At(x, y) < 255;
    return n;
}

TEST(BakedData, EveryFontIsBakedForEachLargerScale)
{
    for (const std::string& name : Fonts())
    {
        if (IsScaledName(name))
            continue;
        for (const auto& s : kScales)
            EXPECT_EQ(Listed("Resource/fonts/R_" + name + s.suffix + ".bin", "").size(), 1u) << name << s.suffix;
    }
}

TEST(BakedData, ScaledFontsMeasureTextAsAtScaleOneFromGlyphsDrawnAtTheSizeShown)
{
    // Text at scale s is laid out with the larger font's widths and line height divided
    // by s: within a texel of s times the scale-1 glyph they keep every text in its box.
    for (const std::string& name : Fonts())
    {
        if (IsScaledName(name))
            continue;
        const auto& [glyphs1, alpha1, rects1, size1] = ReadBakedFont(name);
        ASSERT_FALSE(alpha1.pixels.empty()) << name;
        const auto width1 = [&](int c) { return rects1[c][2] - rects1[c][0]; };
        const int line1 = rects1[' '][3] - rects1[' '][1];
        for (const auto& s : kScales)
        {
            SCOPED_TRACE(name + s.suffix);
            const auto& [glyphs, alpha, rects, metricsSize] = ReadBakedFont(name + s.suffix);
            ASSERT_EQ(metricsSize, 4096u);
            ASSERT_FALSE(alpha.pixels.empty());
            long sum = 0, sum1 = 0;
            for (int c = 32; c < 256; ++c)
            {
                const int width = rects[c][2] - rects[c][0];
                EXPECT_EQ(Empty(rects[c]), Empty(rects1[c])) << "code " << c;
                EXPECT_LE(std::abs(width - s.scale * width1(c)), 1.0) << "code " << c << ": " << width;
                sum += width;
                sum1 += width1(c);
            }
            // Over a line of text the texels left over in each glyph must not add up
            // to a text wider than at scale 1, which its box was made for.
            EXPECT_LE(sum, s.scale * sum1 + 2);
            EXPECT_LE(std::abs(rects[' '][3] - rects[' '][1] - s.scale * line1), 1.0);
            // The ink of capitals and x-height letters, which stand on the baseline, is
            // s times as high: the glyphs are rasterised at the larger size, not the
            // scale-1 glyphs set in larger cells; and their edges are as sharp, not a
            // magnified scale-1 bitmap.
            for (const int c : {int('H'), int('x')})
            {
                const int ink = InkHeight(alpha, rects[c]), ink1 = InkHeight(alpha1, rects1[c]);
                EXPECT_LE(std::abs(ink - s.scale * ink1), 0.5 + 0.5 * s.scale) << "code " << c << ": " << ink;
            }
            int edge = 0, edge1 = 0;
            for (int c = 33; c < 127; ++c)
            {
                edge +=
                    EdgePixels(alpha, rects[c][0], rects[c][1], rects[c][2] - rects[c][0], rects[c][3] - rects[c][1]);
                edge1 += EdgePixels(alpha1, rects1[c][0], rects1[c][1], width1(c), line1);
            }
            EXPECT_LT(edge, 0.5 * (s.scale + s.scale * s.scale) * edge1);
        }
    }
}

TEST(BakedData, ScaledBodySheetsHoldTheSamePicturesDrawnAtTheSizeShown)
{
    const CImage colour1 = ReadTga(RuntimePath("Resource/gui/bodies.tga"));
    const CImage alpha1 = ReadTga(RuntimePath("Resource/gui/A_bodies.tga"));
    ASSERT_EQ(alpha1.width, 512);
    ASSERT_EQ(alpha1.height, 256);
    const int cell1 = 64, cells = 28; // three pictures for each of 9 bodies, then the ring
    for (const auto& s : kScales)
    {
        SCOPED_TRACE(s.suffix);
        const CImage colour = ReadTga(RuntimePath(std::string("Resource/gui/bodies") + s.suffix + ".tga"));
        const CImage alpha = ReadTga(RuntimePath(std::string("Resource/gui/A_bodies") + s.suffix + ".tga"));
        // The same rectangles in scale-1 pixels must give the same texture coordinates.
        ASSERT_EQ(colour.width, s.scale * colour1.width);
        ASSERT_EQ(colour.height, s.scale * colour1.height);
        ASSERT_EQ(colour.bits, 24);
        ASSERT_EQ(alpha.bits, 8);
        ASSERT_EQ(alpha.width, colour.width);
        ASSERT_EQ(alpha.height, colour.height);
        const int cell = static_cast<int>(s.scale * cell1);
        for (int i = 0; i < cells; ++i)
        {
            SCOPED_TRACE(i);
            const int x1 = (i % 8) * cell1, y1 = (i / 8) * cell1, x = (i % 8) * cell, y = (i / 8) * cell;
            double area = 0, area1 = 0;
            for (int v = 0; v < cell; ++v)
                for (int u = 0; u < cell; ++u)
                    area += alpha.At(x + u, y + v) / 255.0;
            for (int v = 0; v < cell1; ++v)
                for (int u = 0; u < cell1; ++u)
                    area1 += alpha1.At(x1 + u, y1 + v) / 255.0;
            // Radius (from the covered area) s times as large ...
            EXPECT_NEAR(std::sqrt(area / area1), s.scale, 0.02 * s.scale);
            // ... with an edge as sharp: about s times as many edge pixels along an
            // outline s times as long, where a magnified picture has s * s times as many.
            const int edge = EdgePixels(alpha, x, y, cell, cell), edge1 = EdgePixels(alpha1, x1, y1, cell1, cell1);
            EXPECT_LT(edge, 0.5 * (s.scale + s.scale * s.scale) * edge1);
        }
    }
}

// ---- repeatability -------------------------------------------------------------------------

TEST(BakedData, ASecondBakeGivesTheSameBytes)
{
    const fs::path again = fs::current_path() / "rebake";
    fs::remove_all(again);
    const std::string command = std::string("\"") + BAKE_TOOL + "\" \"" + BAKE_MAP_FOLDER + "\" \"" + BAKE_FONT_FOLDER +
                                "\" \"" + again.string() + "\" \"" + BAKED_FILES + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> listed = Listed("", "");
    std::set<std::string> unbaked(listed.begin(), listed.end());
    int files = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(again))
    {
        if (!e.is_regular_file())
            continue;
        ++files;
        const std::string relative = fs::relative(e.path(), again).string();
        SCOPED_TRACE(relative);
        EXPECT_EQ(unbaked.erase(relative), 1u) << "baked but not listed";
        const std::vector<unsigned char> fresh = ReadBytes(e.path().string());
        EXPECT_FALSE(fresh.empty());
        EXPECT_TRUE(fresh == ReadBytes(RuntimePath(relative)));
    }
    EXPECT_GT(files, 0);
    for (const std::string& path : unbaked)
        ADD_FAILURE() << "listed but not baked: " << path;
    fs::remove_all(again);
}

} // namespace
