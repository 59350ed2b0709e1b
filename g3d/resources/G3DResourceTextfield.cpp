/*
 * Edits and draws one line of text over an image background. TypeChar changes the text, and Draw
 * paints background, text and, with focus, a blinking cursor placed by the text's measured width.
 * The blink only advances in focused draws.
 */
#include "g3d/resources/G3DResourceTextfield.h"
#include "g3d/resources/PixelRange.h"

#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceImage.h"

#include <GL/gl.h>

namespace {

// Text of a field without focus, whatever its own colour.
const float kUnfocusedColor[4] = {0.0f, 0.0f, 0.2f, 1.0f};

} // namespace

void CG3DResourceTextfield::SetReference(CG3DResource* ref)
{
    if (ref == nullptr)
        return;
    if (ref->type == ERES_IMAGE)
        image = static_cast<CG3DResourceImage*>(ref);
    else if (ref->type == ERES_FONT)
        font = static_cast<CG3DResourceFont*>(ref);
}

void CG3DResourceTextfield::DrawText(float x, float y) const
{
    if (font == nullptr)
        return;
    glColor4fv(focused ? color : kUnfocusedColor);
    font->DrawText(text.c_str(), PixelsFromFloat(x), PixelsFromFloat(y));
    glColor4fv(gG3DDefaultColor);
}

// A phase lasts blinkPeriod + 1 focused draws.
void CG3DResourceTextfield::AdvanceBlink()
{
    // With blinkPeriod 50 the counter runs from 0 to 50, so the cursor toggles on the 51st draw.
    const int n = blinkCounter;
    blinkCounter = n + 1;
    if (n == blinkPeriod)
    {
        cursorOn = !cursorOn;
        blinkCounter = 0;
    }
}

void CG3DResourceTextfield::Draw(CG3DPos& pos)
{
    if (image != nullptr)
        image->DrawRect(0, pos);
    const float tx = pos.x + textX;
    const float ty = pos.y + textY;
    if (!focused)
    {
        DrawText(tx, ty);
        return;
    }
    DrawText(tx, ty);
    // Advanced before the cursor test, so a toggle shows in the same frame.
    AdvanceBlink();
    if (cursorOn && image != nullptr)
    {
        CG3DPos cursor;
        // A text 40 pixels wide at tx = 100 puts the cursor at 140; without a font it stays at the
        // text's start.
        cursor.x = tx + static_cast<float>(font ? font->TextWidth(text.c_str()) : 0);
        cursor.y = ty;
        image->DrawRect(1, cursor);
    }
}

bool CG3DResourceTextfield::IsInside(const CG3DPos& pos, int x, int y)
{
    // A hit leaves by exception, so the state reset below happens only on a miss.
    if (image != nullptr && image->RectContains(0, pos, x, y))
        throw CInsideObject{this};
    SetState(STATE_LEAVE);
    return false;
}

void CG3DResourceTextfield::TypeChar(unsigned char c)
{
    if (c >= 32)
    {
        // A maxLength of 0 accepts no characters.
        if (static_cast<long>(text.size()) < maxLength)
            text.push_back(static_cast<char>(c));
    }
    else if (c == 8 && !text.empty())
    {
        text.pop_back();
    }
}
