#pragma once

#include "g3d/resources/G3DResourceImgRef.h"

#include <string>

class CG3DResourceFont;

// A one-line input field. Its image gives rectangle 0 as the background and
// rectangle 1 as the cursor, which blinks at the end of the text while the field
// has the keyboard focus (the interface owns the focus: at most one field). The
// blink phase is counted in focused draws, i.e. frames.
class CG3DResourceTextfield : public CG3DResourceImgRef
{
public:
    const float* color = gG3DDefaultColor; // text colour while focused; not owned
    bool focused = false;
    std::string text;                 // the typed text
    CG3DResourceFont* font = nullptr; // from REF; not owned
    float textX = 0.0f;               // offset of the text's top-left corner
    float textY = 0.0f;               //   from the field's origin, pixels
    int maxLength = 0;                // longest text accepted, bytes
    int blinkPeriod = 50;             // focused draws per cursor phase, minus one
    int blinkCounter = 0;             // focused draws since the last toggle
    bool cursorOn = false;

    CG3DResourceTextfield() : CG3DResourceImgRef(ERES_TEXTFIELD) {}

    void SetReference(CG3DResource* ref) override; // keeps an IMAGE and a FONT
    void Draw(CG3DPos& pos) override;
    bool DrawsChildren() const override { return false; } // Draw draws itself only
    // Throws CInsideObject when the point lies in the background placed at pos
    // (bounds included); a field without image is never hit.
    bool IsInside(const CG3DPos& pos, int x, int y) override;

    // One key: bytes 32-255 are appended while the text is shorter than
    // maxLength, 8 (backspace) removes the last byte, every other code is ignored.
    void TypeChar(unsigned char c);

private:
    void DrawText(float x, float y) const;
    void AdvanceBlink();
};
