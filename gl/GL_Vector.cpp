/*
 * Divides the components by their Euclidean length when it exceeds zero: (3, 0, 4) becomes (0.6,
 * 0, 0.8).
 */
#include "gl/GL_Vector.h"

#include <cmath>

void CGL_Vector::Normalize()
{
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length > 0.0f)
    {
        x /= length;
        y /= length;
        z /= length;
    }
}
