/*
 * Builds and combines 4 x 4 transforms on the CPU. Translate, Scale and the rotations each fill a
 * temporary matrix and hand it to PostMultiply, which puts it on the right, so the transform added
 * last acts on a point first. PreMultiply gets the opposite order by multiplying a copy of its
 * argument and copying the result back.
 */
#include "gl/GL_MatObject.h"

#include <cmath>
#include <cstring>

namespace {

// Degrees to radians for the coordinate-axis rotations, in double precision.
constexpr double kDegreesPerRadian = 57.29577951;

} // namespace

void CGL_MatObject::Identity(CGL_MatObject& out)
{
    std::memset(out.m, 0, sizeof(out.m));
    out.m[0] = out.m[5] = out.m[10] = out.m[15] = 1.0f;
}

void CGL_MatObject::Identity()
{
    Identity(*this);
}

void CGL_MatObject::Copy(const CGL_MatObject& src)
{
    std::memcpy(m, src.m, sizeof(m));
}

void CGL_MatObject::CopyTo(const CGL_MatObject& src, CGL_MatObject& dst)
{
    dst.Copy(src);
}

void CGL_MatObject::PostMultiply(const CGL_MatObject& b)
{
    // The product is gathered in r because later columns still read the old elements of m; this
    // also lets b be the same object.
    float r[16];
    for (int c = 0; c < 4; ++c)
    {
        for (int row = 0; row < 4; ++row)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += m[4 * k + row] * b.m[4 * c + k];
            r[4 * c + row] = sum;
        }
    }
    std::memcpy(m, r, sizeof(m));
}

void CGL_MatObject::PreMultiply(const CGL_MatObject& q)
{
    CGL_MatObject product(q);
    product.PostMultiply(*this);
    Copy(product);
}

void CGL_MatObject::Translate(float x, float y, float z)
{
    CGL_MatObject t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    PostMultiply(t);
}

void CGL_MatObject::Scale(float x, float y, float z)
{
    CGL_MatObject s;
    s.m[0] = x;
    s.m[5] = y;
    s.m[10] = z;
    PostMultiply(s);
}

void CGL_MatObject::AxisRotation(CGL_MatObject& out, const CGL_Vector& axis, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float f = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    // Identity supplies what is not set below: the fourth row and the translation. For axis (0, 0,
    // 1) and a quarter turn, c is 0 and s is 1, so element 1 becomes 1 and element 4 becomes -1,
    // which takes +x to +y.
    Identity(out);
    out.m[0] = x * x * f + c;
    out.m[1] = x * y * f + z * s;
    out.m[2] = x * z * f - y * s;
    out.m[4] = x * y * f - z * s;
    out.m[5] = y * y * f + c;
    out.m[6] = y * z * f + x * s;
    out.m[8] = x * z * f + y * s;
    out.m[9] = y * z * f - x * s;
    out.m[10] = z * z * f + c;
}

void CGL_MatObject::Rotate(const CGL_Vector& axis, float angle)
{
    CGL_MatObject r;
    AxisRotation(r, axis, angle);
    PostMultiply(r);
}

// Turns the points in place about the origin; the object's own matrix plays no part. A count of 0
// or less changes nothing.
void CGL_MatObject::RotatePoints(CGL_Vector* points, const CGL_Vector& axis, int count, float angle) const
{
    CGL_MatObject r;
    AxisRotation(r, axis, angle);
    for (int i = 0; i < count; ++i)
    {
        const CGL_Vector in = points[i];
        r.TransformPoint(in, points[i]);
    }
}

// Rotation by angle degrees about a coordinate axis, multiplied onto target: the
// cosine goes to elements a and d, the sine to b and its negative to c.
static void RotateAboutAxis(CGL_MatObject& target, float angle, int a, int b, int c, int d)
{
    const double radians = angle / kDegreesPerRadian;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    CGL_MatObject r;
    r.m[a] = cosine;
    r.m[b] = sine;
    r.m[c] = -sine;
    r.m[d] = cosine;
    target.PostMultiply(r);
}

void CGL_MatObject::RotateX(CGL_MatObject& target, float angle)
{
    RotateAboutAxis(target, angle, 5, 6, 9, 10);
}

void CGL_MatObject::RotateY(CGL_MatObject& target, float angle)
{
    // About y the positive sine belongs at the higher index, 8, unlike x and z; this matches
    // AxisRotation about (0, 1, 0).
    RotateAboutAxis(target, angle, 0, 8, 2, 10);
}

void CGL_MatObject::RotateZ(CGL_MatObject& target, float angle)
{
    RotateAboutAxis(target, angle, 0, 1, 4, 5);
}

void CGL_MatObject::TransformPoint(const CGL_Vector& in, CGL_Vector& out) const
{
    // Collected first, so that in and out may be the same vector.
    float r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = m[i] * in.x + m[i + 4] * in.y + m[i + 8] * in.z + m[i + 12];
    out = CGL_Vector(r[0], r[1], r[2]);
}
