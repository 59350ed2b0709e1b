/*
 * Builds small uncompressed TGA pictures in memory and saves each in one write. Both writers start
 * from the same header, then ask the caller's function for one pixel at a time, row by row from
 * the top, which matches the origin set in the descriptor. The path comes back so that a test can
 * write and load a picture in one expression.
 */
#include "TgaTestFiles.h"

#include <fstream>
#include <vector>

namespace tgatest {

namespace {

// Keeps the low 16 bits, so sizes must lie in 0 to 65535; 300 (0x012C) becomes 2C 01.
void Put16(std::vector<unsigned char>& out, int value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF)); // little-endian
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// The fields add up to 18 bytes, and the pixels follow directly because there is neither an image
// ID nor a colour map.
std::vector<unsigned char> Header(int imageType, int width, int height, int depth)
{
    std::vector<unsigned char> h;
    h.push_back(0); // image ID length
    h.push_back(0); // colour-map type: none
    h.push_back(static_cast<unsigned char>(imageType));
    Put16(h, 0);    // first colour-map entry
    Put16(h, 0);    // colour-map length
    h.push_back(0); // colour-map entry size
    Put16(h, 0);    // x origin
    Put16(h, 0);    // y origin
    Put16(h, width);
    Put16(h, height);
    h.push_back(static_cast<unsigned char>(depth)); // bits per pixel
    h.push_back(0x20);                              // descriptor: origin top left
    return h;
}

std::string Save(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace

std::string WriteRgb(const std::string& path, int width, int height, const std::function<Colour(int x, int y)>& pixel)
{
    std::vector<unsigned char> bytes = Header(2, width, height, 24);
    // A 4 x 2 picture takes 18 + 4 * 2 * 3 = 42 bytes.
    bytes.reserve(bytes.size() + static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const Colour c = pixel(x, y);
            bytes.push_back(c.b);
            bytes.push_back(c.g);
            bytes.push_back(c.r);
        }
    }
    return Save(path, bytes);
}

std::string WriteGrey(const std::string& path, int width, int height,
                      const std::function<unsigned char(int x, int y)>& value)
{
    std::vector<unsigned char> bytes = Header(3, width, height, 8);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            bytes.push_back(value(x, y));
    }
    return Save(path, bytes);
}

} // namespace tgatest
