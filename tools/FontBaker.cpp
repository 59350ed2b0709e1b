// FreeType glyph rasterisation into the program's bitmap-font format.
//
// Sections: packing; metrics file; rasterising.

#include "tools/FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

// ---- packing -------------------------------------------------------------------------

namespace {

// Fills rows left to right; false when the cells do not fit into width x height.
bool TryPack(const std::vector<int>& widths, int cellHeight, int width, int height, std::vector<CGlyphRect>& rects)
{
    rects.assign(widths.size(), CGlyphRect{0, 0, 0, 0});
    int x = 1, y = 1;
    for (size_t i = 0; i < widths.size(); ++i)
    {
        const int w = widths[i];
        if (w <= 0)
            continue;
        if (x + w + 1 > width)
        {
            x = 1;
            y += cellHeight + 1;
        }
        if (x + w + 1 > width || y + cellHeight + 1 > height)
            return false;
        rects[i] = {x, y, x + w, y + cellHeight};
        x += w + 1;
    }
    return true;
}

} // namespace

std::vector<CGlyphRect> PackGlyphCells(const std::vector<int>& widths, int cellHeight, int& atlasWidth,
                                       int& atlasHeight)
{
    std::vector<CGlyphRect> rects;
    for (int height = 16;; height *= 2)
        for (const int width : {height, 2 * height})
            if (TryPack(widths, cellHeight, width, height, rects))
            {
                atlasWidth = width;
                atlasHeight = height;
                return rects;
            }
}

// ---- metrics file --------------------------------------------------------------------

std::vector<unsigned char> GlyphMetricsBytes(const std::array<CGlyphRect, 256>& rects)
{
    std::vector<unsigned char> bytes(4096);
    for (int c = 0; c < 256; ++c)
        for (int k = 0; k < 4; ++k)
        {
            const uint32_t v = static_cast<uint32_t>(rects[c][k]);
            unsigned char* out = &bytes[16 * c + 4 * k];
            out[0] = v & 0xFF;
            out[1] = (v >> 8) & 0xFF;
            out[2] = (v >> 16) & 0xFF;
            out[3] = (v >> 24) & 0xFF;
        }
    return bytes;
}

// ---- rasterising ---------------------------------------------------------------------

namespace {

bool HasGlyph(int code)
{
    return (code >= 32 && code <= 126) || (code >= 160 && code <= 255);
}

// One rendered glyph: its coverage bitmap and where it sits relative to the pen.
struct CRendered
{
    std::vector<unsigned char> coverage; // w x h
    int w = 0, h = 0;
    int left = 0;    // pen to the bitmap's left edge
    int top = 0;     // baseline to the bitmap's top edge, upwards
    int advance = 0; // pen advance in whole pixels
};

bool Render(FT_Face face, int code, CRendered& out)
{
    // ISO-8859-1 codes are the Unicode code points U+0000..U+00FF.
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL))
        return false;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& b = g->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_GRAY && b.rows > 0)
        return false;
    out.w = static_cast<int>(b.width);
    out.h = static_cast<int>(b.rows);
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    out.advance = static_cast<int>((g->advance.x + 32) >> 6);
    out.coverage.assign(static_cast<size_t>(out.w) * out.h, 0);
    for (int y = 0; y < out.h; ++y)
        std::memcpy(&out.coverage[static_cast<size_t>(y) * out.w], b.buffer + y * b.pitch, out.w);
    return true;
}

// Cell geometry shared by all glyphs: rows above and below the baseline. Taken from
// the font's ascender and descender, widened where a glyph's ink reaches further, so
// no glyph is cut off.
void LineExtent(FT_Face face, const std::vector<CRendered>& glyphs, int& above, int& below)
{
    above = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    below = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    for (const CRendered& g : glyphs)
        if (g.h > 0)
        {
            above = std::max(above, g.top);
            below = std::max(below, g.h - g.top);
        }
}

// Cell width and the x of the pen inside the cell: the advance, widened where ink
// reaches left of the pen or right of the advance.
void CellColumns(const CRendered& g, int& width, int& pen)
{
    pen = (g.w > 0) ? std::max(0, -g.left) : 0;
    const int inkRight = (g.w > 0) ? pen + g.left + g.w : 0;
    width = std::max(pen + g.advance, inkRight);
    width = std::max(width, 1);
}

bool RenderAll(FT_Face face, std::vector<CRendered>& glyphs, std::string& error)
{
    glyphs.assign(256, CRendered());
    for (int code = 0; code < 256; ++code)
        if (HasGlyph(code) && !Render(face, code, glyphs[code]))
        {
            error = "cannot render character code " + std::to_string(code);
            return false;
        }
    return true;
}

void Compose(const std::vector<CRendered>& glyphs, int above, int below, CBakedFont& font)
{
    std::vector<int> widths(256, 0), pens(256, 0);
    for (int code = 0; code < 256; ++code)
        if (HasGlyph(code))
            CellColumns(glyphs[code], widths[code], pens[code]);
    font.lineHeight = above + below;
    int atlasWidth = 0, atlasHeight = 0;
    const std::vector<CGlyphRect> rects = PackGlyphCells(widths, font.lineHeight, atlasWidth, atlasHeight);
    font.alpha = CBakeImage(atlasWidth, atlasHeight, 1);
    for (int code = 0; code < 256; ++code)
    {
        font.rects[code] = rects[code];
        const CRendered& g = glyphs[code];
        const int originX = rects[code][0] + pens[code] + g.left;
        const int originY = rects[code][1] + above - g.top;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                *font.alpha.Pixel(originX + x, originY + y) = g.coverage[static_cast<size_t>(y) * g.w + x];
    }
}

} // namespace

bool BakeFont(const std::string& fontPath, int pixelSize, CBakedFont& font, std::string& error)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
    {
        error = "FreeType cannot be initialised";
        return false;
    }
    FT_Face face = nullptr;
    bool ok = false;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face))
        error = "cannot open font " + fontPath;
    else if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)))
        error = "cannot scale font " + fontPath;
    else
    {
        std::vector<CRendered> glyphs;
        if (RenderAll(face, glyphs, error))
        {
            int above = 0, below = 0;
            LineExtent(face, glyphs, above, below);
            Compose(glyphs, above, below, font);
            ok = true;
        }
    }
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}
