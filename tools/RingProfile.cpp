// Ring and halo profiles.
//
// Sections: radial mapping and supersampling; Saturn; Uranus; Sun halo; images.

#include "tools/RingProfile.h"

#include "tools/Noise.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace {

// ---- radial mapping and supersampling -------------------------------------------

using RadialFunction = std::function<CRingTexel(double radius)>;

// Averages f over the radial span of each column (premultiplied by coverage so that
// partly covered texels keep the colour of what covers them).
std::vector<CRingTexel> SampleProfile(int width, double rimRadius, const RadialFunction& f)
{
    const int kSubsamples = 16;
    std::vector<CRingTexel> profile(width);
    for (int x = 0; x < width; ++x)
    {
        CRingTexel sum;
        for (int k = 0; k < kSubsamples; ++k)
        {
            const double s = (x + (k + 0.5) / kSubsamples) / width;
            const CRingTexel t = f(rimRadius * (1.0 - s));
            sum.r += t.r * t.a;
            sum.g += t.g * t.a;
            sum.b += t.b * t.a;
            sum.a += t.a;
        }
        CRingTexel& out = profile[x];
        out.a = sum.a / kSubsamples;
        if (sum.a > 0.0f)
        {
            out.r = sum.r / sum.a;
            out.g = sum.g / sum.a;
            out.b = sum.b / sum.a;
        }
    }
    return profile;
}

CRingTexel Texel(float r, float g, float b, float a)
{
    CRingTexel t;
    t.r = r;
    t.g = g;
    t.b = b;
    t.a = a;
    return t;
}

// A band of the ring system between two radii, in kilometres from the planet's centre.
struct CBand
{
    double inner, outer;
    float opacity;
    float r, g, b;
};

// ---- Saturn ------------------------------------------------------------------------

// Radii in km (Saturn's equatorial radius is 60,268 km). Later bands override earlier
// ones where they overlap, so gaps and plateaus follow their ring.
const CBand kSaturnBands[] = {
    {74658, 92000, 0.16f, 0.58f, 0.53f, 0.47f}, // C ring
    {84750, 85670, 0.32f, 0.64f, 0.59f, 0.52f}, // C ring plateaus
    {86400, 87200, 0.30f, 0.64f, 0.59f, 0.52f},   {89190, 89940, 0.33f, 0.64f, 0.59f, 0.52f},
    {90600, 91150, 0.30f, 0.64f, 0.59f, 0.52f},   {77745, 77900, 0.0f, 0.58f, 0.53f, 0.47f},   // Colombo gap
    {87380, 87650, 0.0f, 0.58f, 0.53f, 0.47f},                                                 // Maxwell gap
    {88690, 88720, 0.0f, 0.58f, 0.53f, 0.47f},                                                 // Bond gap
    {90200, 90220, 0.0f, 0.58f, 0.53f, 0.47f},                                                 // Dawes gap
    {92000, 99000, 0.78f, 0.84f, 0.76f, 0.63f},                                                // B ring, inner part
    {99000, 104500, 0.93f, 0.90f, 0.82f, 0.68f},  {104500, 110000, 1.0f, 0.93f, 0.85f, 0.70f}, // B ring, densest part
    {110000, 117580, 0.96f, 0.90f, 0.82f, 0.68f}, {117580, 121000, 0.0f, 0.55f, 0.51f, 0.46f}, // Cassini division
    {121000, 122170, 0.12f, 0.55f, 0.51f, 0.46f},                                              // Cassini division ramp
    {122170, 130000, 0.72f, 0.80f, 0.74f, 0.63f},                                              // A ring
    {130000, 136775, 0.62f, 0.78f, 0.72f, 0.62f}, {133423, 133745, 0.0f, 0.78f, 0.72f, 0.62f}, // Encke gap
    {136485, 136527, 0.0f, 0.78f, 0.72f, 0.62f},                                               // Keeler gap
};
const double kSaturnRim = 136775.0; // outer edge of the A ring

// Fine radial structure: a 1-D sum of noise octaves over a 400 km scale.
float RingStructure(double radius, uint32_t seed)
{
    const CNoisePeriod none = {1 << 20, 1 << 20, 1 << 20};
    return FractalNoise(static_cast<float>(radius / 400.0), 0.5f, 0.5f, none, 4, seed);
}

CRingTexel SaturnAt(double radius)
{
    const CBand* band = nullptr;
    for (const CBand& b : kSaturnBands)
        if (radius >= b.inner && radius < b.outer)
            band = &b;
    if (!band || band->opacity == 0.0f)
        return Texel(0, 0, 0, 0);
    const float texture = RingStructure(radius, 11);
    const float shade = 1.0f + 0.12f * RingStructure(radius, 23);
    // Thin bands flicker more in opacity than the dense B ring, which stays opaque.
    const float a = std::clamp(band->opacity * (1.0f + 0.3f * texture * (1.15f - band->opacity)), 0.0f, 1.0f);
    return Texel(std::min(1.0f, band->r * shade), std::min(1.0f, band->g * shade), std::min(1.0f, band->b * shade), a);
}

