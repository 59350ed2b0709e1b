#pragma once

#include "gl/GL_Vector.h"

class CGL_MatObject;

// Look-at record of the window: eye, centre and up, nine floats in this order.
class CGL_Camera
{
public:
    CGL_Vector eye{0.0f, 0.0f, -60.0f};
    CGL_Vector centre{0.0f, 0.0f, 0.0f};
    CGL_Vector up{0.0f, 1.0f, 0.0f};

    // gluLookAt on the current GL matrix.
    void LookAt() const;
    // The matrix gluLookAt multiplies on, worked out as GLU does in single precision.
    void ViewMatrix(CGL_MatObject& out) const;
};
