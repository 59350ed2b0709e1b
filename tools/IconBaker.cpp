// The application icon: composition from the body pictures, PNG output, icon theme files.

#include "tools/IconBaker.h"

#include "tools/BakeFiles.h"
#include "tools/MapResampler.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A map resampled so that each of the disc's samples (4 per pixel and axis) meets about
// one map pixel at the disc's centre, where a pixel spans 1 / radius of the map's 2 pi
// across; never enlarged beyond its source.
CBakeImage MapForDisc(const CBakeImage& source, float discRadius)
{
    const int width = std::min(source.width, std::max(64, static_cast<int>(std::ceil(discRadius * 8 * 3.1416f))));
    return ResampleMap(source.ToRgb(), width, width / 2);
}

// Lays picture over canvas with its top-left corner at (left, top) (source-over with
// the picture's coverage); parts outside the canvas are cut off.
void PasteOver(CPicture& canvas, const CPicture& picture, int left, int top)
{
    for (int y = 0; y < picture.colour.height; ++y)
        for (int x = 0; x < picture.colour.width; ++x)
        {
            const int cx = left + x, cy = top + y;
            if (cx < 0 || cy < 0 || cx >= canvas.colour.width || cy >= canvas.colour.height)
                continue;
            const float a = *picture.alpha.Pixel(x, y) / 255.0f;
            const float below = *canvas.alpha.Pixel(cx, cy) / 255.0f;
            const float out = a + below * (1 - a);
            if (out <= 0)
                continue;
            unsigned char* dst = canvas.colour.Pixel(cx, cy);
            const unsigned char* src = picture.colour.Pixel(x, y);
            for (int c = 0; c < 3; ++c)
                dst[c] = ToByte((src[c] * a + dst[c] * below * (1 - a)) / out);
            *canvas.alpha.Pixel(cx, cy) = ToByte(out * 255);
        }
}

} // namespace

CPicture MakeIcon(const CBakeImage& earthMap, const CBakeImage& moonMap, int size)
{
    // Proportions of the icon's edge: the Earth's radius, the Moon's radius and its
    // distance from the Earth's centre, along the diagonal to the lower right.
    const float earthRadius = 0.37f * size;
    const float moonRadius = 0.11f * size;
    const float orbit = 0.47f * size;
    const float orbitHalfWidth = std::max(0.5f, 0.008f * size);
    const unsigned char orbitColour[3] = {150, 170, 210};

    CPicture icon = RenderBodyDisc(MapForDisc(earthMap, earthRadius), size, earthRadius, true);
    DrawRing(icon, orbit - orbitHalfWidth, orbit + orbitHalfWidth, orbitColour);

    const int moonSize = static_cast<int>(std::ceil(2 * moonRadius)) + 2;
    const CPicture moon = RenderBodyDisc(MapForDisc(moonMap, moonRadius), moonSize, moonRadius, true);
    const float offset = orbit / std::sqrt(2.0f);
    const int left = static_cast<int>(std::lround(size * 0.5f + offset - moonSize * 0.5f));
    const int top = static_cast<int>(std::lround(size * 0.5f + offset - moonSize * 0.5f));
    PasteOver(icon, moon, left, top);
    return icon;
}

std::vector<unsigned char> EncodePng(const CPicture& picture)
{
    const int width = picture.colour.width, height = picture.colour.height;
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            std::copy_n(picture.colour.Pixel(x, y), 3, p);
            p[3] = *picture.alpha.Pixel(x, y);
        }
    // libpng's simplified interface: no error jumps, failure is a zero result.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr))
        return {};
    std::vector<unsigned char> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}

bool BakeIcons(const std::string& mapFolder, const std::string& themeFolder, const std::string& name,
               const std::vector<int>& sizes)
{
    CBakeImage earth, moon;
    if (!ReadJpegImage(mapFolder + "/earth.jpg", earth) || !ReadJpegImage(mapFolder + "/moon.jpg", moon))
        return false;
    for (int size : sizes)
    {
        const std::string path =
            themeFolder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" + name + ".png";
        const std::vector<unsigned char> png = EncodePng(MakeIcon(earth, moon, size));
        if (png.empty())
        {
            std::printf("***** cannot encode %s\n", path.c_str());
            return false;
        }
        if (!MakeParentFolder(path) || !WriteBytes(path, png))
            return false;
    }
    return true;
}
