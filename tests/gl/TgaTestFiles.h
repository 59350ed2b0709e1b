#pragma once

#include <functional>
#include <string>

// Tiny TGA files written by the tests into their working folder.
namespace tgatest {

// An RGB colour of one pixel, in picture order (red first).
struct Colour
{
    unsigned char r, g, b;
};

// Writes an uncompressed 24-bit true-colour TGA (type 2) with its origin at the
// top left; pixel(x, y) gives the colour of column x, row y (row 0 at the top).
// The file stores each pixel as blue, green, red. Returns the path.
std::string WriteRgb(const std::string& path, int width, int height, const std::function<Colour(int x, int y)>& pixel);

// Writes an uncompressed 8-bit grey TGA (type 3), origin top left.
std::string WriteGrey(const std::string& path, int width, int height,
                      const std::function<unsigned char(int x, int y)>& value);

} // namespace tgatest
