// Procedural surface maps.
//
// Sections: sphere geometry; crater height fields and shading; the three maps.

#include "tools/ProceduralSurface.h"

#include "tools/Noise.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
const CNoisePeriod kUnbounded = {1 << 16, 1 << 16, 1 << 16};

// ---- sphere geometry -----------------------------------------------------------------

struct CDirection
{
    double x, y, z;
};

double Longitude(int x, int width) // radians, -pi at the left edge
{
    return 2.0 * kPi * (x + 0.5) / width - kPi;
}

double Latitude(int y, int height) // radians, +pi/2 at the top row
{
    return 0.5 * kPi - kPi * (y + 0.5) / height;
}

CDirection Direction(double longitude, double latitude)
{
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
}

// Fractal noise on the unit sphere at the given frequency (features per radian).
float SphereNoise(const CDirection& d, float frequency, int octaves, uint32_t seed)
{
    // The offset keeps the sphere away from the lattice's origin, where the noise is 0.
    return FractalNoise(static_cast<float>(d.x * frequency + 100.3), static_cast<float>(d.y * frequency + 100.7),
                        static_cast<float>(d.z * frequency + 100.1), kUnbounded, octaves, seed);
}

float Smoothstep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// ---- crater height fields and shading ------------------------------------------------

// Height (in radii) of a crater of angular radius r at angular distance d from its
// centre: a bowl 0.2 r deep inside, a raised rim at d = r, ejecta fading outside.
double CraterHeight(double d, double r)
{
    const double u = d / r;
    const double rim = 0.06 * r * std::exp(-((u - 1.0) * (u - 1.0)) / 0.03);
    if (u < 1.0)
        return 0.2 * r * (u * u - 1.0) + rim;
    return rim;
}

// Adds count craters to a height map of width x height; radii follow a power law
// (many small, few large) between minRadius and maxRadius, in radians.
void AddCraters(std::vector<double>& heightMap, int width, int height, int count, double minRadius, double maxRadius,
                uint64_t seed)
{
    CRandom random(seed);
    const double ratio2 = (minRadius / maxRadius) * (minRadius / maxRadius);
    for (int n = 0; n < count; ++n)
    {
        const double lon = random.Uniform(-kPi, kPi);
        const double lat = std::asin(random.Uniform(-1.0, 1.0)); // uniform over the sphere
        const double r = minRadius / std::sqrt(1.0 - random.Uniform() * (1.0 - ratio2));
        const CDirection c = Direction(lon, lat);
        const double reach = 2.0 * r;
        const int top = std::max(0, static_cast<int>((0.5 * kPi - lat - reach) / kPi * height));
        const int bottom = std::min(height - 1, static_cast<int>((0.5 * kPi - lat + reach) / kPi * height) + 1);
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < width; ++x)
            {
                const CDirection p = Direction(Longitude(x, width), Latitude(y, height));
                const double dot = std::clamp(p.x * c.x + p.y * c.y + p.z * c.z, -1.0, 1.0);
                const double d = std::acos(dot);
                if (d < reach)
                    heightMap[static_cast<size_t>(y) * width + x] += CraterHeight(d, r);
            }
    }
}

// Lambert shading of a height map lit from the west-north-west, 1 on flat ground.
std::vector<float> ShadeHeights(const std::vector<double>& heightMap, int width, int height)
{
    const double lx = -0.62, ly = 0.25, lz = 0.74; // east, north, up
    const double step = 2.0 * kPi / width;         // radians per pixel along the equator
    std::vector<float> shade(heightMap.size());
    for (int y = 0; y < height; ++y)
    {
        const double across = step * std::max(0.05, std::cos(Latitude(y, height)));
        const int up = std::max(0, y - 1), down = std::min(height - 1, y + 1);
        for (int x = 0; x < width; ++x)
        {
            const int left = (x + width - 1) % width, right = (x + 1) % width;
            auto h = [&](int xx, int yy) { return heightMap[static_cast<size_t>(yy) * width + xx]; };
            const double hx = (h(right, y) - h(left, y)) / (2.0 * across);
            const double hy = (h(x, up) - h(x, down)) / ((down - up) * step);
            const double lit = (-hx * lx - hy * ly + lz) / std::sqrt(1.0 + hx * hx + hy * hy);
            shade[static_cast<size_t>(y) * width + x] = static_cast<float>(std::max(0.0, lit) / lz);
        }
    }
    return shade;
}

