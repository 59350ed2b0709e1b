// Bitmap font: loading the three font files, measuring and drawing text.
#include "g3d/resources/GL_FontTableau.h"

#include "g3d/resources/GlyphInk.h"
#include "g3d/resources/PixelRange.h"
#include "g3d/resources/ScaleVariant.h"
#include "base/ReportSink.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Metrics come from a file: differences and sums are taken wide, then held to the
// pixel range.
int64_t Extent(int32_t from, int32_t to)
{
    // Widening comes before the subtraction because 2147483647 - (-1) is 2147483648, one more than
    // int32_t holds.
    return static_cast<int64_t>(to) - from;
}

// Bytes of an open file, -1 when it cannot be measured; the position is left at the end.
long FileBytes(FILE* file)
{
    // ftell gives -1 on its own failure too, so the caller sees one value for both.
    return std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
}

void ReportMetricsFault(const char* path, const std::string& reason)
{
    ReportLine("***** " + std::string(path) + ": " + reason);
}

int32_t ReadLittleEndian32(const unsigned char* p)
{
    // Each byte becomes unsigned before its shift, since a top byte of 128 or more shifted as an
    // int would run into the sign bit. Building from bytes also gives the same number on a host of
    // either byte order: FF FF FF FF is -1.
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(v);
}

} // namespace

CGL_FontTableau::CFiles CGL_FontTableau::Files(const std::string& directory, const std::string& name)
{
    const std::string base = directory + "/";
    return CFiles{base + name + ".tga", base + "A_" + name + ".tga", base + "R_" + name + ".bin"};
}

bool CGL_FontTableau::LoadFont(const std::string& directory, const std::string& name, int screenHeight,
                               CInterfaceScale wanted)
{
    CFiles files = Files(directory, name);
    // Back to 1 first: if the 1x files end up loaded, a scale kept from an earlier load would
    // wrongly divide their metrics.
    scale = CInterfaceScale();
    if (!wanted.IsOne())
    {
        const CFiles scaled = Files(directory, name + wanted.Suffix());
        const std::string missing = FirstMissing({scaled.glyphs, scaled.alpha, scaled.metrics});
        if (missing.empty())
        {
            // All three files switch together with the scale, so images of one scale are not
            // paired with metrics of another.
            files = scaled;
            scale = wanted;
        }
        else
            ReportLine("***** " + missing + ": missing; the font " + name + " is drawn magnified");
    }
    return LoadFontFiles(files.glyphs.c_str(), files.alpha.c_str(), files.metrics.c_str(), screenHeight);
}

// Does not touch scale, which must already describe these files; LoadFont sets it before calling.
bool CGL_FontTableau::LoadFontFiles(const char* glyphImage, const char* alphaImage, const char* metricsFile, int height)
{
    if (!LoadTextureTga2D(glyphImage, alphaImage, false, false))
    {
        ClearMetrics();
        ReportLine("***** Font loading failed");
        return false;
    }
    screenHeight = height;
    // Must precede SetGlyphMetrics, which works out the ink from this alpha.
    ReadGlyphAlpha();
    FILE* file = std::fopen(metricsFile, "rb");
    if (file == nullptr)
    {
        ReportLine("***** file error: " + std::string(metricsFile));
        // The code below uses file untested and so relies on this call not returning.
        ReportEnd();
    }
    unsigned char bytes[kMetricsBytes] = {};
    // Read before measuring, because FileBytes leaves the position at the end. A longer file is
    // reported, yet its first 4096 bytes are used.
    const size_t count = std::fread(bytes, 1, sizeof bytes, file);
    const long size = FileBytes(file);
    std::fclose(file);
    if (size != static_cast<long>(kMetricsBytes))
        ReportMetricsFault(metricsFile, "metrics file of " + std::to_string(size) + " bytes, not 4096");
    SetGlyphMetrics(bytes, count);
    const int outside = EmptyGlyphsOutside(textureWidth, textureHeight);
    if (outside > 0)
        ReportMetricsFault(metricsFile,
                           std::to_string(outside) + " glyphs lie outside the glyph image; they are left empty");
    return true;
}

