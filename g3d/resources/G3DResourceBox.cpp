#include "g3d/resources/G3DResourceBox.h"

#include <GL/gl.h>

void CG3DResourceBox::Draw(CG3DPos& pos)
{
    BoxDraw(0, pos);
}

void CG3DResourceBox::BoxDraw(int slot, CG3DPos& pos)
{
    // A slot out of range skips the colours only; the children are drawn in any case.
    if (slot >= 0 && slot < kSlotCount)
        DrawColours(slot, pos);
    CG3DResource::Draw(pos);
}

void CG3DResourceBox::FitWidthToFirstChild()
{
    if (children.empty() || children.front().child == nullptr)
        return;
    const CG3DResChild& link = children.front();
    frect.x2 = frect.x1 + static_cast<int>(2.0f * link.opos.x) + link.child->UnscaledWidth();
}

void CG3DResourceBox::DrawColours(int slot, const CG3DPos& pos) const
{
    const float* fill = boxColor[slot];
    const float* outline = frameColor[slot];
    const int w = frect.Width();
    if ((!fill && !outline) || w <= 0)
        return;
    const float sw = static_cast<float>(w) * pos.scaleX;
    const float sh = static_cast<float>(frect.Height()) * pos.scaleY;
    // Edges on pixel centres: GL y upwards from the window's bottom.
    const float top = FlipY(pos.y);
    const float left = pos.x + 0.5f;
    const float right = pos.x + sw + 0.5f;
    const float yb = top - sh + 0.5f;
    const float yt = top + 0.5f;
    if (fill)
    {
        // An opaque fill covers what lies below whole: blending would give the same pixels
        // at a cost per pixel.
        if (fill[3] < 1.0f)
            glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4fv(fill);
        glBegin(GL_TRIANGLE_STRIP);
        glVertex2f(left, yb);
        glVertex2f(right, yb);
        glVertex2f(left, yt);
        glVertex2f(right, yt);
        glEnd();
    }
    if (outline)
    {
        glColor4fv(outline);
        glBegin(GL_LINE_LOOP);
        glVertex2f(left, yb);
        glVertex2f(right, yb);
        glVertex2f(right, yt);
        glVertex2f(left, yt);
        glEnd();
    }
    glColor4fv(gG3DDefaultColor);
    glDisable(GL_BLEND);
}