// Heights of a cratered surface, shaded.
std::vector<float> CrateredShade(int width, int height, int count, uint64_t seed)
{
    std::vector<double> heights(static_cast<size_t>(width) * height, 0.0);
    AddCraters(heights, width, height, count, 0.02, 0.32, seed);
    return ShadeHeights(heights, width, height);
}

void PutColour(CBakeImage& image, int x, int y, float r, float g, float b)
{
    unsigned char* p = image.Pixel(x, y);
    p[0] = ToByte(255.0f * r);
    p[1] = ToByte(255.0f * g);
    p[2] = ToByte(255.0f * b);
}

} // namespace

// ---- the three maps --------------------------------------------------------------------

CBakeImage MakeIapetusMap(int width, int height)
{
    CBakeImage image(width, height, 3);
    const std::vector<float> shade = CrateredShade(width, height, 420, 0x1a9e705);
    const double apex = -0.5 * kPi; // 90 degrees west
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double lon = Longitude(x, width), lat = Latitude(y, height);
            const CDirection d = Direction(lon, lat);
            const double dlon = std::remainder(lon - apex, 2.0 * kPi);
            // Cassini Regio: an oval about 200 by 110 degrees with a ragged edge.
            const double m = (dlon / 1.75) * (dlon / 1.75) + (lat / 0.95) * (lat / 0.95);
            const float edge =
                static_cast<float>(m) + 0.35f * SphereNoise(d, 3.0f, 4, 71) + 0.2f * SphereNoise(d, 14.0f, 3, 73);
            const float dark = Smoothstep(1.2f, 0.75f, edge);
            const float grain = 1.0f + 0.08f * SphereNoise(d, 12.0f, 3, 72);
            const float s = shade[static_cast<size_t>(y) * width + x] * grain;
            PutColour(image, x, y, s * (0.80f - 0.60f * dark), s * (0.77f - 0.62f * dark), s * (0.72f - 0.62f * dark));
        }
    return image;
}

CBakeImage MakeCrateredMap(int width, int height)
{
    CBakeImage image(width, height, 3);
    const std::vector<float> shade = CrateredShade(width, height, 650, 0xd0bb1e);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const CDirection d = Direction(Longitude(x, width), Latitude(y, height));
            // Darker lowland patches and a fine grain.
            const float patches = SphereNoise(d, 2.0f, 4, 81);
            const float grain = SphereNoise(d, 16.0f, 3, 82);
            const float albedo = 0.50f + 0.09f * patches + 0.04f * grain;
            const float v = albedo * shade[static_cast<size_t>(y) * width + x];
            PutColour(image, x, y, v, v * 0.99f, v * 0.97f);
        }
    return image;
}

CBakeImage MakeSunMap(int width, int height)
{
    CBakeImage image(width, height, 3);
    // Sunspots: longitude, latitude (radians), angular radius.
    const double spots[][3] = {{-1.9, 0.26, 0.05}, {-1.75, 0.22, 0.03}, {0.6, -0.3, 0.045}, {2.4, 0.18, 0.035}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const CDirection d = Direction(Longitude(x, width), Latitude(y, height));
            float v = 0.86f + 0.1f * SphereNoise(d, 40.0f, 3, 91) + 0.04f * SphereNoise(d, 4.0f, 3, 92);
            for (const auto& s : spots)
            {
                const CDirection c = Direction(s[0], s[1]);
                const double angle = std::acos(std::clamp(d.x * c.x + d.y * c.y + d.z * c.z, -1.0, 1.0));
                const double u = angle / s[2];
                if (u < 1.6) // umbra below 0.6, penumbra to 1.6
                    v *= static_cast<float>(u < 0.6 ? 0.3 : 0.3 + 0.7 * (u - 0.6));
            }
            PutColour(image, x, y, v, 0.78f * v, 0.30f * v);
        }
    return image;
}
