#include "sky/SkyCache.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

namespace {

bool IsMoon(int body, int moon)
{
    return moon >= 0 && moon < MoonCount(body);
}

} // namespace

double CSkyCache::DayKey(double julianDayTt)
{
    return std::floor(julianDayTt);
}

// The pole and origin move by less than a thousandth of a degree a day, and their series
// are the costliest part of a frame.
void CSkyCache::CelestialToIntermediate(double julianDayTt, double m[3][3])
{
    const double key = DayKey(julianDayTt);
    if (!intermediate.valid || intermediate.key != key)
    {
        double rnpb[3][3];
        eraPnm06a(key, 0.0, rnpb);
        double x = 0.0;
        double y = 0.0;
        eraBpn2xy(rnpb, &x, &y);
        eraC2ixys(x, y, eraS06(key, 0.0, x, y), intermediate.m);
        intermediate.key = key;
        intermediate.valid = true;
    }
    eraCr(intermediate.m, m);
}

// The ecliptic of date moves by 0.014 arcseconds a day.
void CSkyCache::EclipticOfDate(double julianDayTt, double m[3][3])
{
    const double key = DayKey(julianDayTt);
    if (!ecliptic.valid || ecliptic.key != key)
    {
        eraEcm06(key, 0.0, ecliptic.m);
        ecliptic.key = key;
        ecliptic.valid = true;
    }
    eraCr(ecliptic.m, m);
}

const double* CSkyCache::Normal(int body, int moon, double dayKey) const
{
    if (!IsMoon(body, moon))
        return nullptr;
    const CKeptNormal& kept = normals[body][moon];
    return kept.valid && kept.key == dayKey ? kept.normal : nullptr;
}

void CSkyCache::KeepNormal(int body, int moon, double dayKey, const double normal[3])
{
    if (!IsMoon(body, moon))
        return;
    CKeptNormal& kept = normals[body][moon];
    std::copy(normal, normal + 3, kept.normal);
    kept.key = dayKey;
    kept.valid = true;
}

const CSkyCache::CEllipse* CSkyCache::Ellipse(int body, int moon, double key) const
{
    if (!IsMoon(body, moon) || !ellipseValid[body][moon] || ellipses[body][moon].key != key)
        return nullptr;
    return &ellipses[body][moon];
}

void CSkyCache::KeepEllipse(int body, int moon, const CEllipse& ellipse)
{
    if (!IsMoon(body, moon))
        return;
    ellipses[body][moon] = ellipse;
    ellipseValid[body][moon] = true;
}
