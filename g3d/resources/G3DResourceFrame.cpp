#include "g3d/resources/G3DResourceFrame.h"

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
    glEnable(GL_SCISSOR_TEST);
    glScissor(frect.x1, frect.y1, frect.Width(), frect.Height());
    CG3DResource::Draw(pos);
    glDisable(GL_SCISSOR_TEST);
}
