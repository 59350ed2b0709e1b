#include "gl/GL_Disk.h"

#include <GL/gl.h>

void CGL_Disk::Render()
{
    const std::vector<CGL_MeshVertex> fan = CGL_RimMesh::DiskFan(centre, radius, segments);
    listTexture = textureName;
    measuredTexture = 0; // a reloaded texture may come back under the same name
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

// Reads the bound texture back once (a few kilobytes) for the alpha of its top row,
// and builds the strip over the part that row covers.
void CGL_Disk::MeasureCoverage()
{
    measuredTexture = listTexture;
    int width = 0;
    int height = 0;
    const std::vector<unsigned char> alpha = BoundTextureAlpha(width, height);
    float inner = 0.0f;
    float outer = 1.0f;
    covered = CGL_RimMesh::CoverageSpan(alpha.data(), width, inner, outer);
    whole = inner <= 0.0f && outer >= 1.0f;
    const std::vector<CGL_MeshVertex> strip = CGL_RimMesh::AnnulusStrip(centre, radius, segments, inner, outer);
    lastRim = CGL_RimMesh::DiskFan(centre, radius, segments).back();
    positions.clear();
    texCoords.clear();
    for (const CGL_MeshVertex& v : strip)
    {
        positions.insert(positions.end(), {v.position.x, v.position.y, v.position.z});
        texCoords.insert(texCoords.end(), {v.s, v.t});
    }
}

void CGL_Disk::DrawStrip()
{
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(positions.size() / 3));
    glPopClientAttrib();
}

void CGL_Disk::Draw()
{
    if (displayList == 0)
        return;
    if (listTexture == 0 || listTexture == kNoTexture || glIsEnabled(GL_LIGHTING))
    {
        glCallList(displayList);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, listTexture);
    if (measuredTexture != listTexture)
        MeasureCoverage();
    if (whole)
    {
        glCallList(displayList);
        return;
    }
    if (covered && !positions.empty())
        DrawStrip();
    // The attributes the list's last vertex leaves current.
    glTexCoord2f(lastRim.s, lastRim.t);
    glNormal3f(lastRim.normal.x, lastRim.normal.y, lastRim.normal.z);
}
