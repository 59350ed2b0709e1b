#include "FontTestFiles.h"

#include <unistd.h>

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <fstream>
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

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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

std::string Write(const std::string& folder, const std::string& name, bool withMetrics)
{
    // ctest runs the cases of one program as parallel processes: each writes its own copy.
    const std::string dir = folder + "_" + std::to_string(getpid());
    mkdir(dir.c_str(), 0755);
    std::vector<unsigned char> colour = TgaHeader(2, 24);
    colour.insert(colour.end(), kImageWidth * kImageHeight * 3, 0xFF); // white everywhere
    WriteFile(dir + "/" + name + ".tga", colour);

    std::vector<unsigned char> alpha = TgaHeader(3, 8);
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            alpha.push_back(x < 2 ? 0 : 0xFF); // the space glyph is transparent
    WriteFile(dir + "/A_" + name + ".tga", alpha);

    if (withMetrics)
    {
        const std::string metrics = MetricsBytes();
        WriteFile(dir + "/R_" + name + ".bin", std::vector<unsigned char>(metrics.begin(), metrics.end()));
    }
    return dir;
}

} // namespace fontfixture
