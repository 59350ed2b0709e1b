/*
 * Checks the vector and 4 x 4 matrix arithmetic on plain numbers, without a GL context. Matrices
 * hold their elements column by column, so the axis images fill elements 0-2, 4-6 and 8-10. Some
 * tests compare elements with hand-computed values through one shared helper, while the
 * composition tests push a point through the finished matrix, where a wrong multiplication order
 * shows up in the result. Angles come in two units: the coordinate-axis rotations take degrees,
 * the free-axis ones radians.
 */
#include "gl/GL_MatObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kEps = 1e-6f;

// The reference to an array of exactly 16 floats lets another matrix's m be passed directly and
// rejects other sizes at compile time. With eps 0 the elements must match exactly.
void ExpectMatrixNear(const CGL_MatObject& actual, const float (&expected)[16], float eps = kEps)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected[i], eps) << "element " << i;
}

} // namespace

TEST(GL_Vector, NormalizeScalesToUnitLength)
{
    // Length is sqrt(9 + 16) = 5, giving 3/5 and 4/5.
    CGL_Vector v(3.0f, 0.0f, 4.0f);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
}

TEST(GL_Vector, NormalizeLeavesZeroVectorUnchanged)
{
    // Dividing by the zero length would give NaN, which fails every comparison below.
    CGL_Vector v;
    v.Normalize();
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
}

TEST(GL_MatObject, StartsAsIdentity)
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    CGL_MatObject a;
    ExpectMatrixNear(a, identity, 0.0f);
    a.m[3] = 7.0f;
    a.Identity();
    ExpectMatrixNear(a, identity, 0.0f);
}

// Rotations about the coordinate axes, worked out by hand: each row is the angle in
// degrees and the nine rotation elements (columns of the 3 x 3 part).
struct AxisRotationCase
{
    const char* name;
    // This pointer type selects the static overload taking a target matrix, not the member form
    // that takes only an angle.
    void (*rotate)(CGL_MatObject&, float);
    float degrees;
    float expected[16];
};

