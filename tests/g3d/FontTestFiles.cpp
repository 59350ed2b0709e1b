#include "FontTestFiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fontfixture {

namespace {

struct CGlyph
{
    int code, x1, y1, x2, y2;
};

const CGlyph kGlyphs[] = {
    {32, 0, 0, 2, 4},
    {65, 2, 0, 5, 4},
    {228, 5, 0, 7, 4},
    {122, 7, 0, 7, 4},
};

// Uncompressed TGA header, origin top left.
std::vector<unsigned char> TgaHeader(unsigned char imageType, unsigned char depth)
{
    return {
        0,         // id length
        0,         // no colour map
        imageType, // 2 true colour, 3 grey
        0,
        0,
        0,
        0,
        0, // colour-map fields (unused)
        0,
        0,
        0,
        0, // x and y origin
        kImageWidth,
        0, // width, little-endian
        kImageHeight,
        0,     // height
        depth, // bits per pixel
        0x20,  // descriptor: rows stored top first
    };
}

} // namespace

std::string MetricsBytes()
{
    std::string bytes(4096, '\0');
    for (const CGlyph& g : kGlyphs)
    {
        const int32_t values[4] = {g.x1, g.y1, g.x2, g.y2};
        for (int k = 0; k < 4; ++k)
            for (int b = 0; b < 4; ++b)
                bytes[16 * g.code + 4 * k + b] =
                    static_cast<char>((static_cast<uint32_t>(values[k]) >> (8 * b)) & 0xFF);
    }
    return bytes;
}

std::string Write(const testfiles::ScratchDir& folder, const std::string& name, bool withMetrics)
{
    std::vector<unsigned char> colour = TgaHeader(2, 24);
    colour.insert(colour.end(), kImageWidth * kImageHeight * 3, 0xFF); // white everywhere
    folder.Write(name + ".tga", std::string(colour.begin(), colour.end()));

    std::vector<unsigned char> alpha = TgaHeader(3, 8);
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            alpha.push_back(x < 2 ? 0 : 0xFF); // the space glyph is transparent
    folder.Write("A_" + name + ".tga", std::string(alpha.begin(), alpha.end()));

    if (withMetrics)
        folder.Write("R_" + name + ".bin", MetricsBytes());
    const std::string& path = folder.Path();
    return path.substr(0, path.size() - 1);
}

} // namespace fontfixture
