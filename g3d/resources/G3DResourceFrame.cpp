/*
 * Gives child resources a region as large as the window was at construction, and optionally clips
 * their drawing to it with the GL scissor test.
 */
#include "g3d/resources/G3DResourceFrame.h"

#include "g3d/G3DGlobals.h"

#include <GL/gl.h>

CG3DResourceFrame::CG3DResourceFrame() : CG3DResourceFrame(ERES_FRAME) {}

CG3DResourceFrame::CG3DResourceFrame(int typeCode) : CG3DResource(typeCode)
{
    // Without globals the rectangle keeps its default values.
    if (gG3DGlobals)
    {
        frect.x2 = gG3DGlobals->screenWidth;
        frect.y2 = gG3DGlobals->screenHeight;
    }
}

void CG3DResourceClipframe::Draw(CG3DPos& pos)
{
    // The scissor box is in window pixels; the frame's rectangle in logical ones.
    const CInterfaceScale scale = gG3DGlobals != nullptr ? gG3DGlobals->scale : CInterfaceScale();
    const CWindowSpan x = WindowSpan(scale, frect.x1, frect.x2);
    const CWindowSpan y = WindowSpan(scale, frect.y1, frect.y2);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x.start, y.start, x.size, y.size);
    // The children draw between enable and disable, so the clipping does not reach what is drawn
    // after the frame.
    CG3DResource::Draw(pos);
    glDisable(GL_SCISSOR_TEST);
}
