/*
 * Builds the vertices of flat round shapes on the CPU. RimPoints lays out the rim, DiskFan puts a
 * hub in front of those points, and AnnulusStrip pulls the fan's rim vertices towards the centre,
 * so all three share the same rounded angles. CoverageSpan stands apart: it turns a row of texture
 * alpha into two radius fractions of the kind AnnulusStrip takes.
 */
#include "gl/GL_RimMesh.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951;

CGL_Vector Difference(const CGL_Vector& a, const CGL_Vector& b)
{
    return CGL_Vector(a.x - b.x, a.y - b.y, a.z - b.z);
}

CGL_Vector Normalized(CGL_Vector v)
{
    v.Normalize();
    return v;
}

} // namespace

float CGL_RimMesh::AngleStep(int segments)
{
    if (segments <= 0)
        return 0.0f;
    return static_cast<float>((360.0 / segments) / kDegreesPerRadian);
}

std::vector<CGL_Vector> CGL_RimMesh::RimPoints(const CGL_Vector& centre, float radius, int segments)
{
    std::vector<CGL_Vector> points;
    if (segments < 0)
        return points;
    points.reserve(static_cast<size_t>(segments) + 1);
    // With segments = 0 the step is 0 and the loop still runs once, giving a single point at angle
    // 0.
    const float step = AngleStep(segments);
    float angle = 0.0f;
    for (int i = 0; i <= segments; ++i)
    {
        const double a = angle;
        points.emplace_back(static_cast<float>(centre.x + radius * std::cos(a)),
                            static_cast<float>(centre.y + radius * std::sin(a)), centre.z);
        // Rounding adds up in this float sum, so the closing point can differ slightly from the
        // first one.
        angle += step;
    }
    return points;
}

std::vector<CGL_MeshVertex> CGL_RimMesh::DiskFan(const CGL_Vector& centre, float radius, int segments)
{
    std::vector<CGL_MeshVertex> fan;
    CGL_MeshVertex hub;
    hub.position = centre;
    // The hub's normal is taken towards a point at angle 0 in the plane y = 0 (not
    // y = centre.y); for a disk centred at the origin it is (-1, 0, 0).
    const CGL_Vector p0(centre.x + radius, 0.0f, centre.z);
    hub.normal = Normalized(Difference(centre, p0));
    hub.s = 1.0f;
    fan.push_back(hub);

    for (const CGL_Vector& p : RimPoints(centre, radius, segments))
    {
        CGL_MeshVertex rim;
        rim.position = p;
        rim.normal = Normalized(Difference(p, centre));
        fan.push_back(rim);
    }
    return fan;
}

bool CGL_RimMesh::CoverageSpan(const unsigned char* alpha, int width, float& inner, float& outer)
{
    int first = -1;
    int last = -1;
    for (int k = 0; k < width; ++k)
    {
        if (alpha[k] == 0)
            continue;
        if (first < 0)
            first = k;
        last = k;
    }
    // A width of zero or less also ends here, before the divisions by width; inner and outer are
    // then left untouched.
    if (first < 0)
        return false;
    // Texel k is reached by samples with s * width - 0.5 inside (k - 1, k + 1).
    const double sLow = std::max(0.0, (first - 1.5) / width);
    // s falls from 1 at the hub to 0 at the rim, so the high end of s gives the inner fraction.
    // With width 8 and alpha in texels 2 to 4, s runs from 0.0625 to 0.8125, hence inner 0.1875
    // and outer 0.9375.
    const double sHigh = std::min(1.0, (last + 2.5) / width);
    inner = static_cast<float>(1.0 - sHigh);
    outer = static_cast<float>(1.0 - sLow);
    return true;
}

std::vector<CGL_MeshVertex> CGL_RimMesh::AnnulusStrip(const CGL_Vector& centre, float radius, int segments, float inner,
                                                      float outer)
{
    const std::vector<CGL_MeshVertex> fan = DiskFan(centre, radius, segments);
    std::vector<CGL_MeshVertex> strip;
    // The fan holds at least its hub, so the subtraction cannot wrap; a negative segment count
    // gives an empty strip.
    strip.reserve(2 * (fan.size() - 1));
    for (size_t i = 1; i < fan.size(); ++i)
    {
        const CGL_MeshVertex& rim = fan[i];
        for (const float f : {outer, inner})
        {
            CGL_MeshVertex v = rim;
            // The rim vertex itself stays bit for bit the fan's.
            if (f != 1.0f)
            {
                v.position = CGL_Vector(centre.x + f * (rim.position.x - centre.x),
                                        centre.y + f * (rim.position.y - centre.y), centre.z);
                v.s = 1.0f - f;
            }
            strip.push_back(v);
        }
    }
    return strip;
}
