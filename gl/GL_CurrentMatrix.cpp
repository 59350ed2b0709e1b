#include "gl/GL_CurrentMatrix.h"

#include <GL/gl.h>

#include "gl/GL_MatObject.h"

void MultGL(const CGL_MatObject& matrix)
{
    glMultMatrixf(matrix.m);
}

void IdentityFromGL(CGL_MatObject& matrix)
{
    glPushMatrix();
    glLoadIdentity();
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix.m);
    glPopMatrix();
}

CGL_ProjectionState CurrentProjection()
{
    CGL_ProjectionState state;
    glGetDoublev(GL_MODELVIEW_MATRIX, state.modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, state.projection);
    glGetIntegerv(GL_VIEWPORT, state.viewport);
    return state;
}
