/*
 * Computes a vertex colour under one directional light without calling GL. Set reduces the matrix,
 * light and material to values that do not depend on the vertex, and Colour combines them with one
 * normal at a time. Set has to succeed first; when it returns false, the values of an earlier call
 * remain.
 */
#include "gl/GL_DirectionalLight.h"

#include <algorithm>
#include <cmath>

namespace {

float Clamped(double v)
{
    // Not-a-number gives 0, because max returns its first argument when the comparison is false.
    return static_cast<float>(std::min(1.0, std::max(0.0, v)));
}

} // namespace

bool CGL_DirectionalLight::Set(const float modelview[16], const float position[4], const float lightAmbient[4],
                               const float lightDiffuse[4], const float sceneAmbient[4], const float emission[4],
                               const float ambient[4], const float diffuse[4])
{
    // a[r][c]: the modelview's upper 3 x 3, which GL stores column by column.
    double a[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            a[r][c] = modelview[c * 4 + r];
    // The inverse transpose is the cofactor matrix over the determinant.
    double cof[3][3];
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            // Taking the indices cyclically builds the cofactor's sign into the difference, so no
            // alternating factor is needed.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cof[r][c] = a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1];
        }
    }
    const double det = a[0][0] * cof[0][0] + a[0][1] * cof[0][1] + a[0][2] * cof[0][2];
    const double length =
        std::sqrt(static_cast<double>(position[0]) * position[0] + static_cast<double>(position[1]) * position[1] +
                  static_cast<double>(position[2]) * position[2]);
    // Tested before the first member is written, so a failure cannot leave a half-updated state.
    if (det == 0.0 || !std::isfinite(det) || length == 0.0 || !std::isfinite(length))
        return false;
    for (int r = 0; r < 3; ++r)
    {
        // A modelview scaling x by 2 has determinant 2 and cofactors 1, 2, 2 on its diagonal,
        // giving 0.5, 1, 1.
        for (int c = 0; c < 3; ++c)
            normalMatrix[r][c] = cof[r][c] / det;
        towardsLight[r] = position[r] / length;
        base[r] = static_cast<double>(emission[r]) + static_cast<double>(sceneAmbient[r]) * ambient[r] +
                  static_cast<double>(lightAmbient[r]) * ambient[r];
        diffuseProduct[r] = static_cast<double>(lightDiffuse[r]) * diffuse[r];
    }
    alpha = Clamped(diffuse[3]);
    return true;
}

void CGL_DirectionalLight::Colour(const CGL_Vector& normal, float rgba[4]) const
{
    const double n[3] = {normal.x, normal.y, normal.z};
    double eye[3];
    double lengthSquared = 0.0;
    for (int r = 0; r < 3; ++r)
    {
        eye[r] = normalMatrix[r][0] * n[0] + normalMatrix[r][1] * n[1] + normalMatrix[r][2] * n[2];
        lengthSquared += eye[r] * eye[r];
    }
    const double length = std::sqrt(lengthSquared);
    double facing = 0.0;
    // A zero normal skips the division and gets the base colour alone.
    if (length > 0.0)
        facing = (eye[0] * towardsLight[0] + eye[1] * towardsLight[1] + eye[2] * towardsLight[2]) / length;
    facing = std::max(0.0, facing);
    // Base 0.2, facing 0.5 and product 0.6 give 0.5; only the sum is clamped.
    for (int r = 0; r < 3; ++r)
        rgba[r] = Clamped(base[r] + facing * diffuseProduct[r]);
    rgba[3] = alpha;
}