int CGL_FontTableau::EmptyGlyphsOutside(int width, int height)
{
    int outside = 0;
    for (int c = 0; c < kGlyphCount; ++c)
    {
        int32_t* r = glyphRect[c];
        // x2 and y2 may equal the image size, being exclusive: in an image 256 wide, 240 to 256
        // passes and 240 to 257 does not. An all-zero rectangle passes too, so codes that a short
        // file left at zero are not counted.
        const bool inside = 0 <= r[0] && r[0] <= r[2] && r[2] <= width && 0 <= r[1] && r[1] <= r[3] && r[3] <= height;
        if (inside)
            continue;
        // With no width left, the glyph also takes up no room in a line.
        r[0] = r[1] = r[2] = r[3] = 0;
        ++outside;
    }
    // Texture coordinates and ink still describe the rectangles as they were before the emptying.
    ComputeTexCoords();
    return outside;
}

void CGL_FontTableau::ClearMetrics()
{
    std::memset(glyphRect, 0, sizeof glyphRect);
    std::memset(glyphTex, 0, sizeof glyphTex);
    std::memset(inkRect, 0, sizeof inkRect);
    std::memset(inkTex, 0, sizeof inkTex);
    glyphAlpha.clear();
}

void CGL_FontTableau::SetGlyphMetrics(const unsigned char* bytes, size_t count)
{
    for (int c = 0; c < kGlyphCount; ++c)
        for (int k = 0; k < 4; ++k)
        {
            // Code 65 starts at byte 1040. The length test is made per field: with count 1050 its
            // x1 and y1 are read, while x2 and y2 become zero.
            const size_t offset = 16 * static_cast<size_t>(c) + 4 * static_cast<size_t>(k);
            // A record cut off by the end of a short file counts as zero.
            glyphRect[c][k] = offset + 4 <= count ? ReadLittleEndian32(bytes + offset) : 0;
        }
    ComputeTexCoords();
}

// Derives glyphTex, inkRect and inkTex from glyphRect, the texture size and glyphAlpha, so it has
// to run again after a change to one of these.
void CGL_FontTableau::ComputeTexCoords()
{
    const float w = static_cast<float>(textureWidth);
    const float h = static_cast<float>(textureHeight);
    for (int c = 0; c < kGlyphCount; ++c)
    {
        const int32_t* r = glyphRect[c];
        float* t = glyphTex[c];
        if (textureWidth <= 0 || textureHeight <= 0)
        {
            t[0] = t[1] = t[2] = t[3] = 0.0f;
            continue;
        }
        // For a rectangle 16, 32, 24, 48 in a 256 x 128 image this gives 0.0625, 0.375, 0.09375,
        // 0.25: the bottom edge comes first, as quads are built upwards.
        t[0] = static_cast<float>(r[0]) / w;
        t[1] = static_cast<float>(r[3]) / h;
        t[2] = static_cast<float>(r[2]) / w;
        t[3] = static_cast<float>(r[1]) / h;
        int32_t* ink = inkRect[c];
        // An empty vector's data() need not be null, so null is passed explicitly; the ink is then
        // the whole rectangle.
        GlyphInkBounds(glyphAlpha.empty() ? nullptr : glyphAlpha.data(), textureWidth, textureHeight, r, ink);
        float* it = inkTex[c];
        it[0] = static_cast<float>(ink[0]) / w;
        it[1] = static_cast<float>(ink[3]) / h;
        it[2] = static_cast<float>(ink[2]) / w;
        it[3] = static_cast<float>(ink[1]) / h;
    }
}

void CGL_FontTableau::ReadGlyphAlpha()
{
    // Cleared ahead of the early return, so a font without a texture keeps no alpha from an
    // earlier one.
    glyphAlpha.clear();
    if (textureName == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, textureName);
    int width = 0;
    int height = 0;
    glyphAlpha = BoundTextureAlpha(width, height);
    // GlyphInkBounds indexes the alpha by textureWidth and textureHeight; a buffer of another size
    // would be read at wrong places or past its end.
    if (width != textureWidth || height != textureHeight)
        glyphAlpha.clear();
}

int CGL_FontTableau::TextWidth(const char* text) const
{
    int64_t width = 0;
    // Read as unsigned, byte 0xE9 is index 233; as a signed char it would index before the table.
    // A null text measures 0.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p)
        width += Extent(glyphRect[*p][0], glyphRect[*p][2]);
    // The total is rounded up once, not per glyph: three glyphs of 10 texels at scale 1.5 measure
    // 20, where rounding each would give 21.
    return ClampPixels(scale.TexelsToLogical(ClampPixels(width)));
}

