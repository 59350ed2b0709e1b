#pragma once

// Three floats: a point, a normal or an axis in scene units.
class CGL_Vector
{
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    CGL_Vector() = default;
    CGL_Vector(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    // Scales to unit length; a zero vector is left as it is (no division, no error).
    void Normalize();
};
