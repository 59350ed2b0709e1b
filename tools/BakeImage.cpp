/*
 * Allocates zeroed pixel buffers, widens grey images to RGB and turns computed floats into bytes.
 */
#include "tools/BakeImage.h"

#include <cmath>

CBakeImage::CBakeImage(int width, int height, int channels)
    : width(width), height(height), channels(channels), pixels(static_cast<size_t>(width) * height * channels, 0)
{
}

CBakeImage CBakeImage::ToRgb() const
{
    if (channels != 1)
        return *this;
    CBakeImage rgb(width, height, 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        for (int c = 0; c < 3; ++c)
            rgb.pixels[3 * i + c] = pixels[i];
    return rgb;
}

unsigned char ToByte(float v)
{
    // The negated test also catches NaN, which fails every ordered comparison, so lround never
    // receives it.
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    return static_cast<unsigned char>(std::lround(v));
}
