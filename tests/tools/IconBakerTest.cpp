// The application icon: where the Earth, the orbit line and the Moon lie at each icon
// size, the PNG bytes read back through libpng, and the icon theme files.

#include "tools/BakeFiles.h"
#include "tools/IconBaker.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A blue Earth and a grey Moon, so that each body's pixels can be told apart.
CBakeImage BlueMap()
{
    CBakeImage map(64, 32, 3);
    for (size_t i = 0; i < map.pixels.size(); i += 3)
    {
        map.pixels[i] = 20;
        map.pixels[i + 1] = 60;
        map.pixels[i + 2] = 220;
    }
    return map;
}

CBakeImage GreyMap()
{
    CBakeImage map(32, 16, 1);
    std::fill(map.pixels.begin(), map.pixels.end(), 160);
    return map;
}

// Decodes PNG bytes into RGBA rows; empty when libpng refuses them.
std::vector<unsigned char> DecodeRgba(const std::vector<unsigned char>& png, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rgba;
}

} // namespace

// Points given as fractions of the edge; the layout must hold at every size a menu uses.
TEST(IconBakerTest, EarthOrbitAndMoonLieWhereDrawnAtEverySize)
{
    for (int size : {48, 128, 256})
    {
        SCOPED_TRACE(size);
        const CPicture icon = MakeIcon(BlueMap(), GreyMap(), size);
        ASSERT_EQ(icon.colour.width, size);
        ASSERT_EQ(icon.alpha.height, size);
        auto at = [&](float fx, float fy) {
            return std::pair<int, int>{static_cast<int>(fx * size), static_cast<int>(fy * size)};
        };
        auto alpha = [&](float fx, float fy) {
            auto [x, y] = at(fx, fy);
            return int(*icon.alpha.Pixel(x, y));
        };
        auto colour = [&](float fx, float fy, int c) {
            auto [x, y] = at(fx, fy);
            return int(icon.colour.Pixel(x, y)[c]);
        };
        // Corners empty: the square's background is transparent.
        EXPECT_EQ(alpha(0, 0), 0);
        EXPECT_EQ(alpha(0.99f, 0), 0);
        EXPECT_EQ(alpha(0, 0.99f), 0);
        // The Earth fills the centre, opaque and blue.
        EXPECT_EQ(alpha(0.5f, 0.5f), 255);
        EXPECT_GT(colour(0.5f, 0.5f, 2), colour(0.5f, 0.5f, 0) + 50);
        // Between the Earth's edge (0.37) and the orbit line (0.47) above the centre: empty.
        EXPECT_EQ(alpha(0.5f, 0.5f - 0.42f), 0);
        // The orbit line crosses the vertical above the centre.
        int line = 0;
        for (int y = 0; y < size / 2; ++y)
            line = std::max(line, int(*icon.alpha.Pixel(size / 2, y)));
        EXPECT_GT(line, 100);
        // The Moon at the lower right on the orbit: opaque and grey.
        const float moon = 0.5f + 0.47f / std::sqrt(2.0f);
        EXPECT_EQ(alpha(moon, moon), 255);
        EXPECT_NEAR(colour(moon, moon, 0), colour(moon, moon, 2), 2);
    }
}

TEST(IconBakerTest, PngHoldsTheColourAndAlphaOfEveryPixel)
{
    CPicture picture(3, 2);
    const unsigned char colours[6][4] = {{255, 0, 0, 255},  {0, 255, 0, 128},  {0, 0, 255, 1},
                                         {10, 20, 30, 255}, {200, 100, 50, 0}, {1, 2, 3, 254}};
    for (int i = 0; i < 6; ++i)
    {
        std::copy_n(colours[i], 3, picture.colour.Pixel(i % 3, i / 3));
        *picture.alpha.Pixel(i % 3, i / 3) = colours[i][3];
    }
    int width = 0, height = 0;
    const std::vector<unsigned char> rgba = DecodeRgba(EncodePng(picture), width, height);
    ASSERT_EQ(width, 3);
    ASSERT_EQ(height, 2);
    for (int i = 0; i < 6; ++i)
    {
        // A fully transparent pixel's colour does not matter and may be dropped.
        const int channels = colours[i][3] == 0 ? 1 : 4;
        for (int c = 4 - channels; c < 4; ++c)
            EXPECT_EQ(rgba[i * 4 + c], colours[i][c]) << "pixel " << i << " channel " << c;
    }
}

TEST(IconBakerTest, WritesEachSizeIntoTheIconTheme)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "icon_baker_test";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(MakeParentFolder((folder / "maps" / "x").string()));
    CBakeImage earth = BlueMap(), moon = GreyMap();
    ASSERT_TRUE(WriteJpegImage((folder / "maps" / "earth.jpg").string(), earth, 90));
    ASSERT_TRUE(WriteJpegImage((folder / "maps" / "moon.jpg").string(), moon, 90));

    ASSERT_TRUE(BakeIcons((folder / "maps").string(), (folder / "hicolor").string(), "app", {16, 48}));
    for (int size : {16, 48})
    {
        const auto path = folder / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "app.png";
        std::ifstream in(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        int width = 0, height = 0;
        EXPECT_FALSE(DecodeRgba(bytes, width, height).empty()) << path;
        EXPECT_EQ(width, size);
        EXPECT_EQ(height, size);
    }

    testing::internal::CaptureStdout();
    EXPECT_FALSE(BakeIcons((folder / "nothing").string(), (folder / "hicolor").string(), "app", {48}));
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("***** ", 0), 0u);
    std::filesystem::remove_all(folder);
}
