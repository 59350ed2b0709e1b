/*
 * Draws the rim as a line strip, with the rotation, (x, y, 0) to (x, 0, y), confined between push
 * and pop.
 */
#include "gl/GL_Circle.h"

#include <GL/gl.h>

#include "gl/GL_RimMesh.h"

void CGL_Circle::Render()
{
    const std::vector<CGL_Vector> rim = CGL_RimMesh::RimPoints(centre, radius, segments);
    glPushMatrix();
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f); // XY plane -> XZ plane
    glBegin(GL_LINE_STRIP);
    for (const CGL_Vector& p : rim)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
    glPopMatrix();
}