int CGL_FontTableau::LineHeight() const
{
    return ClampPixels(scale.TexelsToLogical(ClampPixels(Extent(glyphRect[' '][1], glyphRect[' '][3]))));
}

// With screenHeight 600, y 10 and a line height of 16, the glyphs stand on GL height 574.
void CGL_FontTableau::DrawText(const char* text, int x, int y) const
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Bottom of a line whose top is at GUI y, in GL coordinates (origin bottom-left).
    const int glY = ClampPixels(static_cast<int64_t>(screenHeight) - y - LineHeight());
    DrawGlyphs(text, static_cast<float>(x), static_cast<float>(glY));
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

namespace {

// The order x, y, s, t must match the stride and the offset of 2 floats that DrawGlyphs gives to
// GL.
void AppendVertex(std::vector<float>& quads, float x, float y, float s, float t)
{
    quads.insert(quads.end(), {x, y, s, t});
}

} // namespace

// Each glyph's ink is a quad split as a strip of its corners bottom-left,
// bottom-right, top-left, top-right would split it, so the pixels are those the
// glyph's own strip gives.
float CGL_FontTableau::DrawGlyphs(const char* text, float x, float glY) const
{
    // Past this test the loop runs at least once, so last is not null when it is read at the end.
    if (text == nullptr || *text == 0)
        return x;
    // Logical pixels per texel; 1 for a font drawn one texel per pixel.
    const float k = 1.0f / scale.Factor();
    if (!scale.IsOne())
    {
        // x / k is in window pixels: 5.2 at scale 3 is 15.6, rounds to 16 and goes back as 5.333.
        x = std::round(x / k) * k;
        glY = std::round(glY / k) * k;
    }
    // clear keeps the capacity, so later texts reuse the memory. The buffer belongs to the font,
    // so two threads must not draw with one font at once.
    glyphQuads.clear();
    const float* last = nullptr;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    {
        const int32_t* r = glyphRect[*p];
        const int32_t* ink = inkRect[*p];
        const float* t = inkTex[*p];
        // Taken from the whole rectangle and for inkless glyphs too, so a trailing space still
        // sets the final coordinate.
        last = glyphTex[*p];
        if (ink[0] < ink[2])
        {
            // Ink is placed relative to its rectangle. For columns 16 to 24 with ink 18 to 22, x
            // 100 and k 1, the quad spans 102 to 106. Rows count downwards, so heights are
            // measured from the bottom, r[3].
            const float x1 = x + static_cast<float>(ink[0] - r[0]) * k;
            const float x2 = x + static_cast<float>(ink[2] - r[0]) * k;
            const float y1 = glY + static_cast<float>(r[3] - ink[3]) * k;
            const float y2 = glY + static_cast<float>(r[3] - ink[1]) * k;
            AppendVertex(glyphQuads, x1, y1, t[0], t[1]);
            AppendVertex(glyphQuads, x2, y1, t[2], t[1]);
            AppendVertex(glyphQuads, x1, y2, t[0], t[3]);
            AppendVertex(glyphQuads, x1, y2, t[0], t[3]);
            AppendVertex(glyphQuads, x2, y1, t[2], t[1]);
            AppendVertex(glyphQuads, x2, y2, t[2], t[3]);
        }
        // Outside the ink test, so that spaces advance x as well.
        x += static_cast<float>(ClampPixels(Extent(r[0], r[2]))) * k;
    }
    glBindTexture(GL_TEXTURE_2D, textureName);
    if (!glyphQuads.empty())
    {
        const GLsizei stride = 4 * sizeof(float);
        // Restores the caller's array state afterwards and leaves GL no pointer into glyphQuads,
        // whose memory may move on the next draw.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(2, GL_FLOAT, stride, glyphQuads.data());
        glTexCoordPointer(2, GL_FLOAT, stride, glyphQuads.data() + 2);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(glyphQuads.size() / 4));
        glPopClientAttrib();
    }
    // Drawing from a texture coordinate array leaves the current coordinate undefined, so it is
    // set explicitly.
    glTexCoord2f(last[2], last[3]);
    return x;
}
