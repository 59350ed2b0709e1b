#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/PixelRange.h"

#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResourceFont.h"

#include <GL/gl.h>

void CG3DResourceString::SetReference(CG3DResource* ref)
{
    if (ref != nullptr && ref->type == ERES_FONT)
        font = static_cast<CG3DResourceFont*>(ref);
}

const std::string& CG3DResourceString::TextIn(int language) const
{
    if (language < 0 || language >= kTextSlots || text[language].empty())
        return text[LANGUAGE_GERMAN];
    return text[language];
}

const std::string& CG3DResourceString::DisplayedText() const
{
    return TextIn(gG3DGlobals ? gG3DGlobals->language : LANGUAGE_GERMAN);
}

void CG3DResourceString::Draw(CG3DPos& pos)
{
    if (font == nullptr)
        return;
    if (color != nullptr)
        glColor4fv(color);
    font->DrawText(DisplayedText().c_str(), PixelsFromFloat(pos.x), PixelsFromFloat(pos.y));
    // Reset only if a tint was set; with a null tint the caller's colour stays in force.
    if (color != nullptr)
        glColor4fv(gG3DDefaultColor);
}

void CG3DResourceString::DrawLabel(const char* label, float x, float y) const
{
    if (font == nullptr || label == nullptr)
        return;
    if (color != nullptr)
        glColor4fv(color);
    font->DrawGlyphs(label, x, y);
    if (color != nullptr)
        glColor4fv(gG3DDefaultColor);
}

void CG3DResourceString::SetState(int mode)
{
    // Other modes leave the current tint as it is.
    if (mode == STATE_LEAVE)
        color = strColor;
}

bool CG3DResourceString::IsInside(const CG3DPos& pos, int x, int y)
{
    // Without a font the base test is not run at all.
    return font != nullptr && CG3DResource::IsInside(pos, x, y);
}

int CG3DResourceString::UnscaledWidth() const
{
    return font ? font->TextWidth(DisplayedText().c_str()) : 0;
}

int CG3DResourceString::UnscaledHeight() const
{
    return font ? font->LineHeight() : 0;
}
