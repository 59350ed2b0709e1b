// FreeType glyph rasterisation into the program's bitmap-font format.
//
// Sections: packing; metrics file; rasterising.

#include "tools/FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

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

// ---- Exact coverage ----
//
// FreeType's anti-aliasing rasteriser divides differently on 32-bit and 64-bit
// machines (an approximate reciprocal on the latter), so the larger glyphs of the
// scaled fonts came out a level apart in a few pixels between the x86-64 and the
// i386 bake. The scaled fonts therefore take their coverage from this rasteriser,
// which uses integer arithmetic only: the hinted outline (26.6 fixed point) is cut
// into straight edges, and each pixel counts which of its 16 x 16 sample points lie
// inside by the non-zero winding rule. The 1x fonts keep FreeType's coverage.

const int kSamples = 16;               // sample rows and columns per pixel
const int kSampleStep = 64 / kSamples; // 26.6 units between samples
const int kCurveSegments = 16;         // straight pieces per curve

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The nearest 26.6 value to num / den.
int64_t RoundDiv(int64_t num, int64_t den)
{
    return FloorDiv(2 * num + den, 2 * den);
}

struct CEdge
{
    int64_t x0, y0, x1, y1; // 26.6
};

struct COutlineEdges
{
    std::vector<CEdge> edges;
    int64_t x = 0, y = 0; // the pen

    void LineTo(int64_t tx, int64_t ty)
    {
        if (ty != y)
            edges.push_back(CEdge{x, y, tx, ty});
        x = tx;
        y = ty;
    }
};

int MoveTo(const FT_Vector* to, void* user)
{
    COutlineEdges& o = *static_cast<COutlineEdges*>(user);
    o.x = to->x;
    o.y = to->y;
    return 0;
}

int LineTo(const FT_Vector* to, void* user)
{
    static_cast<COutlineEdges*>(user)->LineTo(to->x, to->y);
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    COutlineEdges& o = *static_cast<COutlineEdges*>(user);
    const int64_t x0 = o.x, y0 = o.y;
    const int64_t n = kCurveSegments;
    for (int64_t i = 1; i <= n; ++i)
    {
        const int64_t a = (n - i) * (n - i), b = 2 * i * (n - i), c = i * i;
        o.LineTo(RoundDiv(a * x0 + b * control->x + c * to->x, n * n),
                 RoundDiv(a * y0 + b * control->y + c * to->y, n * n));
    }
    return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    COutlineEdges& o = *static_cast<COutlineEdges*>(user);
    const int64_t x0 = o.x, y0 = o.y;
    const int64_t n = kCurveSegments;
    for (int64_t i = 1; i <= n; ++i)
    {
        const int64_t j = n - i;
        const int64_t a = j * j * j, b = 3 * i * j * j, c = 3 * i * i * j, d = i * i * i;
        o.LineTo(RoundDiv(a * x0 + b * c1->x + c * c2->x + d * to->x, n * n * n),
                 RoundDiv(a * y0 + b * c1->y + c * c2->y + d * to->y, n * n * n));
    }
    return 0;
}

// Coverage of w x h pixels whose top-left corner lies left pixels right of the pen and
// top pixels above the baseline, rows top first.
std::vector<unsigned char> ExactCoverage(const std::vector<CEdge>& edges, int w, int h, int left, int top)
{
    std::vector<int> counts(static_cast<size_t>(w) * h, 0);
    std::vector<std::pair<int64_t, int>> crossings; // x (26.6), winding direction
    for (int row = 0; row < h; ++row)
    {
        for (int k = 0; k < kSamples; ++k)
        {
            const int64_t ys = 64 * static_cast<int64_t>(top - row - 1) + kSampleStep * k + kSampleStep / 2;
            crossings.clear();
            for (const CEdge& e : edges)
            {
                const bool up = e.y1 > e.y0;
                const int64_t lo = up ? e.y0 : e.y1, hi = up ? e.y1 : e.y0;
                if (ys < lo || ys >= hi)
                    continue;
                const int64_t x = e.x0 + FloorDiv((ys - e.y0) * (e.x1 - e.x0), e.y1 - e.y0);
                crossings.emplace_back(x, up ? 1 : -1);
            }
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i)
            {
                winding += crossings[i].second;
                if (winding == 0)
                    continue;
                // Sample columns whose centre lies in [crossing i, crossing i + 1).
                const int64_t from = crossings[i].first - 64 * static_cast<int64_t>(left) - kSampleStep / 2;
                const int64_t to = crossings[i + 1].first - 64 * static_cast<int64_t>(left) - kSampleStep / 2;
                const int64_t first = std::max<int64_t>(0, -FloorDiv(-from, kSampleStep));
                const int64_t last = std::min<int64_t>(int64_t(w) * kSamples, -FloorDiv(-to, kSampleStep));
                for (int64_t j = first; j < last; ++j)
                    ++counts[static_cast<size_t>(row) * w + static_cast<size_t>(j / kSamples)];
            }
        }
    }
    std::vector<unsigned char> coverage(counts.size());
    const int full = kSamples * kSamples;
    for (size_t i = 0; i < counts.size(); ++i)
        coverage[i] = static_cast<unsigned char>((std::min(counts[i], full) * 255 + full / 2) / full);
    return coverage;
}

