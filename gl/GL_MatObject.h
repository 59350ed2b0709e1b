#pragma once

#include "gl/GL_Vector.h"

// A 4 x 4 float matrix in OpenGL's column-major order: element 4c + r holds row r,
// column c; the translation lies in elements 12, 13, 14. It can be handed to
// glLoadMatrixf / glMultMatrixf as it is.
//
// Products are formed in software with the same element order and single-precision
// arithmetic as the GL would use, so the type needs no GL context and makes no GL
// calls; the exchange with the GL's current matrix lies in gl/GL_CurrentMatrix.h.
class CGL_MatObject
{
public:
    float m[16];

    CGL_MatObject() { Identity(); }

    static void Identity(CGL_MatObject& out);
    void Identity();
    void Copy(const CGL_MatObject& src);
    static void CopyTo(const CGL_MatObject& src, CGL_MatObject& dst);

    void PreMultiply(const CGL_MatObject& q);  // this := q * this
    void Translate(float x, float y, float z); // this := this * T
    void Scale(float x, float y, float z);     // this := this * S
    void Scale(float s) { Scale(s, s, s); }

    // Rotation by angle radians about axis; the axis is used as given, not
    // normalised, so a non-unit axis also scales.
    static void AxisRotation(CGL_MatObject& out, const CGL_Vector& axis, float angle);
    void Rotate(const CGL_Vector& axis, float angle); // this := this * R
    void RotatePoints(CGL_Vector* points, const CGL_Vector& axis, int count, float angle) const;

    // Rotations about the coordinate axes, angles in degrees: this := this * R,
    // or target := target * R in the static forms.
    void RotateX(float angle) { RotateX(*this, angle); }
    void RotateY(float angle) { RotateY(*this, angle); }
    void RotateZ(float angle) { RotateZ(*this, angle); }
    static void RotateX(CGL_MatObject& target, float angle);
    static void RotateY(CGL_MatObject& target, float angle);
    static void RotateZ(CGL_MatObject& target, float angle);

    // out = M * (in, 1) for rows 0..2; the fourth row is ignored (no division by w).
    void TransformPoint(const CGL_Vector& in, CGL_Vector& out) const;

    // this := this * b, the product glLoadMatrixf(this); glMultMatrixf(b) forms.
    void PostMultiply(const CGL_MatObject& b);
};
