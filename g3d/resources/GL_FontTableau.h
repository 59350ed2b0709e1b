#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "g3d/resources/InterfaceScale.h"
#include "gl/GL_Texture.h"

// A bitmap font: one RGBA texture holding all glyphs and the pixel rectangle of
// each of the 256 character codes inside it.
//
// Files of font N in directory D: D/N.tga (24-bit glyph image), D/A_N.tga (8-bit
// alpha), D/R_N.bin (metrics: 256 records in code order, each four 32-bit signed
// little-endian integers x1, y1, x2, y2; 4096 bytes, no header). x2 and y2 are
// exclusive; y1 is the glyph's top row in the image, y2 its bottom.
//
// Text is drawn one texel per pixel, never scaled, blended by its alpha and
// tinted by the current GL colour. The line height is the height of the space
// glyph (code 32). Bytes of a text are character codes 0-255 (unsigned).
class CGL_FontTableau : public CGL_Texture
{
public:
    static const int kGlyphCount = 256;
    static const size_t kMetricsBytes = 16 * kGlyphCount;

    int screenHeight = 0; // window height turning GUI y into GL y
    // The scale the loaded files were made for: texels per logical pixel (1 for a
    // font drawn one texel per pixel, 1.5 for glyphs rasterised for scale 1.5, ...).
    // Metrics divide by it.
    CInterfaceScale scale;
    int32_t glyphRect[kGlyphCount][4] = {}; // x1, y1, x2, y2 in glyph-image pixels
    float glyphTex[kGlyphCount][4] = {};    // s1 = x1/W, t1 = y2/H, s2 = x2/W, t2 = y1/H
    // The part of each glyph's rectangle that drawing it can change (GlyphInk.h),
    // all zero for a glyph that shows nothing, and its texture coordinates as above.
    int32_t inkRect[kGlyphCount][4] = {};
    float inkTex[kGlyphCount][4] = {};

    // The paths of font N's three files in directory D: glyph image, alpha image,
    // metrics.
    struct CFiles
    {
        std::string glyphs, alpha, metrics;
    };
    static CFiles Files(const std::string& directory, const std::string& name);

    // Loads D/N.tga, D/A_N.tga and D/R_N.bin; for a scale other than 1 the font's
    // files made for it (InterfaceScale.h). Where one of those is missing, one "*****"
    // line names it and the 1x font is loaded, to be drawn magnified. Whatever fails,
    // nothing of an earlier load stays: see LoadFontFiles.
    bool LoadFont(const std::string& directory, const std::string& name, int screenHeight,
                  CInterfaceScale wanted = CInterfaceScale());
    // False with "***** Font loading failed" when the images give no texture (the
    // glyph table is then all zero, whatever an earlier load left in it: texts
    // measure 0 and draw nothing). A missing metrics file prints "***** file error: <path>"
    // and ends the program through ReportEnd (the fault status); a short one leaves the
    // codes it does not reach at zero. A metrics
    // file of another size than 4096 bytes, and glyphs outside the glyph image
    // (which are left empty), are reported with the metrics path.
    bool LoadFontFiles(const char* glyphImage, const char* alphaImage, const char* metricsFile, int screenHeight);

    // Takes up to kMetricsBytes bytes of a metrics file; codes beyond them become
    // zero. Texture coordinates follow from the current texture size (0 when the
    // texture has no size).
    void SetGlyphMetrics(const unsigned char* bytes, size_t count);

    // Empties every glyph whose rectangle does not lie within a width x height
    // image (or is turned inside out); returns how many there were.
    int EmptyGlyphsOutside(int width, int height);

    // Sizes are held to the pixel range (PixelRange.h), in logical pixels: texels
    // divided by the font's scale, rounded up.
    int TextWidth(const char* text) const; // sum of glyph widths
    int LineHeight() const;                // height of the space glyph

    // Draws text with its top-left corner at GUI (x, y) (y downwards from the
    // window's top). Enables and disables texturing and blending itself.
    void DrawText(const char* text, int x, int y) const;
    // Draws the glyph quads standing on GL height glY from GL x on; returns the x
    // after the last glyph. A font made for a scale puts each glyph's texels on
    // whole window pixels: the start moves to the nearest pixel of the scale. Texturing and blending are the caller's. Each glyph
    // advances by its whole width, but only its ink is drawn, all glyphs of the
    // text in one call; the font's texture is left bound and the texture
    // coordinate of the last glyph's top-right corner current.
    float DrawGlyphs(const char* text, float x, float glY) const;

private:
    void ClearMetrics();
    void ComputeTexCoords();
    // Reads the alpha of the font's texture back, as drawing samples it; none
    // without a texture (window-free loading).
    void ReadGlyphAlpha();

    std::vector<unsigned char> glyphAlpha; // textureWidth x textureHeight, row 0 first
    mutable std::vector<float> glyphQuads; // x, y, s, t per vertex of the text being drawn
};