// The hinted outline of the glyph in the slot, as straight edges.
bool OutlineEdges(FT_GlyphSlot g, std::vector<CEdge>& edges)
{
    if (g->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    FT_Outline_Funcs funcs{};
    funcs.move_to = MoveTo;
    funcs.line_to = LineTo;
    funcs.conic_to = ConicTo;
    funcs.cubic_to = CubicTo;
    COutlineEdges collected;
    if (FT_Outline_Decompose(&g->outline, &funcs, &collected) != 0)
        return false;
    edges = std::move(collected.edges);
    return true;
}

// ---- Rendering ----

// FreeType places and sizes each glyph's bitmap; with exact set, the coverage in it
// is the integer rasteriser's.
bool Render(FT_Face face, int code, bool exact, CRendered& out)
{
    // ISO-8859-1 codes are the Unicode code points U+0000..U+00FF.
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_TARGET_NORMAL))
        return false;
    const FT_GlyphSlot g = face->glyph;
    std::vector<CEdge> edges;
    if (exact && !OutlineEdges(g, edges))
        return false;
    if (FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL))
        return false;
    const FT_Bitmap& b = g->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_GRAY && b.rows > 0)
        return false;
    out.w = static_cast<int>(b.width);
    out.h = static_cast<int>(b.rows);
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    out.advance = static_cast<int>((g->advance.x + 32) >> 6);
    if (exact)
    {
        out.coverage = ExactCoverage(edges, out.w, out.h, out.left, out.top);
        return true;
    }
    out.coverage.assign(static_cast<size_t>(out.w) * out.h, 0);
    for (int y = 0; y < out.h; ++y)
        std::memcpy(&out.coverage[static_cast<size_t>(y) * out.w], b.buffer + y * b.pitch, out.w);
    return true;
}

// Where the glyphs go: each code's cell width and the x of the pen inside the cell,
// and the rows above and below the baseline shared by all cells.
struct CCellLayout
{
    std::array<int, 256> widths{}, pens{};
    int above = 0, below = 0;
};

// Rows above and below the baseline: the font's ascender and descender, widened where
// a glyph's ink reaches further, so no glyph is cut off.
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

// The cells that the hinted advances and the font's line metrics give.
CCellLayout NaturalLayout(FT_Face face, const std::vector<CRendered>& glyphs)
{
    CCellLayout layout;
    for (int code = 0; code < 256; ++code)
        if (HasGlyph(code))
            CellColumns(glyphs[code], layout.widths[code], layout.pens[code]);
    LineExtent(face, glyphs, layout.above, layout.below);
    return layout;
}

// Moves one glyph from its natural cell into a cell of the wanted width: half the
// difference on each side (an odd pixel on the right), then the ink pushed back inside.
void FitColumns(const CRendered& g, int natural, int wanted, int& width, int& pen)
{
    const int shift = (wanted - natural) / 2;
    width = wanted;
    pen += shift;
    if (g.w <= 0)
        return;
    width = std::max(width, g.w);
    const int inkLeft = pen + g.left;
    if (inkLeft < 0)
        pen -= inkLeft;
    else if (inkLeft + g.w > width)
        pen -= inkLeft + g.w - width;
}

// A length times twiceScale / 2, to whole pixels; halves are rounded down, so that a
// text measured in scaled cells is never wider than in the font's own.
int Scaled(int length, int twiceScale)
{
    return length * twiceScale / 2;
}

