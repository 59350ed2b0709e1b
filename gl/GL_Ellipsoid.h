#pragma once

#include "gl/GL_Patch.h"

class CGL_PatchMesh;

// An ellipsoid of revolution: one radius for the equator (x and z), one for the
// poles (y), cut into slices around the polar axis and stacks from pole to pole.
class CGL_Ellipsoid : public CGL_Patch
{
public:
    float radiusXZ = 0.0f; // equatorial radius, scene units
    float radiusY = 0.0f;  // polar radius, scene units
    int stacks = 0;        // latitude steps from pole to pole
    int slices = 0;        // longitude steps around the body
    // Material colour as given to SetShape (RGBA), kept twice; the drawing code
    // does not apply it: the scene sets the GL material.
    float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float color2[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    unsigned char flag = 0;

    void SetShape(int aSlices, int aStacks, const float colour[4], float aRadiusXZ, float aRadiusY);

    // The whole body in immediate mode with the record's texture, turned by 180
    // degrees about x.
    void Render() override;

protected:
    // Emits the mesh as its triangle strips, each vertex as texture coordinate,
    // normal and position.
    static void EmitStrips(const CGL_PatchMesh& mesh);
};
