// Mesh numbers of disks, circles and patched ellipsoids, worked out without GL.
//
// Sections: disk and circle; patch layout; patch mesh.
#include "gl/GL_PatchMesh.h"
#include "gl/GL_RimMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Longitude and latitude of a mesh position on a sphere of radius r; the
// longitude in [0, 2pi).
double Longitude(const float* p)
{
    const double phi = std::atan2(p[2], p[0]);
    return phi < 0 ? phi + 2 * kPi : phi;
}

double Latitude(const float* p, float r)
{
    return std::asin(std::max(-1.0, std::min(1.0, p[1] / static_cast<double>(r))));
}

int EntryOf(const CGL_PatchMesh& mesh, int i, int j)
{
    return i * (mesh.Rows() + 1) + j;
}

} // namespace

// ---- Disk and circle ------------------------------------------------------------

TEST(GL_RimMesh, VertexCountsFollowTheSegmentCount)
{
    struct Case
    {
        int segments;
        size_t diskVertices;
        size_t circleVertices;
    };
    const Case cases[] = {
        {256, 258, 257},                       // centre + 257 rim vertices, the last at 360 degrees
        {64, 66, 65},    {1, 3, 2}, {0, 2, 1}, // one rim vertex at angle 0
        {-1, 1, 0},                            // no rim at all
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.segments);
        EXPECT_EQ(CGL_RimMesh::DiskFan(CGL_Vector(), 1.0f, c.segments).size(), c.diskVertices);
        EXPECT_EQ(CGL_RimMesh::RimPoints(CGL_Vector(), 1.0f, c.segments).size(), c.circleVertices);
    }
}

TEST(GL_RimMesh, RimStartsAtAngleZeroAndClosesAt360Degrees)
{
    const CGL_Vector centre(5.0f, -2.0f, 3.0f);
    const std::vector<CGL_Vector> rim = CGL_RimMesh::RimPoints(centre, 42.0f, 256);
    EXPECT_FLOAT_EQ(rim.front().x, 47.0f);
    EXPECT_FLOAT_EQ(rim.front().y, -2.0f);
    // The float sum of 256 steps lands on 2 pi up to its rounding.
    EXPECT_NEAR(rim.back().x, 47.0f, 1e-3f);
    EXPECT_NEAR(rim.back().y, -2.0f, 1e-3f);
    // A quarter of the way round, counter-clockwise: the top of the rim.
    EXPECT_NEAR(rim[64].x, 5.0f, 1e-3f);
    EXPECT_NEAR(rim[64].y, 40.0f, 1e-3f);
    for (const CGL_Vector& p : rim)
        ASSERT_EQ(p.z, 3.0f);
}

TEST(GL_RimMesh, DiskSamplesTheTopRowFromCentreToRim)
{
    const CGL_Vector centre(1.0f, 2.0f, 3.0f);
    const std::vector<CGL_MeshVertex> fan = CGL_RimMesh::DiskFan(centre, 26.0f, 8);
    EXPECT_EQ(fan[0].s, 1.0f);
    EXPECT_EQ(fan[0].t, 0.0f);
    EXPECT_EQ(fan[0].position.x, 1.0f);
    for (size_t k = 1; k < fan.size(); ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(fan[k].s, 0.0f);
        EXPECT_EQ(fan[k].t, 0.0f);
        // Radial unit normals in the disk's plane.
        const CGL_MeshVertex& v = fan[k];
        EXPECT_NEAR(v.normal.x * 26.0f, v.position.x - centre.x, 1e-4f);
        EXPECT_NEAR(v.normal.y * 26.0f, v.position.y - centre.y, 1e-4f);
        EXPECT_EQ(v.normal.z, 0.0f);
    }
}

TEST(GL_RimMesh, HubNormalPointsAwayFromTheFirstRimPoint)
{
    const std::vector<CGL_MeshVertex> fan = CGL_RimMesh::DiskFan(CGL_Vector(), 40.0f, 256);
    EXPECT_FLOAT_EQ(fan[0].normal.x, -1.0f);
    EXPECT_FLOAT_EQ(fan[0].normal.y, 0.0f);
    EXPECT_FLOAT_EQ(fan[0].normal.z, 0.0f);
    // A disk of radius 0 has no direction to take: the normal stays zero.
    const std::vector<CGL_MeshVertex> point = CGL_RimMesh::DiskFan(CGL_Vector(), 0.0f, 4);
    EXPECT_EQ(point[0].normal.x, 0.0f);
    EXPECT_EQ(point[1].normal.x, 0.0f);
}

