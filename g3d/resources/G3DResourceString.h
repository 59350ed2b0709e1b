#pragma once

#include "g3d/resources/G3DResource.h"

#include <string>

class CG3DResourceFont;

// A label with one text per language slot, drawn in a bitmap font at one texel
// per pixel. Slots 0-3 are German, English, Spanish, French (TEXT lines); 4-7
// are reachable only through the interface. The displayed text is the slot of
// the current language, or slot 0 when that slot is empty or out of range.
class CG3DResourceString : public CG3DResource
{
public:
    static const int kTextSlots = 8;

    std::string text[kTextSlots];
    CG3DResourceFont* font = nullptr;         // from REF; not owned
    const float* color = nullptr;             // current tint; null = current GL colour
    const float* strColor = gG3DDefaultColor; // normal tint, restored by SetState(STATE_LEAVE)

    CG3DResourceString() : CG3DResource(ERES_STRING) {}

    void SetReference(CG3DResource* ref) override; // keeps a FONT
    void Draw(CG3DPos& pos) override;
    bool DrawsChildren() const override { return false; } // Draw draws itself only
    void SetState(int mode) override;                     // STATE_LEAVE restores strColor
    // The base rectangle test; a string without a font is never hit.
    bool IsInside(const CG3DPos& pos, int x, int y) override;
    // Width of the displayed text, line height of the font; 0 without a font.
    int UnscaledWidth() const override;
    int UnscaledHeight() const override;

    // The text of a language (EG3DLanguage); German's where that language has none or the
    // language is no slot.
    const std::string& TextIn(int language) const;
    // The text in the interface's current language, as TextIn.
    const std::string& DisplayedText() const;
    // Draws `label` (not the stored text) with this string's font and tint, its
    // bottom line at GL window position (x, y). Texturing, blending and the y
    // direction are the caller's.
    void DrawLabel(const char* label, float x, float y) const;
};
