#pragma once

#include <initializer_list>
#include <string>

// The interface scale in halves: 2 draws the interface at 1x, 3 at 1.5x, up to 6 at
// 3x. Fonts and pictures come in one file per scale: the variant of a file for
// scale s carries "@<s>x" after its base name ("fonts/sans14" -> "fonts/sans14@1.5x",
// "gui/A_bodies.tga" -> "gui/A_bodies@2x.tga"); scale 1 is the file itself.
const int kScaleOneHalves = 2;

// "@1.5x", "@2x", ...; empty for scale 1.
std::string ScaleSuffix(int halves);
// file with the suffix inserted before the extension of its last path component.
std::string ScaledFileName(const std::string& file, int halves);
// The first of paths that does not open for reading, empty when all do: whether the
// files made for a scale are there.
std::string FirstMissing(std::initializer_list<std::string> paths);
// Texels per logical pixel of a file made for the scale: halves / 2.
inline float ScaleFactor(int halves)
{
    return static_cast<float>(halves) / 2.0f;
}
// n texels of a file made for the scale, in logical pixels, rounded up.
inline long long LogicalPixels(long long texels, int halves)
{
    return halves == kScaleOneHalves ? texels : (2 * texels + halves - 1) / halves;
}
