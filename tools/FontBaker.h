#pragma once

#include "tools/BakeImage.h"

#include <array>
#include <string>
#include <vector>

// A bitmap font in the program's own format: one glyph image (white; the program tints
// text with the current colour), an alpha image whose values are the glyphs' coverage,
// and a table of 256 glyph rectangles in pixels of that image, one per ISO-8859-1 code.
//
// Every glyph's rectangle is its advance wide and one line high, with the baseline at
// the same height in each, so text drawn glyph by glyph on one bottom line lines up;
// the space glyph's height, which the program takes as the line height, is therefore
// the height of every glyph. Codes without a glyph (controls 0-31 and 127-159) get an
// empty rectangle at (0, 0) and draw nothing.

// x1, y1, x2, y2 in pixels of the glyph image; y1 is the top edge, x2 and y2 exclusive.
using CGlyphRect = std::array<int, 4>;

struct CBakedFont
{
    CBakeImage alpha;                    // coverage, 1 channel
    std::array<CGlyphRect, 256> rects{}; // indexed by character code
    int lineHeight = 0;
    int baseline = 0; // rows from a cell's top edge down to the baseline
};

// Rasterises the codes 32-126 and 160-255 of a TrueType or OpenType font at pixelSize
// pixels per em. On failure returns false and describes the fault in error.
bool BakeFont(const std::string& fontPath, int pixelSize, CBakedFont& font, std::string& error);

// Rasterises the same font for an interface drawn twiceScale / 2 times larger, at that
// many times pixelSize, into the cells of base (the font baked at pixelSize) times the
// scale: each cell width, the line height and the baseline's row times the scale,
// rounded to whole pixels with halves down, so that text measured in the new font's
// pixels and divided by the scale measures as in base, within half a pixel per glyph.
// Each glyph's ink keeps its place in the middle of its hinted advance, the difference
// split between both sides of the cell; a cell is never trimmed into ink (one too
// narrow for its ink grows to it, by a pixel at most in the shipped fonts), and the
// baseline moves only as far as the ink needs.
bool BakeScaledFont(const std::string& fontPath, int pixelSize, int twiceScale, const CBakedFont& base,
                    CBakedFont& font, std::string& error);

// The 4096-byte metrics file: for each code 0..255 the four values x1, y1, x2, y2 as
// 32-bit signed little-endian integers.
std::vector<unsigned char> GlyphMetricsBytes(const std::array<CGlyphRect, 256>& rects);

// Places cells of the given widths (0 = no cell) and one common height in rows of an
// image, one empty pixel around and between cells so that filtering never mixes two
// glyphs. The image is square or twice as wide as high, both sides powers of two, as
// small as fits. Returns the rectangles; atlasWidth and atlasHeight receive the size.
std::vector<CGlyphRect> PackGlyphCells(const std::vector<int>& widths, int cellHeight, int& atlasWidth,
                                       int& atlasHeight);