// The cell geometry that a font must keep: each code's cell width (0 = no glyph), the
// common cell height and the baseline's row in it.
struct CFontCells
{
    std::array<int, 256> widths{};
    int lineHeight = 0;
    int baseline = 0;
};

CFontCells ScaledCells(const CBakedFont& font, int twiceScale)
{
    CFontCells cells;
    for (int code = 0; code < 256; ++code)
        cells.widths[code] = Scaled(font.rects[code][2] - font.rects[code][0], twiceScale);
    cells.lineHeight = Scaled(font.lineHeight, twiceScale);
    cells.baseline = Scaled(font.baseline, twiceScale);
    return cells;
}

// The natural layout fitted into the given cells (see BakeScaledFont).
CCellLayout FittedLayout(const std::vector<CRendered>& glyphs, const CCellLayout& natural, const CFontCells& cells)
{
    CCellLayout layout = natural;
    for (int code = 0; code < 256; ++code)
        if (HasGlyph(code))
            FitColumns(glyphs[code], natural.widths[code], cells.widths[code], layout.widths[code], layout.pens[code]);
    int inkAbove = 0, inkBelow = 0;
    for (const CRendered& g : glyphs)
        if (g.h > 0)
        {
            inkAbove = std::max(inkAbove, g.top);
            inkBelow = std::max(inkBelow, g.h - g.top);
        }
    const int height = std::max(cells.lineHeight, inkAbove + inkBelow);
    layout.above = std::min(std::max(cells.baseline, inkAbove), height - inkBelow);
    layout.below = height - layout.above;
    return layout;
}

bool RenderAll(FT_Face face, bool exact, std::vector<CRendered>& glyphs, std::string& error)
{
    glyphs.assign(256, CRendered());
    for (int code = 0; code < 256; ++code)
        if (HasGlyph(code) && !Render(face, code, exact, glyphs[code]))
        {
            error = "cannot render character code " + std::to_string(code);
            return false;
        }
    return true;
}

void Compose(const std::vector<CRendered>& glyphs, const CCellLayout& layout, CBakedFont& font)
{
    const std::vector<int> widths(layout.widths.begin(), layout.widths.end());
    font.lineHeight = layout.above + layout.below;
    font.baseline = layout.above;
    int atlasWidth = 0, atlasHeight = 0;
    const std::vector<CGlyphRect> rects = PackGlyphCells(widths, font.lineHeight, atlasWidth, atlasHeight);
    font.alpha = CBakeImage(atlasWidth, atlasHeight, 1);
    for (int code = 0; code < 256; ++code)
    {
        font.rects[code] = rects[code];
        const CRendered& g = glyphs[code];
        const int originX = rects[code][0] + layout.pens[code] + g.left;
        const int originY = rects[code][1] + layout.above - g.top;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                *font.alpha.Pixel(originX + x, originY + y) = g.coverage[static_cast<size_t>(y) * g.w + x];
    }
}

// Rasterises the font at size64 / 64 pixels per em and hands the glyphs with their
// natural layout to place, which composes the font.
bool Rasterise(const std::string& fontPath, long size64, bool exact, std::string& error,
               const std::function<void(const std::vector<CRendered>&, const CCellLayout&)>& place)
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
    else if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size64), 72, 72)) // 1 point = 1 pixel
        error = "cannot scale font " + fontPath;
    else
    {
        std::vector<CRendered> glyphs;
        if (RenderAll(face, exact, glyphs, error))
        {
            place(glyphs, NaturalLayout(face, glyphs));
            ok = true;
        }
    }
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

} // namespace

bool BakeFont(const std::string& fontPath, int pixelSize, CBakedFont& font, std::string& error)
{
    return Rasterise(
        fontPath, 64L * pixelSize, false, error,
        [&font](const std::vector<CRendered>& glyphs, const CCellLayout& natural) { Compose(glyphs, natural, font); });
}

bool BakeScaledFont(const std::string& fontPath, int pixelSize, int twiceScale, const CBakedFont& base,
                    CBakedFont& font, std::string& error)
{
    const CFontCells cells = ScaledCells(base, twiceScale);
    return Rasterise(fontPath, 32L * pixelSize * twiceScale, true, error,
                     [&](const std::vector<CRendered>& glyphs, const CCellLayout& natural) {
                         Compose(glyphs, FittedLayout(glyphs, natural, cells), font);
                     });
}
