#pragma once

#include <cstddef>
#include <vector>

// An image while it is being baked: 8-bit channels, rows top first without gaps,
// one channel (grey or alpha) or three in red, green, blue order. Conversion to a
// file's own byte order happens only when it is written (BakeFiles.h).
class CBakeImage
{
public:
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<unsigned char> pixels;

    CBakeImage() = default;
    CBakeImage(int width, int height, int channels); // all bytes 0

    unsigned char* Pixel(int x, int y) { return &pixels[Offset(x, y)]; }
    const unsigned char* Pixel(int x, int y) const { return &pixels[Offset(x, y)]; }

    // A three-channel copy: grey values repeated into red, green and blue; a colour
    // image is returned as it is.
    CBakeImage ToRgb() const;

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * channels; }
};

// Rounds v to the nearest byte value, clamped to 0..255.
unsigned char ToByte(float v);
