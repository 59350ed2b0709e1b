#pragma once

class CGL_MatObject;

// The two places where a CGL_MatObject meets the GL's current matrix. The matrix
// type itself is plain arithmetic and builds without GL; these need a GL context.

// glMultMatrixf(matrix) on the current GL matrix.
void MultGL(const CGL_MatObject& matrix);

// matrix := identity, read from the GL's modelview matrix after glLoadIdentity; the
// GL matrix stack is left as it was (the load happens between a push and a pop).
void IdentityFromGL(CGL_MatObject& matrix);

// The GL's current modelview and projection matrices and viewport, as gluProject takes them.
struct CGL_ProjectionState
{
    double modelView[16] = {};
    double projection[16] = {};
    int viewport[4] = {};
};
CGL_ProjectionState CurrentProjection();