TEST(GL_MatObject, CoordinateAxisRotationsMatchHandComputedMatrices)
{
    const float h = std::sqrt(0.5f); // cos 45 = sin 45
    // Read each expected row in groups of four: for X 90 the second group is (0, 0, 1), so the y
    // axis turns onto z.
    const AxisRotationCase cases[] = {
        {"X 90", CGL_MatObject::RotateX, 90.0f, {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}},
        {"Y 90", CGL_MatObject::RotateY, 90.0f, {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"Z 90", CGL_MatObject::RotateZ, 90.0f, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"X -90", CGL_MatObject::RotateX, -90.0f, {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
        {"Z 45", CGL_MatObject::RotateZ, 45.0f, {h, h, 0, 0, -h, h, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"Y 180", CGL_MatObject::RotateY, 180.0f, {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}},
        {"X 0", CGL_MatObject::RotateX, 0.0f, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
    };
    for (const AxisRotationCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGL_MatObject target;
        c.rotate(target, c.degrees);
        ExpectMatrixNear(target, c.expected);
    }
}

TEST(GL_MatObject, MemberRotationAppliesToThisMatrix)
{
    CGL_MatObject a;
    a.RotateY(90.0f);
    EXPECT_NEAR(a.m[2], -1.0f, kEps);
    EXPECT_NEAR(a.m[8], 1.0f, kEps);
    EXPECT_NEAR(a.m[0], 0.0f, kEps);
    EXPECT_NEAR(a.m[10], 0.0f, kEps);
}

TEST(GL_MatObject, AxisRotationMatchesCoordinateRotations)
{
    const float pi = 3.14159265f;
    CGL_MatObject axisForm;
    CGL_MatObject::AxisRotation(axisForm, CGL_Vector(0, 1, 0), pi / 3.0f);
    CGL_MatObject degreeForm;
    degreeForm.RotateY(60.0f);
    ExpectMatrixNear(axisForm, degreeForm.m);
}

TEST(GL_MatObject, AxisRotationWithNonUnitAxisAlsoScales)
{
    // At angle pi, c = -1 and f = 2: a unit axis would give element 0 = 1.
    CGL_MatObject r;
    CGL_MatObject::AxisRotation(r, CGL_Vector(2, 0, 0), 3.14159265f);
    EXPECT_NEAR(r.m[0], 2 * 2 * 2.0f - 1.0f, 1e-5f); // x*x*f + c = 7: a scaling, not a rotation
    // With y = 0 only c remains: 0 * 0 * 2 - 1 = -1.
    EXPECT_NEAR(r.m[5], -1.0f, 1e-5f);
    EXPECT_NEAR(r.m[10], -1.0f, 1e-5f);
}

TEST(GL_MatObject, TranslateThenScaleComposesInGlOrder)
{
    // this := this * T * S: a point is scaled first, then translated.
    CGL_MatObject a;
    a.Translate(1.0f, 2.0f, 3.0f);
    a.Scale(2.0f);
    CGL_Vector out;
    // (1, 1, 1) scales to (2, 2, 2), then moves to (3, 4, 5); the opposite order would give (4, 6,
    // 8).
    a.TransformPoint(CGL_Vector(1, 1, 1), out);
    EXPECT_FLOAT_EQ(out.x, 3.0f);
    EXPECT_FLOAT_EQ(out.y, 4.0f);
    EXPECT_FLOAT_EQ(out.z, 5.0f);
}

TEST(GL_MatObject, PreMultiplyPutsTheArgumentOnTheLeft)
{
    // q * this with q a translation and this a scale: scale first, then translate.
    CGL_MatObject scale;
    scale.Scale(3.0f, 3.0f, 3.0f);
    CGL_MatObject translate;
    translate.Translate(10.0f, 0.0f, 0.0f);
    // 1 * 3 + 10 = 13; with the argument on the right it would be (1 + 10) * 3 = 33.
    scale.PreMultiply(translate);
    CGL_Vector out;
    scale.TransformPoint(CGL_Vector(1, 0, 0), out);
    EXPECT_FLOAT_EQ(out.x, 13.0f);
}

TEST(GL_MatObject, TransformPointIgnoresTheFourthRow)
{
    CGL_MatObject a;
    a.Translate(1.0f, 0.0f, 0.0f);
    CGL_MatObject b(a);
    // A homogeneous divide would use w = 9 * 1 + 4 = 13 for this point and change the result.
    b.m[15] = 4.0f;
    b.m[3] = 9.0f;
    CGL_Vector outA, outB;
    a.TransformPoint(CGL_Vector(1, 2, 3), outA);
    b.TransformPoint(CGL_Vector(1, 2, 3), outB);
    EXPECT_EQ(outA.x, outB.x);
    EXPECT_EQ(outA.y, outB.y);
    EXPECT_EQ(outA.z, outB.z);
}

TEST(GL_MatObject, RotatePointsTurnsEveryPointAboutTheAxis)
{
    CGL_Vector points[2] = {CGL_Vector(1, 0, 0), CGL_Vector(0, 0, 2)};
    CGL_MatObject a;
    // A quarter turn in radians, written back into the array: the first point moves from x to y,
    // the second lies on the axis and stays.
    a.RotatePoints(points, CGL_Vector(0, 0, 1), 2, 3.14159265f / 2.0f);
    EXPECT_NEAR(points[0].x, 0.0f, kEps);
    EXPECT_NEAR(points[0].y, 1.0f, kEps);
    EXPECT_NEAR(points[1].z, 2.0f, kEps);
    // The matrix itself is not changed.
    EXPECT_EQ(a.m[0], 1.0f);
}

TEST(GL_MatObject, CopyAndCopyToCopyAllElements)
{
    CGL_MatObject src;
    // Distinct values make a skipped or swapped element visible.
    for (int i = 0; i < 16; ++i)
        src.m[i] = static_cast<float>(i);
    CGL_MatObject a, b;
    a.Copy(src);
    CGL_MatObject::CopyTo(src, b);
    ExpectMatrixNear(a, src.m, 0.0f);
    ExpectMatrixNear(b, src.m, 0.0f);
}
