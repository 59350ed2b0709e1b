#include "gl/GL_Disk.h"

#include <GL/gl.h>

#include "gl/GL_RimMesh.h"

void CGL_Disk::Render()
{
    const std::vector<CGL_MeshVertex> fan = CGL_RimMesh::DiskFan(centre, radius, segments);
    glBindTexture(GL_TEXTURE_2D, textureName);
    glBegin(GL_TRIANGLE_FAN);
    for (const CGL_MeshVertex& v : fan)
    {
        glTexCoord2f(v.s, v.t);
        glNormal3f(v.normal.x, v.normal.y, v.normal.z);
        glVertex3f(v.position.x, v.position.y, v.position.z);
    }
    glEnd();
}