// ---- Uranus ------------------------------------------------------------------------

// Radius, width (both km) and opacity of the narrow rings, innermost first.
struct CNarrowRing
{
    double radius, width;
    float opacity;
};
const CNarrowRing kUranusRings[] = {
    {41837, 1.5, 0.65f},  // 6
    {42234, 2.0, 0.65f},  // 5
    {42571, 2.5, 0.65f},  // 4
    {44718, 7.0, 0.85f},  // alpha
    {45661, 8.0, 0.85f},  // beta
    {47176, 1.6, 0.6f},   // eta
    {47627, 2.5, 0.7f},   // gamma
    {48300, 5.0, 0.75f},  // delta
    {50024, 2.0, 0.5f},   // lambda
    {51149, 58.0, 0.95f}, // epsilon
};

CRingTexel UranusAt(double radius, double minimumWidth)
{
    for (const CNarrowRing& ring : kUranusRings)
    {
        const double half = std::max(ring.width, minimumWidth) / 2.0;
        if (std::fabs(radius - ring.radius) < half)
            return Texel(0.52f, 0.51f, 0.49f, ring.opacity);
    }
    return Texel(0, 0, 0, 0);
}

// ---- Sun halo ----------------------------------------------------------------------

const double kSunRadius = 20.2;
const double kHaloRim = 26.0;

CRingTexel HaloAt(double radius)
{
    if (radius < kSunRadius || radius >= kHaloRim)
        return Texel(0, 0, 0, 0);
    const float u = static_cast<float>((radius - kSunRadius) / (kHaloRim - kSunRadius));
    const float fade = (1.0f - u) * (1.0f - u);
    const float a = 0.85f * fade * (0.35f + 0.65f * std::exp(-4.0f * u));
    // White-yellow at the limb, orange towards the rim.
    return Texel(1.0f, 0.90f - 0.30f * u, 0.62f - 0.45f * u, a);
}

// ---- images ------------------------------------------------------------------------

// Gives every transparent texel the colour of the nearest texel with coverage.
void SpreadColourIntoGaps(std::vector<CRingTexel>& profile)
{
    const int n = static_cast<int>(profile.size());
    std::vector<int> nearest(n, -1);
    int last = -1;
    for (int x = 0; x < n; ++x)
    {
        if (profile[x].a > 0.0f)
            last = x;
        nearest[x] = last;
    }
    last = -1;
    for (int x = n - 1; x >= 0; --x)
    {
        if (profile[x].a > 0.0f)
            last = x;
        if (last >= 0 && (nearest[x] < 0 || last - x < x - nearest[x]))
            nearest[x] = last;
    }
    for (int x = 0; x < n; ++x)
        if (profile[x].a == 0.0f && nearest[x] >= 0)
        {
            const CRingTexel& from = profile[nearest[x]];
            profile[x].r = from.r;
            profile[x].g = from.g;
            profile[x].b = from.b;
        }
}

} // namespace

double ColumnRadius(int x, int width, double rimRadius)
{
    return rimRadius * (1.0 - (x + 0.5) / width);
}

std::vector<CRingTexel> SaturnRingProfile(int width)
{
    return SampleProfile(width, kSaturnRim, SaturnAt);
}

std::vector<CRingTexel> UranusRingProfile(int width)
{
    // The rim lies on the epsilon ring's outer edge; a texel spans about
    // epsilon radius / width kilometres. The rings, a few kilometres wide, are drawn
    // three texels wide so that they stay visible.
    const CNarrowRing& epsilon = kUranusRings[std::size(kUranusRings) - 1];
    const double minimumWidth = 3.0 * epsilon.radius / (width - 1);
    const double rim = epsilon.radius + std::max(epsilon.width, minimumWidth) / 2.0;
    return SampleProfile(width, rim, [minimumWidth](double r) { return UranusAt(r, minimumWidth); });
}

std::vector<CRingTexel> SunHaloProfile(int width)
{
    return SampleProfile(width, kHaloRim, HaloAt);
}

void ProfileToImages(const std::vector<CRingTexel>& profile, int height, CBakeImage& colour, CBakeImage& alpha)
{
    std::vector<CRingTexel> padded = profile;
    SpreadColourIntoGaps(padded);
    const int width = static_cast<int>(padded.size());
    colour = CBakeImage(width, height, 3);
    alpha = CBakeImage(width, height, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            unsigned char* c = colour.Pixel(x, y);
            c[0] = ToByte(255.0f * padded[x].r);
            c[1] = ToByte(255.0f * padded[x].g);
            c[2] = ToByte(255.0f * padded[x].b);
            *alpha.Pixel(x, y) = ToByte(255.0f * padded[x].a);
        }
}
