#pragma once

#include "tools/BodyPictures.h"

#include <string>
#include <vector>

// The application icon: the Earth lit from the upper left, the Moon in front of it at
// the lower right on a faint orbit line, on a transparent square. Drawn from the same
// surface maps and with the same sphere projection as the interface's body pictures.

// The icon of size x size pixels from equirectangular maps of the Earth and the Moon
// (any size; they are resampled to suit the icon).
CPicture MakeIcon(const CBakeImage& earthMap, const CBakeImage& moonMap, int size);

// The picture as a PNG file in memory: 8-bit RGBA, non-interlaced; empty when libpng
// refuses it.
std::vector<unsigned char> EncodePng(const CPicture& picture);

// Writes the icon sizes of a hicolor icon theme below themeFolder
// (themeFolder/SIZExSIZE/apps/name.png) from the maps in mapFolder (earth.jpg,
// moon.jpg). Prints a "***** " line and returns false when a file cannot be read or
// written.
bool BakeIcons(const std::string& mapFolder, const std::string& themeFolder, const std::string& name,
               const std::vector<int>& sizes);
