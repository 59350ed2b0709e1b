#include "gl/GL_Disk.h"

#include <GL/gl.h>

#include "gl/GL_DirectionalLight.h"

#include <cstddef>

namespace {

// The least clear centre, as a share of the disk's area, for which a lit disk draws
// the strip instead of the fan.
const float kLitStripLeastHole = 0.5f;

// The colour at fraction f of the way from the hub to a rim vertex, as the fan
// interpolates it; the rim's own colour where f is 1.
void AlongSpoke(const float hub[4], const float rim[4], float f, float* out)
{
    for (int c = 0; c < 4; ++c)
        out[c] = f == 1.0f ? rim[c] : (1.0f - f) * hub[c] + f * rim[c];
}

} // namespace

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
    inner = 0.0f;
    outer = 1.0f;
    covered = CGL_RimMesh::CoverageSpan(alpha.data(), width, inner, outer);
    whole = inner <= 0.0f && outer >= 1.0f;
    const std::vector<CGL_MeshVertex> strip = CGL_RimMesh::AnnulusStrip(centre, radius, segments, inner, outer);
    const std::vector<CGL_MeshVertex> fan = CGL_RimMesh::DiskFan(centre, radius, segments);
    lastRim = fan.back();
    hubNormal = fan.front().normal;
    rimNormals.clear();
    for (std::size_t i = 1; i < fan.size(); ++i)
        rimNormals.push_back(fan[i].normal);
    positions.clear();
    texCoords.clear();
    for (const CGL_MeshVertex& v : strip)
    {
        positions.insert(positions.end(), {v.position.x, v.position.y, v.position.z});
        texCoords.insert(texCoords.end(), {v.s, v.t});
    }
}

void CGL_Disk::DrawStrip(const float* stripColours)
{
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    if (stripColours != nullptr)
    {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, stripColours);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(positions.size() / 3));
    glPopClientAttrib();
}

// The strip holds, for each rim vertex, the vertex at the outer and at the inner
// fraction of its spoke.
void CGL_Disk::DrawLitStrip(const CGL_DirectionalLight& light)
{
    float hub[4];
    light.Colour(hubNormal, hub);
    colours.resize(positions.size() / 3 * 4);
    for (std::size_t i = 0; i < rimNormals.size() && 8 * i + 7 < colours.size(); ++i)
    {
        float rim[4];
        light.Colour(rimNormals[i], rim);
        AlongSpoke(hub, rim, outer, &colours[8 * i]);
        AlongSpoke(hub, rim, inner, &colours[8 * i + 4]);
    }
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    DrawStrip(colours.data());
    glPopAttrib();
}

void CGL_Disk::Draw()
{
    if (glIsEnabled(GL_LIGHTING) == GL_TRUE)
        DrawLit(nullptr);
    else
        DrawUnlit();
}

// True when the disk has a texture whose coverage is measured; false when the list
// must be called as it is.
bool CGL_Disk::PrepareTexture()
{
    if (displayList == 0)
        return false;
    if (listTexture == 0 || listTexture == kNoTexture)
    {
        glCallList(displayList);
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, listTexture);
    if (measuredTexture != listTexture)
        MeasureCoverage();
    return true;
}

void CGL_Disk::DrawUnlit()
{
    if (!PrepareTexture())
        return;
    if (whole)
    {
        glCallList(displayList);
        return;
    }
    if (covered && !positions.empty())
        DrawStrip(nullptr);
    LeaveLastRim();
}

void CGL_Disk::DrawLit(const CGL_DirectionalLight* light)
{
    if (!PrepareTexture())
        return;
    if (whole || (covered && (inner * inner < kLitStripLeastHole || light == nullptr)))
    {
        glCallList(displayList);
        return;
    }
    if (covered && !positions.empty())
        DrawLitStrip(*light);
    LeaveLastRim();
}

// The attributes the list's last vertex leaves current.
void CGL_Disk::LeaveLastRim() const
{
    glTexCoord2f(lastRim.s, lastRim.t);
    glNormal3f(lastRim.normal.x, lastRim.normal.y, lastRim.normal.z);
}