TEST(GL_RimMesh, CoverageSpanReachesEveryTexelTheFilterCanTouch)
{
    struct Case
    {
        const char* what;
        std::vector<unsigned char> alpha; // top row, s = 0 at the left (the rim)
        bool covered;
        float inner;
        float outer;
    };
    const Case cases[] = {
        {"all clear", {0, 0, 0, 0, 0, 0, 0, 0}, false, 0.0f, 1.0f},
        {"rim covered, centre clear: the outer edge stays at the rim",
         {9, 9, 0, 0, 0, 0, 0, 0},
         true,
         1.0f - 3.5f / 8.0f,
         1.0f},
        {"one texel in the middle: one and a half texels spare either side",
         {0, 0, 0, 0, 7, 0, 0, 0},
         true,
         1.0f - 6.5f / 8.0f,
         1.0f - 2.5f / 8.0f},
        {"covered at the centre: the strip reaches the hub", {0, 0, 0, 0, 0, 0, 0, 1}, true, 0.0f, 1.0f - 5.5f / 8.0f},
    };
    for (const Case& c : cases)
    {
        float inner = 0.0f;
        float outer = 1.0f;
        ASSERT_EQ(CGL_RimMesh::CoverageSpan(c.alpha.data(), 8, inner, outer), c.covered) << c.what;
        if (!c.covered)
            continue;
        EXPECT_FLOAT_EQ(inner, c.inner) << c.what;
        EXPECT_FLOAT_EQ(outer, c.outer) << c.what;
    }
}

// The strip must give the fan's pixels: its rim vertices bit for bit the fan's, its
// inner ones on the fan's spokes with the s the fan interpolates there.
TEST(GL_RimMesh, AnnulusStripLiesOnTheFanSpokesWithTheFanTextureCoordinates)
{
    const CGL_Vector centre(1.0f, 2.0f, 3.0f);
    const std::vector<CGL_MeshVertex> fan = CGL_RimMesh::DiskFan(centre, 10.0f, 16);
    const std::vector<CGL_MeshVertex> strip = CGL_RimMesh::AnnulusStrip(centre, 10.0f, 16, 0.25f, 1.0f);
    ASSERT_EQ(strip.size(), 2 * (fan.size() - 1));
    for (std::size_t i = 1; i < fan.size(); ++i)
    {
        const CGL_MeshVertex& outer = strip[2 * (i - 1)];
        const CGL_MeshVertex& inner = strip[2 * (i - 1) + 1];
        EXPECT_EQ(outer.position.x, fan[i].position.x);
        EXPECT_EQ(outer.position.y, fan[i].position.y);
        EXPECT_EQ(outer.s, 0.0f);
        EXPECT_NEAR(inner.position.x, centre.x + 0.25f * (fan[i].position.x - centre.x), 1e-5f);
        EXPECT_NEAR(inner.position.y, centre.y + 0.25f * (fan[i].position.y - centre.y), 1e-5f);
        EXPECT_EQ(inner.position.z, centre.z);
        EXPECT_FLOAT_EQ(inner.s, 0.75f);
        EXPECT_EQ(inner.t, 0.0f);
    }
}

// ---- Patch layout ---------------------------------------------------------------

TEST(GL_PatchLayout, PlanetGridHas18PatchesOf10By10Quads)
{
    const CGL_PatchLayout layout(60, 30, 6, 3);
    ASSERT_EQ(layout.PatchCount(), 18);
    const std::vector<CGL_PatchSpan> spans = layout.ListSpans();
    ASSERT_EQ(spans.size(), 18u);
    for (const CGL_PatchSpan& span : spans)
    {
        const CGL_PatchMesh mesh(span, EGL_PatchMapping::Normal, 20.0f, 20.0f);
        EXPECT_EQ(mesh.StripCount(), 10);
        EXPECT_EQ(mesh.StripLength(), 22);
    }
}

TEST(GL_PatchLayout, FirstPatchCoversTheFirstSixthFromTheNorthPole)
{
    const float r = 20.0f;
    const CGL_PatchLayout layout(60, 30, 6, 3);
    const CGL_PatchSpan first = layout.ListSpans()[0];
    EXPECT_FLOAT_EQ(first.lonStart, static_cast<float>(2 * kPi));
    EXPECT_FLOAT_EQ(first.lonStart + first.cols * first.lonStep, static_cast<float>(2 * kPi + kPi / 3));
    EXPECT_FLOAT_EQ(first.latStart + kPi / 2, static_cast<float>(kPi / 2));

    const CGL_PatchMesh mesh(first, EGL_PatchMapping::Normal, r, r);
    // Entry (0, 0) is the pole, entry (cols, rows) the south-east corner at
    // longitude 2pi + pi/3 (= pi/3) and latitude pi/6.
    EXPECT_NEAR(mesh.Position(EntryOf(mesh, 0, 0))[1], r, 1e-5f);
    const float* corner = mesh.Position(EntryOf(mesh, 10, 10));
    EXPECT_NEAR(Longitude(corner), kPi / 3, 1e-5);
    EXPECT_NEAR(Latitude(corner, r), kPi / 6, 1e-5);
}

