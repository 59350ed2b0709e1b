#pragma once

#include <vector>

#include "gl/GL_Vector.h"

// One vertex of a drawable's mesh: position and normal in scene units, texture
// coordinate (s, t) with t = 0 at the image's top row.
struct CGL_MeshVertex
{
    CGL_Vector position;
    CGL_Vector normal;
    float s = 0.0f;
    float t = 0.0f;
};

// Vertex numbers of the round flat drawables, the disk and the circle, without GL.
// Both lie in the plane z = centre.z; the rim runs counter-clockwise from angle 0.
class CGL_RimMesh
{
public:
    // Radians between neighbouring rim vertices: (360 / segments) degrees, worked
    // in double and stored as float. 0 when there is no step (segments <= 0).
    static float AngleStep(int segments);

    // segments + 1 rim points, the last one closing the rim at 360 degrees; the
    // running angle is a float sum of AngleStep. None for a negative count.
    static std::vector<CGL_Vector> RimPoints(const CGL_Vector& centre, float radius, int segments);

    // Triangle fan of a textured disk: the centre vertex (s = 1), then the rim
    // points (s = 0), all with t = 0, so a ring image carries its radial profile
    // along its top row with the outer edge at the left. Rim normals point
    // outwards in the disk's plane.
    static std::vector<CGL_MeshVertex> DiskFan(const CGL_Vector& centre, float radius, int segments);

    // Where a disk's texture can give any coverage: alpha holds the texture's top row
    // (width texels, the row the disk samples, s = 0 at the left). Returns false when
    // no texel has alpha above zero; otherwise the fractions of the radius between
    // which linear filtering can reach such a texel, with one texel to spare.
    static bool CoverageSpan(const unsigned char* alpha, int width, float& inner, float& outer);

    // The part of DiskFan between the fractions inner and outer of the radius, as one
    // triangle strip: for each rim point the outer, then the inner vertex on the fan's
    // spoke to it, each with the fan's texture coordinate there (s = 1 - fraction) and
    // the rim point's normal. Within one fan triangle s is constant along lines
    // parallel to its rim edge, so the strip's inner edge follows the fan's s exactly.
    static std::vector<CGL_MeshVertex> AnnulusStrip(const CGL_Vector& centre, float radius, int segments, float inner,
                                                    float outer);
};
