#include "g3d/resources/G3DResourceFrame.h"
#include "g3d/resources/ScaleVariant.h"

#include "g3d/G3DGlobals.h"

#include <GL/gl.h>

CG3DResourceFrame::CG3DResourceFrame() : CG3DResourceFrame(ERES_FRAME) {}

CG3DResourceFrame::CG3DResourceFrame(int typeCode) : CG3DResource(typeCode)
{
    if (gG3DGlobals)
    {
        frect.x2 = gG3DGlobals->screenWidth;
        frect.y2 = gG3DGlobals->screenHeight;
    }
}

void CG3DResourceClipframe::Draw(CG3DPos& pos)
{
    // The scissor box is in window pixels; the frame's rectangle in logical ones.
    const int halves = gG3DGlobals != nullptr ? gG3DGlobals->scaleHalves : kScaleOneHalves;
    const auto pixels = [halves](int logical) { return logical * halves / kScaleOneHalves; };
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels(frect.x1), pixels(frect.y1), pixels(frect.Width()), pixels(frect.Height()));
    CG3DResource::Draw(pos);
    glDisable(GL_SCISSOR_TEST);
}
