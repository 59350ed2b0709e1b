#pragma once

#include <vector>

// Mesh numbers of the ellipsoid bodies, without GL.
//
// Angles are radians. Longitude phi runs around the polar (y) axis, latitude theta
// is pi/2 at the north pole. A surface point is
//   x = Rxz cos(theta) cos(phi), y = Ry sin(theta), z = Rxz cos(theta) sin(phi),
// with sine and cosine of theta in double, of phi in single precision; its normal
// is the point itself normalised, a sphere's normal even when the radii differ.

// Where one patch lies and how finely it is cut: cols x rows quads, columns in
// increasing longitude from lonStart, rows southwards from latitude
// latStart + pi/2 (latStart is 0 for the top row of patches and negative below).
struct CGL_PatchSpan
{
    int cols = 0;
    int rows = 0;
    float lonStart = 0.0f;
    float latStart = 0.0f;
    float lonStep = 0.0f;
    float latStep = 0.0f;
};

// How a patch takes its texture.
enum class EGL_PatchMapping
{
    Normal, // the patch shows its whole texture: s from 1 at lonStart down to 0, t from 0 at its northern edge to 1
    Tiled,  // s = 0.1 i, t = 0.1 j: a 10 x 10 patch shows one copy of a repeated texture
};

// The vertex grid of one patch (or of a whole body): (cols + 1) x (rows + 1)
// entries, entry (i, j) at index i * (rows + 1) + j, i the longitude index, j the
// latitude index. Drawn as cols triangle strips; strip i runs j = 0 .. rows
// through entry (i, j), then (i + 1, j), so 2 x (rows + 1) vertices per strip.
class CGL_PatchMesh
{
public:
    // A negative column or row count gives an empty mesh.
    CGL_PatchMesh(const CGL_PatchSpan& span, EGL_PatchMapping mapping, float radiusXZ, float radiusY);

    // The whole body with one texture: slices x stacks quads from longitude 0 and
    // the north pole, texture coordinates (i / slices, j / stacks).
    static CGL_PatchMesh WholeBody(int slices, int stacks, float radiusXZ, float radiusY);

    int Columns() const { return cols; }
    int Rows() const { return rows; }
    int EntryCount() const { return static_cast<int>(texCoords.size() / 2); }
    int StripCount() const { return EntryCount() > 0 ? cols : 0; }
    int StripLength() const { return 2 * (rows + 1); }
    // Entry index of vertex k (0 .. StripLength()-1) of strip i.
    int StripEntry(int strip, int k) const { return (strip + k % 2) * (rows + 1) + k / 2; }

    const float* Position(int entry) const { return &positions[3 * entry]; } // x, y, z
    const float* Normal(int entry) const { return &normals[3 * entry]; }     // x, y, z
    const float* TexCoord(int entry) const { return &texCoords[2 * entry]; } // s, t

private:
    CGL_PatchMesh() = default;
    void Allocate(int columns, int latitudeRows);
    void SetEntry(int i, int j, double theta, float phi, float radiusXZ, float radiusY, float s, float t);

    int cols = 0;
    int rows = 0;
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> texCoords;
};

// How a body of slices x stacks quads is cut into xPatches x yPatches patches.
// Each patch gets slices / xPatches columns and stacks / yPatches rows (integer
// division: a remainder leaves a gap, so the patches then cover less than the
// full circle or the pole-to-pole arc). Patch n = row * xPatches + column; row 0
// lies at the north pole, column 0 spans longitudes 2pi .. 2pi + span and each
// further column the span just below the previous one, so that neighbouring
// image columns meet at shared longitudes.
class CGL_PatchLayout
{
public:
    CGL_PatchLayout(int slices, int stacks, int xPatches, int yPatches);

    int xPatches = 0;
    int yPatches = 0;
    int slicesPerPatch = 0;
    int stacksPerPatch = 0;
    float lonStep = 0.0f; // radians per slice, 2pi / slices
    float latStep = 0.0f; // radians per stack, pi / stacks
    float lonSpan = 0.0f; // radians per patch column
    float latSpan = 0.0f; // radians per patch row

    // xPatches x yPatches, or 0 when either is not positive.
    int PatchCount() const;

    // The spans of all patches in display-list order, their starts summed up
    // in float from one patch to the next.
    std::vector<CGL_PatchSpan> ListSpans() const;

    // The span of patch n with its starts computed directly from row and column.
    CGL_PatchSpan DirectSpan(int n) const;
};
