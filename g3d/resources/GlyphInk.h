#pragma once

#include <cstdint>

// The part of a glyph's rectangle in the font image that drawing the glyph can
// change. Glyphs are drawn blended by the image's alpha with linear filtering,
// at any position: a pixel whose filter footprint holds only texels of alpha zero
// leaves the window as it was, so the quad need only cover the others.
//
// alpha holds width x height bytes, row 0 first, as the texture samples them
// (clamped at the image's edges). rect is x1, y1, x2, y2 in image pixels (x2
// and y2 exclusive). Returns false when no pixel of the glyph can show anything
// (an empty rect, or no texel the filter can reach from it has alpha above zero);
// otherwise ink is the part of rect that reaches such texels, with a texel to
// spare on each side. Without alpha, or for a rect not within the image, ink is
// the whole rect.
bool GlyphInkBounds(const unsigned char* alpha, int width, int height, const int32_t rect[4], int32_t ink[4]);
