/*
 * Draws one coloured segment and reports its unscaled extent.
 */
#include "g3d/resources/G3DResourceLine.h"
#include "g3d/resources/PixelRange.h"

#include <GL/gl.h>

#include <cstdlib>

void CG3DResourceLine::Draw(CG3DPos& pos)
{
    const float x1 = from[0] + pos.x;
    const float y1 = FlipY(from[1] + pos.y);
    // Only the end point is scaled: with from x 10, to x 110 and scaleX 2, the line runs from
    // pos.x + 10 to pos.x + 220.
    const float x2 = to[0] * pos.scaleX + pos.x;
    const float y2 = FlipY(to[1] * pos.scaleY + pos.y);
    glColor4fv(color);
    glBegin(GL_LINES);
    glVertex2f(x1, y1);
    glVertex2f(x2, y2);
    glEnd();
    // Back to white, so the line's colour does not tint later drawing.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

int CG3DResourceLine::UnscaledWidth() const
{
    return std::abs(PixelsFromFloat(static_cast<double>(from[0]) - to[0]));
}

int CG3DResourceLine::UnscaledHeight() const
{
    return std::abs(PixelsFromFloat(static_cast<double>(from[1]) - to[1]));
}
