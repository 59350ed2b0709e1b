/*
 * Computes the vertices of an ellipsoid and its division into patches, without GL calls. A layout
 * turns slice, stack and patch counts into spans; the mesh constructor walks one span column by
 * column, north to south within each, and stores its vertices through SetEntry. WholeBody fills
 * the same arrays for the complete body without a span. Both call Allocate first, because SetEntry
 * relies on the array sizes and the row count it sets.
 */
#include "gl/GL_PatchMesh.h"

#include <cmath>

#include "gl/GL_Vector.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kTwoPiF = 6.2831855f; // 2 pi as a float: longitude of column 0's start

// Texture coordinates of entry (i, j) of a patch, summed up as the builder walks the
// grid: the normal mapping adds float steps of 1/cols and 1/rows (worked in double),
// the tiled mapping adds 0.1 in double to a float.
class CPatchTexCoords
{
public:
    CPatchTexCoords(EGL_PatchMapping aMapping, int cols, int rows)
        : mapping(aMapping), ds(cols > 0 ? static_cast<float>(1.0 / cols) : 0.0f),
          dt(rows > 0 ? static_cast<float>(1.0 / rows) : 0.0f)
    {
    }

    // The normal mapping runs s from 1 at the patch's start longitude down to about 0 at its other
    // edge.
    float S() const { return mapping == EGL_PatchMapping::Normal ? 1.0f - sSum : sSum; }
    float T() const { return tSum; }
    void StartColumn() { tSum = 0.0f; }
    void NextRow() { tSum = Step(tSum, dt); }
    void NextColumn() { sSum = Step(sSum, ds); }

private:
    float Step(float sum, float normalStep) const
    {
        if (mapping == EGL_PatchMapping::Tiled)
            return static_cast<float>(sum + 0.1);
        return sum + normalStep;
    }

    EGL_PatchMapping mapping;
    float ds;
    float dt;
    float sSum = 0.0f;
    float tSum = 0.0f;
};

} // namespace

void CGL_PatchMesh::Allocate(int columns, int latitudeRows)
{
    cols = columns;
    rows = latitudeRows;
    // Negative counts leave the arrays empty, which both builders take as the sign to stop.
    if (cols < 0 || rows < 0)
        return;
    // A grid has one more vertex than quads each way: 2 x 3 quads give 12 entries and 36 position
    // floats.
    const size_t entries = (static_cast<size_t>(cols) + 1) * (static_cast<size_t>(rows) + 1);
    positions.assign(3 * entries, 0.0f);
    normals.assign(3 * entries, 0.0f);
    texCoords.assign(2 * entries, 0.0f);
}

void CGL_PatchMesh::SetEntry(int i, int j, double theta, float phi, float radiusXZ, float radiusY, float s, float t)
{
    // Columns lie one after another: with 3 rows, entry (1, 2) is number 6 and its position takes
    // floats 18 to 20.
    const size_t e = static_cast<size_t>(i) * (rows + 1) + j;
    const double cosTheta = std::cos(theta);
    float* p = &positions[3 * e];
    p[0] = static_cast<float>(radiusXZ * cosTheta * std::cos(phi));
    p[1] = static_cast<float>(radiusY * std::sin(theta));
    p[2] = static_cast<float>(radiusXZ * cosTheta * std::sin(phi));
    CGL_Vector n(p[0], p[1], p[2]);
    n.Normalize();
    float* q = &normals[3 * e];
    q[0] = n.x;
    q[1] = n.y;
    q[2] = n.z;
    texCoords[2 * e] = s;
    texCoords[2 * e + 1] = t;
}