TEST(GL_PatchLayout, NeighbouringPatchesShareTheirEdges)
{
    // Column 1 ends where column 0 starts (longitude 2pi), row 1 starts where
    // row 0 ends: the image's columns and rows meet without seams.
    const float r = 20.0f;
    const CGL_PatchLayout layout(60, 30, 6, 3);
    const std::vector<CGL_PatchSpan> spans = layout.ListSpans();
    const CGL_PatchMesh p0(spans[0], EGL_PatchMapping::Normal, r, r);
    const CGL_PatchMesh p1(spans[1], EGL_PatchMapping::Normal, r, r);
    const CGL_PatchMesh p6(spans[6], EGL_PatchMapping::Normal, r, r);
    for (int j = 0; j <= 10; ++j)
    {
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(p1.Position(EntryOf(p1, 10, j))[axis], p0.Position(EntryOf(p0, 0, j))[axis], 1e-4f);
            EXPECT_NEAR(p6.Position(EntryOf(p6, j, 0))[axis], p0.Position(EntryOf(p0, j, 10))[axis], 1e-4f);
        }
    }
}

TEST(GL_PatchLayout, DroppedRemainderLeavesAGap)
{
    // Covered longitude = from the last column's start to the first column's end;
    // covered latitude = from the north pole to the last row's southern edge.
    struct Case
    {
        int slices, stacks, xPatches, yPatches;
        double lonCovered, latCovered;
    };
    const Case cases[] = {
        {60, 30, 6, 3, 2 * kPi, kPi},
        {64, 32, 6, 3, 2 * kPi * 60 / 64, kPi * 30 / 32},
        {20, 10, 2, 1, 2 * kPi, kPi},
        {21, 11, 2, 1, 2 * kPi * 20 / 21, kPi},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slices);
        const CGL_PatchLayout layout(c.slices, c.stacks, c.xPatches, c.yPatches);
        const std::vector<CGL_PatchSpan> spans = layout.ListSpans();
        const CGL_PatchSpan& first = spans.front();
        const CGL_PatchSpan& last = spans.back();
        const double lonEnd = first.lonStart + first.cols * first.lonStep;
        const double latEnd = last.latStart - last.rows * last.latStep;
        EXPECT_NEAR(lonEnd - last.lonStart, c.lonCovered, 1e-5);
        EXPECT_NEAR(-latEnd, c.latCovered, 1e-5);
    }
}

TEST(GL_PatchLayout, DirectStartsMatchTheListBuilder)
{
    // BuildPatch computes each patch's start directly; it must land where the
    // list builder's running sums put the same patch.
    const CGL_PatchLayout layout(60, 30, 6, 3);
    const std::vector<CGL_PatchSpan> spans = layout.ListSpans();
    for (int n = 0; n < 18; ++n)
    {
        SCOPED_TRACE(n);
        const CGL_PatchSpan direct = layout.DirectSpan(n);
        EXPECT_NEAR(direct.lonStart, spans[n].lonStart, 1e-5f);
        EXPECT_NEAR(direct.latStart, spans[n].latStart, 1e-5f);
    }
}

TEST(GL_PatchLayout, GridsWithoutPatchesOrColumnsMakeNoStrips)
{
    EXPECT_EQ(CGL_PatchLayout(60, 30, 0, 3).PatchCount(), 0);
    EXPECT_TRUE(CGL_PatchLayout(60, 30, 6, -1).ListSpans().empty());
    // Fewer slices than patch columns: every patch gets 0 columns.
    const CGL_PatchLayout narrow(4, 30, 6, 3);
    const CGL_PatchMesh mesh(narrow.ListSpans()[0], EGL_PatchMapping::Normal, 1.0f, 1.0f);
    EXPECT_EQ(mesh.StripCount(), 0);
    CGL_PatchSpan negative;
    negative.cols = -2;
    negative.rows = 3;
    EXPECT_EQ(CGL_PatchMesh(negative, EGL_PatchMapping::Tiled, 1.0f, 1.0f).EntryCount(), 0);
}

// ---- Patch mesh -----------------------------------------------------------------

