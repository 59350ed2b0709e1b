/*
 * Cuts rectangles out of a tableau's texture, draws them as textured quads and tests points
 * against them. SetReference turns pixel rectangles into texture coordinates once; DrawRect then
 * uses those for the texture and the pixel rectangle for the size on screen.
 */
#include "g3d/resources/G3DResourceImage.h"

#include "g3d/resources/G3DResourceTableau.h"

#include <GL/gl.h>

// Reads irect and the tableau's size and scale at the moment of the call, so they must be filled
// in before the link is made.
void CG3DResourceImage::SetReference(CG3DResource* ref)
{
    if (!ref || ref->type != ERES_TABLEAU)
        return;
    tableau = static_cast<CG3DResourceTableau*>(ref);
    const float w = static_cast<float>(tableau->textureWidth);
    const float h = static_cast<float>(tableau->textureHeight);
    // The rectangles are given in pixels of the 1x picture; a picture made for a
    // scale holds k texels per such pixel.
    const float k = tableau->scale.Factor();
    // Avoids dividing by zero; the tableau stays linked.
    if (w <= 0.0f || h <= 0.0f)
        return;
    for (int i = 0; i < kRectCount; ++i)
    {
        const CG3DRect& r = irect[i];
        if (r.Width() <= 0)
            continue;
        // With x1 = 10, k = 2 and a texture 256 texels wide, s1 is 20 / 256, about 0.078.
        texRect[i].s1 = static_cast<float>(r.x1) * k / w;
        texRect[i].s2 = static_cast<float>(r.x2) * k / w;
        texRect[i].t1 = static_cast<float>(r.y2) * k / h;
        texRect[i].t2 = static_cast<float>(r.y1) * k / h;
    }
}

void CG3DResourceImage::Draw(CG3DPos& pos)
{
    DrawRect(0, pos);
}

int CG3DResourceImage::DrawRect(int index, const CG3DPos& pos) const
{
    if (index < 0 || index >= kRectCount)
        return 0;
    const int w = irect[index].Width();
    // Leaves before any GL state is touched.
    if (w <= 0)
        return 0;
    const float sw = static_cast<float>(w) * pos.scaleX;
    const float sh = static_cast<float>(irect[index].Height()) * pos.scaleY;
    const float x = pos.x;
    const float yb = FlipY(pos.y) - sh; // GL y of the bottom edge
    const CG3DTexRect& t = texRect[index];
    static const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Texture name 0 selects GL's default texture when no tableau is linked.
    glBindTexture(GL_TEXTURE_2D, tableau ? tableau->textureName : 0);
    // The material supplies white when lighting is on, the current colour when it is off.
    glMaterialfv(GL_FRONT, GL_DIFFUSE, white);
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_TRIANGLE_STRIP);
    // Strip order is bottom-left, bottom-right, top-left, top-right, so the two triangles share a
    // diagonal and fill the quad.
    glTexCoord2f(t.s1, t.t1);
    glVertex3f(x, yb, 0.0f);
    glTexCoord2f(t.s2, t.t1);
    glVertex3f(x + sw, yb, 0.0f);
    glTexCoord2f(t.s1, t.t2);
    glVertex3f(x, yb + sh, 0.0f);
    glTexCoord2f(t.s2, t.t2);
    glVertex3f(x + sw, yb + sh, 0.0f);
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    return w;
}

bool CG3DResourceImage::RectContains(int index, const CG3DPos& pos, int x, int y) const
{
    if (index < 0 || index >= kRectCount)
        return false;
    const CG3DRect& r = irect[index];
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    // At pos.x = 100 with scaleX = 2, a width of 20 covers x from 100 to 140 inclusive.
    return pos.x <= px && px <= pos.x + pos.scaleX * static_cast<float>(r.Width()) && pos.y <= py &&
           py <= pos.y + pos.scaleY * static_cast<float>(r.Height());
}
