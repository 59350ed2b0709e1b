#pragma once

#include <vector>

#include "gl/GL_Object.h"
#include "gl/GL_RimMesh.h"
#include "gl/GL_Vector.h"

// A flat textured disk in the plane z = centre.z: Saturn's and Uranus's rings and
// the Sun's halo. Its texture is sampled along its top row only, from s = 1 at the
// centre to s = 0 at the rim. The list binds the texture that the record names
// when it is compiled, so a reloaded texture needs a new list.
//
// The list holds the whole disk as one triangle fan. The same pixels come from
// rasterising only the annulus where the texture's alpha is above zero: the halo's
// clear centre would otherwise cost as much as its visible part. Where the texture
// is clear the depth buffer is then left as it was; nothing drawn after a ring or
// the halo in the same pass tests against it.
//
// A lit disk's colour runs across each fan triangle from the hub's lit colour to
// the rim's. The strip carries that colour at its vertices, worked out on the CPU
// for the one directional light of the scene, and is drawn unlit. It is used only
// where its clear centre is at least half the disk (Uranus's ring): Saturn's
// ring has a smaller clear centre, which the planet mostly hides, so its fragments
// fail the depth test early and cost little, and the strip's twice as many
// triangles would cost more than they save. Any other lighting replays the list.
class CGL_Disk : public CGL_Object
{
public:
    CGL_Vector centre; // scene units
    int segments = 0;  // set by the owner before CreateList
    float radius = 0.0f;

    void Render() override;
    // Binds the list's texture and draws the disk as the current lighting wants:
    // lit, it replays the list; unlit, as DrawUnlit. Asks GL whether lighting is on;
    // callers that know use DrawLit or DrawUnlit.
    void Draw() override;
    // With lighting off: the covered annulus, or the list when that is no cheaper.
    void DrawUnlit();
    // With lighting on. light: the scene's one directional light for the current
    // modelview, as CGL_DirectionalLight models it (GL_LIGHT0 alone, no spot cone, no
    // specular reflection, no colour material, one-sided, normals normalised); the
    // annulus then carries the colours that light gives. Null for any other
    // lighting: the list. Both leave the same current texture coordinate and normal
    // as the list.
    void DrawLit(const class CGL_DirectionalLight* light);

private:
    bool PrepareTexture();
    void LeaveLastRim() const;
    void MeasureCoverage();
    void DrawStrip(const float* colours);
    void DrawLitStrip(const class CGL_DirectionalLight& light);

    unsigned int listTexture = 0;     // texture named when the list was compiled
    unsigned int measuredTexture = 0; // texture whose coverage the strip was built for
    bool covered = false;             // some texel of the top row has alpha above zero
    bool whole = true;                // the coverage spans the whole disk: the list is as cheap
    std::vector<float> positions;     // the strip's, 3 floats per vertex
    std::vector<float> texCoords;     // 2 floats per vertex
    float inner = 0.0f;               // the strip's edges, as fractions of the radius
    float outer = 1.0f;
    CGL_Vector hubNormal; // the fan's normals, for the lit strip's colours
    std::vector<CGL_Vector> rimNormals;
    std::vector<float> colours; // the lit strip's, 4 floats per vertex
    CGL_MeshVertex lastRim;     // the fan's last vertex, whose attributes stay current
};
