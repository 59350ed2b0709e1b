/*
 * Turns one eye, centre and up into a view transform, either through GLU on the current GL matrix
 * or by plain arithmetic into a matrix object.
 */
#include "gl/GL_Camera.h"

#include <GL/glu.h>

#include "gl/GL_MatObject.h"

#include <cmath>

namespace {

void Normalise(float v[3])
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector stays zero instead of becoming not-a-number; with eye equal to centre, all
    // three rotation rows end up zero.
    if (length == 0.0f)
        return;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
}

void Cross(const float a[3], const float b[3], float out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

void CGL_Camera::LookAt() const
{
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, up.x, up.y, up.z);
}

// Rows side, up and -forward, then the eye moved to the origin.
void CGL_Camera::ViewMatrix(CGL_MatObject& out) const
{
    float forward[3] = {centre.x - eye.x, centre.y - eye.y, centre.z - eye.z};
    const float upHint[3] = {up.x, up.y, up.z};
    Normalise(forward);
    float side[3];
    Cross(forward, upHint, side);
    Normalise(side);
    float trueUp[3];
    // Needs no normalising: side and forward are perpendicular unit vectors.
    Cross(side, forward, trueUp);
    out.Identity();
    for (int c = 0; c < 3; ++c)
    {
        // Storage is by column, so side fills m[0], m[4] and m[8].
        out.m[4 * c + 0] = side[c];
        out.m[4 * c + 1] = trueUp[c];
        out.m[4 * c + 2] = -forward[c];
    }
    out.Translate(-eye.x, -eye.y, -eye.z);
}
