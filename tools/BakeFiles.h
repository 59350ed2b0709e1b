#pragma once

#include "tools/BakeImage.h"

#include <string>
#include <vector>

// File input and output of the bake tool. Every image goes through the program's own
// image library (CGraflibJpeg, CGraflibTga), so the baked data is written and read by
// the same code that the program uses. Failures print one "***** " line and return
// false; no exception leaves these functions.

// Reads a JPEG into a 1-channel (greyscale file) or 3-channel (colour file) image.
bool ReadJpegImage(const std::string& path, CBakeImage& image);

// Writes a JPEG of the given quality; a 1-channel image is written as RGB.
bool WriteJpegImage(const std::string& path, const CBakeImage& image, int quality);

// Writes a TGA: 3 channels as 24-bit true colour (type 2, or 10 run-length), 1 channel
// as 8-bit grey (type 3, or 11 run-length). TGA stores colour as blue, green, red; the
// conversion from the image's red, green, blue happens here.
bool WriteTgaImage(const std::string& path, const CBakeImage& image, bool runLength);

bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// Creates the folder that will hold path, and the folders above it.
bool MakeParentFolder(const std::string& path);
