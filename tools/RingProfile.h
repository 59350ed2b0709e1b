#pragma once

#include "tools/BakeImage.h"

#include <vector>

// Radial profiles for the textures of the flat disks (Saturn's and Uranus's rings, the
// Sun's halo). The disk samples only the first texel row of its texture, from s = 1 at
// the centre to s = 0 at the rim, so column 0 holds the rim and the last column the
// centre: the column with centre s = (x + 0.5) / width lies at radius
// diskRadius * (1 - s).

// One texel of a profile: colour and coverage, each 0..1.
struct CRingTexel
{
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// Radius (in the same unit as rimRadius) of the centre of column x.
double ColumnRadius(int x, int width, double rimRadius);

// Saturn's main rings, from the C ring's inner edge to the A ring's outer edge, with
// the A ring's outer edge at the rim and all features at their real proportions.
std::vector<CRingTexel> SaturnRingProfile(int width);

// Uranus's ten narrow rings at their real radii with the epsilon ring at the rim,
// each at least three texels wide.
std::vector<CRingTexel> UranusRingProfile(int width);

// A warm glow around the Sun: transparent over the Sun's disc (radius 20.2 of a disk
// of radius 26), brightest at the limb, fading to nothing at the rim.
std::vector<CRingTexel> SunHaloProfile(int width);

// The texture pair of a profile: a colour image (3 channels) and an alpha image
// (1 channel), every row a copy of the profile. Fully transparent texels take the
// colour of the nearest covered texel, so linear filtering draws no dark fringes.
void ProfileToImages(const std::vector<CRingTexel>& profile, int height, CBakeImage& colour, CBakeImage& alpha);
