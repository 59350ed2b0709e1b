/*
 * Holds the shape of an ellipsoid and draws it as textured triangle strips. SetShape has to run
 * before Render, which builds a fresh mesh on the CPU from the stored counts and radii, emits it
 * once and drops it.
 */
#include "gl/GL_Ellipsoid.h"

#include <GL/gl.h>

#include "gl/GL_PatchMesh.h"

void CGL_Ellipsoid::SetShape(int aSlices, int aStacks, const float colour[4], float aRadiusXZ, float aRadiusY)
{
    slices = aSlices;
    stacks = aStacks;
    for (int i = 0; i < 4; ++i)
    {
        color[i] = colour[i];
        color2[i] = colour[i];
    }
    radiusXZ = aRadiusXZ;
    radiusY = aRadiusY;
    flag = 0;
}

void CGL_Ellipsoid::Render()
{
    const CGL_PatchMesh mesh = CGL_PatchMesh::WholeBody(slices, stacks, radiusXZ, radiusY);
    glBindTexture(GL_TEXTURE_2D, textureName);
    glPushMatrix();
    // The half turn maps y to -y and z to -z, so the mesh's first row, built at +radiusY, ends up
    // at -radiusY.
    glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
    EmitStrips(mesh);
    glPopMatrix();
}

void CGL_Ellipsoid::EmitStrips(const CGL_PatchMesh& mesh)
{
    for (int strip = 0; strip < mesh.StripCount(); ++strip)
    {
        glBegin(GL_TRIANGLE_STRIP);
        for (int k = 0; k < mesh.StripLength(); ++k)
        {
            const int e = mesh.StripEntry(strip, k);
            glTexCoord2fv(mesh.TexCoord(e));
            glNormal3fv(mesh.Normal(e));
            glVertex3fv(mesh.Position(e));
        }
        glEnd();
    }
}
