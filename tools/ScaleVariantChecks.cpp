#include "tools/ScaleVariantChecks.h"

#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceTableau.h"
#include "g3d/resources/InterfaceScale.h"
#include "g3d/resources/ScaleVariant.h"
#include "graflib/GraflibTga.h"
#include "tools/CheckReport.h"
#include "tools/ResourceLocations.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

std::string ReadBytes(const std::string& path, std::size_t most)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(most, '\0');
    in.read(&bytes[0], static_cast<std::streamsize>(most));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Width and height from a TGA file's header, as the codec reads it; false for a file
// that is missing or shorter than a header.
bool TgaSize(const std::string& path, int& w, int& h)
{
    CGraflibTga tga;
    if (!tga.OpenRead(path.c_str()))
        return false;
    w = tga.width;
    h = tga.height;
    tga.CloseRead();
    return true;
}

// Compares the metrics file of a font made for a scale with the 1x font, both as the
// font reads them.
void CheckFontMetrics(const CG3DResourceFont& font, const std::string& metrics, const CInterfaceScale& scale,
                      const CResourceLocations& where, CCheckReport& report)
{
    const std::string bytes = ReadBytes(metrics, CGL_FontTableau::kMetricsBytes);
    CGL_FontTableau scaledFont;
    scaledFont.SetGlyphMetrics(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    const auto& scaledRects = scaledFont.glyphRect;
    const auto width = [](const int32_t* r) { return static_cast<long long>(r[2]) - r[0]; };
    const auto height = [](const int32_t* r) { return static_cast<long long>(r[3]) - r[1]; };
    const long long halves = scale.Halves();
    int differing = 0;
    for (int c = 32; c < 256; ++c)
    {
        const long long one = width(font.glyphRect[c]);
        if (one <= 0)
            continue;
        // Twice the logical difference, in halves of a pixel: |variant * 2 / halves - one| <= 1.
        if (std::llabs(2 * width(scaledRects[c]) - halves * one) > halves)
            ++differing;
    }
    const long long line = height(font.glyphRect[' ']);
    if (std::llabs(2 * height(scaledRects[' ']) - halves * line) > halves)
        report.Line(where.Of(font.name), "FONT " + font.name + " at scale " + scale.Word() +
                                             ": its line height differs from the 1x font's by more than a pixel");
    if (differing > 0)
        report.Line(where.Of(font.name), "FONT " + font.name + " at scale " + scale.Word() + ": " +
                                             std::to_string(differing) +
                                             " glyphs differ in width from the 1x font's by more than a pixel");
}

// A font made for a scale must measure every text as its 1x font does, to a logical
// pixel per glyph: else a text that fits its box at 1x may not at that scale.
void CheckFontVariant(const CG3DResourceFont& font, const CInterfaceScale& scale, const CResourceLocations& where,
                      CCheckReport& report, std::set<std::string>& missingFiles)
{
    const CGL_FontTableau::CFiles files =
        CGL_FontTableau::Files(font.FontDirectory(), font.FontName() + scale.Suffix());
    const std::string missing = FirstMissing({files.glyphs, files.alpha, files.metrics});
    if (!missing.empty())
    {
        report.Line(where.Of(font.name), "FONT " + font.name + " has no file " + missing + " for scale " +
                                             scale.Word() + ": the viewer draws the 1x font magnified");
        missingFiles.insert(missing);
        return;
    }
    CheckFontMetrics(font, files.metrics, scale, where, report);
}

// A picture made for a scale holds the 1x picture's rectangles at that many texels per
// pixel: exactly the scale times its size.
void CheckTableauVariant(const CG3DResourceTableau& tableau, const CInterfaceScale& scale,
                         const CResourceLocations& where, CCheckReport& report, std::set<std::string>& missingFiles)
{
    int w1 = 0, h1 = 0;
    if (tableau.textureWidth <= 0 || !TgaSize(tableau.Directory() + tableau.ImageFile(), w1, h1))
        return; // the 1x picture's own fault is reported where it loads
    for (const std::string& file : {tableau.ImageFile(), tableau.AlphaFile()})
    {
        if (file.empty())
            continue;
        const std::string scaled = tableau.Directory() + scale.FileName(file);
        int w = 0, h = 0;
        if (!TgaSize(scaled, w, h))
        {
            report.Line(where.Of(tableau.name), "TABL " + tableau.name + " has no file " + scaled + " for scale " +
                                                    scale.Word() + ": the viewer draws the 1x picture magnified");
            missingFiles.insert(scaled);
            continue;
        }
        if (2 * w != scale.Halves() * w1 || 2 * h != scale.Halves() * h1)
            report.Line(where.Of(tableau.name), "TABL " + tableau.name + ": " + scaled + " is " + SizeText(w, h) +
                                                    ", not " + scale.Word() + " times " + SizeText(w1, h1));
    }
}

} // namespace

std::set<std::string> CheckScaleVariants(const CG3DResourceList& list, const CResourceLocations& where,
                                         CCheckReport& report)
{
    std::set<std::string> missingFiles;
    for (const CG3DResource* r : list.resources)
    {
        for (const CInterfaceScale& scale : CInterfaceScale::All())
        {
            if (scale.IsOne())
                continue;
            if (r->type == ERES_FONT && !static_cast<const CG3DResourceFont*>(r)->FontName().empty())
                CheckFontVariant(*static_cast<const CG3DResourceFont*>(r), scale, where, report, missingFiles);
            else if (r->type == ERES_TABLEAU && !static_cast<const CG3DResourceTableau*>(r)->ImageFile().empty())
                CheckTableauVariant(*static_cast<const CG3DResourceTableau*>(r), scale, where, report, missingFiles);
        }
    }
    return missingFiles;
}
