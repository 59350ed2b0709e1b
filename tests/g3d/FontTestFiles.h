#pragma once

#include "common/ScratchDir.h"

#include <string>

// A tiny font written to disk for tests: an 8 x 4 glyph image with four glyphs.
//   code 32 ' '  x 0-2  transparent (alpha 0)
//   code 65 'A'  x 2-5  opaque white
//   code 228     x 5-7  opaque white (a byte above 127)
//   code 122 'z' x 7-7  empty rectangle (zero width)
// Every glyph spans rows 0-4, so the line height is 4. All other codes are zero.
namespace fontfixture {

const int kImageWidth = 8;
const int kImageHeight = 4;

// Writes <name>.tga, A_<name>.tga and, unless withMetrics is false, R_<name>.bin
// into folder; returns the folder without its final "/", as the font loader takes it.
std::string Write(const testfiles::ScratchDir& folder, const std::string& name, bool withMetrics = true);

// The 4096-byte metrics of the fixture, or its first count bytes.
std::string MetricsBytes();

} // namespace fontfixture
