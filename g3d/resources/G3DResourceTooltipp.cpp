/*
 * Draws a string inside a coloured box and shifts both to stay within the window's right and
 * bottom edges. The box is measured anew from the text on each draw, so it follows a change of
 * text or language.
 */
#include "g3d/resources/G3DResourceTooltipp.h"
#include "g3d/resources/PixelRange.h"

#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResourceString.h"

namespace {

const int kMarginX = 8; // pixels left and right of the text
const int kExtraHeight = 2;

} // namespace

CG3DResourceTooltipp::CG3DResourceTooltipp() : CG3DResourceBox(ERES_TOOLTIPP)
{
    if (gG3DGlobals != nullptr)
    {
        boxColor[0] = gG3DGlobals->ttBoxColor;
        frameColor[0] = gG3DGlobals->ttFrameColor;
    }
}

void CG3DResourceTooltipp::SetReference(CG3DResource* ref)
{
    if (ref == nullptr || ref->type != ERES_STRING)
        return;
    text = static_cast<CG3DResourceString*>(ref);
    // Both tints are set, because the string's STATE_LEAVE copies strColor back into color.
    if (gG3DGlobals != nullptr)
        text->color = text->strColor = gG3DGlobals->ttFontColor;
}

void CG3DResourceTooltipp::Draw(CG3DPos& pos)
{
    if (text == nullptr)
        return;
    // Clamped before the margins are added below.
    const int w = ClampPixels(UnscaledWidth());
    const int h = ClampPixels(UnscaledHeight());
    // A text of 100 by 14 gives a box of 116 by 16.
    frect = CG3DRect{0, 0, w + 2 * kMarginX, h + kExtraHeight};
    if (gG3DGlobals != nullptr)
    {
        const float right = static_cast<float>(gG3DGlobals->screenWidth);
        const float bottom = static_cast<float>(gG3DGlobals->screenHeight);
        // In a window 800 wide, that box at x = 750 moves to 800 - 116 = 684.
        if (pos.x + static_cast<float>(frect.x2) > right)
            pos.x = right - static_cast<float>(frect.x2);
        if (pos.y + static_cast<float>(frect.y2) > bottom)
            pos.y = bottom - static_cast<float>(frect.y2);
    }
    // The box starts one margin left of the text, here at 676; pos is then put back so the text
    // begins at 684.
    pos.x -= kMarginX;
    BoxDraw(0, pos);
    pos.x += kMarginX;
    text->Draw(pos);
}

int CG3DResourceTooltipp::UnscaledWidth() const
{
    return text ? text->UnscaledWidth() : 0;
}

int CG3DResourceTooltipp::UnscaledHeight() const
{
    return text ? text->UnscaledHeight() : 0;
}
