/*
 * Passes matrices between CGL_MatObject and GL; IdentityFromGL needs modelview as the current
 * matrix mode.
 */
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