CGL_PatchMesh::CGL_PatchMesh(const CGL_PatchSpan& span, EGL_PatchMapping mapping, float radiusXZ, float radiusY)
{
    Allocate(span.cols, span.rows);
    if (positions.empty())
        return;
    CPatchTexCoords tex(mapping, cols, rows);
    // latStart is measured from the north pole, so 0 becomes pi / 2 here.
    const float northEdge = static_cast<float>(span.latStart + kPi / 2.0);
    float phi = span.lonStart;
    for (int i = 0; i <= cols; ++i)
    {
        float theta = northEdge;
        tex.StartColumn();
        for (int j = 0; j <= rows; ++j)
        {
            SetEntry(i, j, theta, phi, radiusXZ, radiusY, tex.S(), tex.T());
            theta -= span.latStep;
            tex.NextRow();
        }
        phi += span.lonStep;
        tex.NextColumn();
    }
}

CGL_PatchMesh CGL_PatchMesh::WholeBody(int slices, int stacks, float radiusXZ, float radiusY)
{
    CGL_PatchMesh mesh;
    mesh.Allocate(slices, stacks);
    // Zero counts must stop here, before the divisions below.
    if (mesh.positions.empty() || slices == 0 || stacks == 0)
        return mesh;
    for (int i = 0; i <= slices; ++i)
    {
        // Each angle comes from its index, not a running sum, so rounding does not build up. The
        // last column lies on the first again but with s = 1 instead of 0, which closes the
        // texture at the seam.
        const float phi = static_cast<float>(i * 2.0 * kPi / slices);
        const float s = static_cast<float>(i) / slices;
        for (int j = 0; j <= stacks; ++j)
        {
            const double theta = kPi / 2.0 - j * kPi / stacks;
            mesh.SetEntry(i, j, theta, phi, radiusXZ, radiusY, s, static_cast<float>(j) / stacks);
        }
    }
    return mesh;
}

CGL_PatchLayout::CGL_PatchLayout(int slices, int stacks, int aXPatches, int aYPatches)
    : xPatches(aXPatches), yPatches(aYPatches)
{
    // Integer division drops a remainder, so slices must be a multiple of xPatches to close the
    // circle: 48 slices in 8 patches give 6 each, with steps of 7.5 degrees and spans of 45.
    if (xPatches > 0)
        slicesPerPatch = slices / xPatches;
    if (yPatches > 0)
        stacksPerPatch = stacks / yPatches;
    if (slices > 0)
        lonStep = static_cast<float>(2.0 * kPi / slices);
    if (stacks > 0)
        latStep = static_cast<float>(kPi / stacks);
    lonSpan = slicesPerPatch * lonStep;
    latSpan = stacksPerPatch * latStep;
}

int CGL_PatchLayout::PatchCount() const
{
    // Both sides are tested because -2 x -3 would otherwise count as 6 patches.
    if (xPatches <= 0 || yPatches <= 0)
        return 0;
    return xPatches * yPatches;
}

std::vector<CGL_PatchSpan> CGL_PatchLayout::ListSpans() const
{
    std::vector<CGL_PatchSpan> spans;
    if (PatchCount() == 0)
        return spans;
    spans.reserve(static_cast<size_t>(PatchCount()));
    CGL_PatchSpan span{slicesPerPatch, stacksPerPatch, 0.0f, 0.0f, lonStep, latStep};
    for (int row = 0; row < yPatches; ++row)
    {
        // Longitude starts over in each row while latStart runs on. With spans of 45 degrees the
        // second patch starts at 315 and its mesh runs up to 360, where the first begins.
        span.lonStart = kTwoPiF;
        for (int column = 0; column < xPatches; ++column)
        {
            spans.push_back(span);
            span.lonStart -= lonSpan;
        }
        span.latStart -= latSpan;
    }
    return spans;
}

CGL_PatchSpan CGL_PatchLayout::DirectSpan(int n) const
{
    CGL_PatchSpan span{slicesPerPatch, stacksPerPatch, 0.0f, 0.0f, lonStep, latStep};
    if (xPatches <= 0)
        return span;
    // With 8 columns, n = 10 is row 1, column 2. The starts are products, not the running
    // differences of ListSpans, so the two can differ in their last bits.
    const int row = n / xPatches;
    const int column = n % xPatches;
    span.latStart = -(stacksPerPatch * latStep * row);
    span.lonStart = static_cast<float>(2.0 * kPi - slicesPerPatch * lonStep * column);
    return span;
}