TEST(GL_PatchMesh, StripsAlternateBetweenNeighbouringLongitudes)
{
    CGL_PatchSpan span{3, 2, 0.0f, 0.0f, 0.1f, 0.2f};
    const CGL_PatchMesh mesh(span, EGL_PatchMapping::Normal, 1.0f, 1.0f);
    ASSERT_EQ(mesh.StripCount(), 3);
    ASSERT_EQ(mesh.StripLength(), 6);
    const int expected[] = {EntryOf(mesh, 1, 0), EntryOf(mesh, 2, 0), EntryOf(mesh, 1, 1),
                            EntryOf(mesh, 2, 1), EntryOf(mesh, 1, 2), EntryOf(mesh, 2, 2)};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(mesh.StripEntry(1, k), expected[k]) << "vertex " << k;
}

TEST(GL_PatchMesh, TextureMappings)
{
    // Corners (i, j) of a 10 x 10 patch and the (s, t) each mapping gives them.
    struct Corner
    {
        int i, j;
        float normalS, normalT, tiledS, tiledT;
    };
    const Corner corners[] = {
        {0, 0, 1.0f, 0.0f, 0.0f, 0.0f},
        {10, 0, 0.0f, 0.0f, 1.0f, 0.0f},
        {0, 10, 1.0f, 1.0f, 0.0f, 1.0f},
        {5, 3, 0.5f, 0.3f, 0.5f, 0.3f},
    };
    const CGL_PatchSpan span = CGL_PatchLayout(60, 30, 6, 3).ListSpans()[4];
    const CGL_PatchMesh normal(span, EGL_PatchMapping::Normal, 1.0f, 1.0f);
    const CGL_PatchMesh tiled(span, EGL_PatchMapping::Tiled, 1.0f, 1.0f);
    for (const Corner& c : corners)
    {
        SCOPED_TRACE(testing::Message() << c.i << "," << c.j);
        EXPECT_NEAR(normal.TexCoord(EntryOf(normal, c.i, c.j))[0], c.normalS, 1e-6f);
        EXPECT_NEAR(normal.TexCoord(EntryOf(normal, c.i, c.j))[1], c.normalT, 1e-6f);
        EXPECT_NEAR(tiled.TexCoord(EntryOf(tiled, c.i, c.j))[0], c.tiledS, 1e-6f);
        EXPECT_NEAR(tiled.TexCoord(EntryOf(tiled, c.i, c.j))[1], c.tiledT, 1e-6f);
    }
}

TEST(GL_PatchMesh, NormalIsThePointDirectionAlsoForAnEllipsoid)
{
    const CGL_PatchSpan span = CGL_PatchLayout(60, 30, 6, 3).ListSpans()[7];
    const CGL_PatchMesh mesh(span, EGL_PatchMapping::Normal, 30.0f, 10.0f);
    for (int e = 0; e < mesh.EntryCount(); ++e)
    {
        const float* p = mesh.Position(e);
        const float* n = mesh.Normal(e);
        const double length = std::sqrt(double(p[0]) * p[0] + double(p[1]) * p[1] + double(p[2]) * p[2]);
        for (int axis = 0; axis < 3; ++axis)
            ASSERT_NEAR(n[axis], p[axis] / length, 1e-5) << "entry " << e;
    }
    // The polar radius shapes y only: the top edge of row 1 lies at latitude pi/6.
    EXPECT_NEAR(mesh.Position(EntryOf(mesh, 0, 0))[1], 10.0f * std::sin(kPi / 6), 1e-5);
}

TEST(GL_PatchMesh, WholeBodyRunsFromLongitudeZeroAndTheNorthPole)
{
    const CGL_PatchMesh mesh = CGL_PatchMesh::WholeBody(4, 2, 2.0f, 2.0f);
    EXPECT_EQ(mesh.StripCount(), 4);
    EXPECT_EQ(mesh.StripLength(), 6);
    const float* equatorStart = mesh.Position(EntryOf(mesh, 0, 1));
    EXPECT_NEAR(equatorStart[0], 2.0f, 1e-6f);
    EXPECT_NEAR(equatorStart[2], 0.0f, 1e-6f);
    const float* quarter = mesh.Position(EntryOf(mesh, 1, 1)); // longitude pi/2
    EXPECT_NEAR(quarter[2], 2.0f, 1e-6f);
    EXPECT_NEAR(mesh.Position(EntryOf(mesh, 3, 2))[1], -2.0f, 1e-6f); // south pole
    EXPECT_FLOAT_EQ(mesh.TexCoord(EntryOf(mesh, 3, 1))[0], 0.75f);
    EXPECT_FLOAT_EQ(mesh.TexCoord(EntryOf(mesh, 3, 1))[1], 0.5f);
}
