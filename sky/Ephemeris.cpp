#include "sky/Ephemeris.h"

#include "sky/MoonOrbits.h"
#include "sky/SkyAngles.h"
#include "sky/SkyCache.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

// All ERFA routines take two-part Julian Days; here the second part is always 0. Positions
// from eraPlan94 (J2000 mean equator and equinox) and eraMoon98 (GCRS) share axes within
// 0.03 arcseconds, far below what a picture shows, and are treated as one frame below
// ("ICRS"). The planets' and the Moon's positions are geometric: no light time, no aberration.

namespace {

double TerrestrialTime(double julianDayUt)
{
    return julianDayUt + DeltaTSeconds(julianDayUt) / ERFA_DAYSEC;
}

// ---- vectors ---------------------------------------------------------------------------------

CSkyVector SkyVectorOf(const double p[3])
{
    CSkyVector v;
    v.x = p[0];
    v.y = p[1];
    v.z = p[2];
    return v;
}

double Degrees(double radians)
{
    return radians * ERFA_DR2D;
}

// ---- positions in ICRS axes, AU --------------------------------------------------------------

void MoonGeocentricIcrs(double tt, double p[3])
{
    double pv[2][3];
    eraMoon98(tt, 0.0, pv);
    eraCp(pv[0], p);
}

// The Earth's centre: eraPlan94's Earth-Moon barycentre less the Moon's share of the Moon's
// geocentric place (the IAU 2009 Earth/Moon mass ratio). eraEpv00 gives the same to within a few
// arcseconds, but costs ten times as much, in every frame of date time.
void EarthHeliocentricIcrs(double tt, const double moon[3], double p[3])
{
    double barycentre[2][3];
    eraPlan94(tt, 0.0, 3, barycentre); // status 1 outside 1000..3000: still a value
    const double kEarthMoonMassRatio = 81.30056;
    const double moonShare = 1.0 / (1.0 + kEarthMoonMassRatio);
    for (int k = 0; k < 3; ++k)
        p[k] = barycentre[0][k] - moonShare * moon[k];
}

void EarthHeliocentricIcrs(double tt, double p[3])
{
    double moon[3];
    MoonGeocentricIcrs(tt, moon);
    EarthHeliocentricIcrs(tt, moon, p);
}

// Any planet but the Earth, whose centre EarthHeliocentricIcrs gives.
void PlanetHeliocentricIcrs(int body, double tt, double p[3])
{
    if (body == 2)
    {
        EarthHeliocentricIcrs(tt, p);
        return;
    }
    double pv[2][3];
    eraPlan94(tt, 0.0, body + 1, pv); // status 1 outside 1000..3000: still a value
    eraCp(pv[0], p);
}

CSkyVector EclipticOfDate(double tt, double icrs[3], CSkyCache& cache)
{
    double rm[3][3];
    cache.EclipticOfDate(tt, rm);
    double p[3];
    eraRxp(rm, icrs, p);
    return SkyVectorOf(p);
}

// ---- planet frames -----------------------------------------------------------------------------

// A planet's north pole and the direction of its map's prime meridian in its equator, unit
// vectors in ICRS axes.
struct CBodyAxes
{
    double pole[3];
    double meridian[3];
};

// IAU rotation elements (Archinal et al. 2018, the WGCCRE report of 2015) in degrees:
// alpha0 = a0 + a1 T, delta0 = d0 + d1 T, W = w0 + wDot d, T in Julian centuries and d in
// days from J2000.0 (TDB, taken as TT). Mercury's libration terms (0.01 degrees and less)
// and the small periodic terms of Mars and Jupiter are left out.
struct CRotationElements
{
    double a0, a1, d0, d1, w0, wDot;
};

const CRotationElements kRotationElements[8] = {
    {281.0103, -0.0328, 61.4155, -0.0049, 329.5988, 6.1385108},
    {272.76, 0.0, 67.16, 0.0, 160.20, -1.4813688},
    {0.0, -0.641, 90.0, -0.557, 190.147, 360.9856235}, // the Earth's axes come from its CIP instead
    {317.269202, -0.10927547, 54.432516, -0.05827105, 176.049863, 350.891982443297},
    {268.056595, -0.006499, 64.495303, 0.002413, 284.95, 870.5360000},
    {40.589, -0.036, 83.537, -0.004, 38.90, 810.7939024},
    {257.311, 0.0, -15.175, 0.0, 203.81, -501.1600928},
    {299.36, 0.0, 43.46, 0.0, 249.978, 541.1397757},
};

double SinDeg(double degrees)
{
    return std::sin(degrees * ERFA_DD2R);
}
double CosDeg(double degrees)
{
    return std::cos(degrees * ERFA_DD2R);
}

// Right ascension and declination of the pole and W, all in degrees, at TT.
void PoleAndMeridian(int body, double tt, double& alpha0, double& delta0, double& w)
{
    const double d = tt - ERFA_DJ00;
    const double t = d / ERFA_DJC;
    const CRotationElements& e = kRotationElements[body];
    alpha0 = e.a0 + e.a1 * t;
    delta0 = e.d0 + e.d1 * t;
    w = e.w0 + e.wDot * d;
    if (body == 3)
    {
        // Mars: the terms of period 71 000 years that carry its pole's precession (0.4 to
        // 1.6 degrees).
        const double m = 0.5042615 * t;
        alpha0 += 0.419057 * SinDeg(79.398797 + m);
        delta0 += 1.591274 * CosDeg(166.325722 + m);
        w += 0.584542 * SinDeg(95.391654 + m);
    }
    else if (body == 7)
    {
        // Neptune: its pole's main nutation, of 0.7 degrees.
        const double n = 357.85 + 52.316 * t;
        alpha0 += 0.70 * SinDeg(n);
        delta0 -= 0.51 * CosDeg(n);
        w -= 0.48 * SinDeg(n);
    }
}

// The IAU's W counts from the node Q of the body's equator on the ICRS equator (at
// alpha0 + 90 degrees) eastwards, that is counter-clockwise seen from the pole.
CBodyAxes IauAxes(int body, double tt)
{
    double alpha0 = 0.0;
    double delta0 = 0.0;
    double w = 0.0;
    PoleAndMeridian(body, tt, alpha0, delta0, w);
    CBodyAxes axes;
    eraS2c(alpha0 * ERFA_DD2R, delta0 * ERFA_DD2R, axes.pole);
    double node[3] = {-SinDeg(alpha0), CosDeg(alpha0), 0.0};
    double east[3];
    eraPxp(axes.pole, node, east);
    for (int k = 0; k < 3; ++k)
        axes.meridian[k] = CosDeg(w) * node[k] + SinDeg(w) * east[k];
    return axes;
}

// The Earth: its pole the celestial intermediate pole of date (IAU 2006/2000A precession
// and nutation, kept in the cache for a TT day), Greenwich the Earth rotation angle east of
// the celestial intermediate origin (UT1 taken as UT, polar motion left out).
CBodyAxes EarthAxes(double ut, double tt, CSkyCache& cache)
{
    double rc2i[3][3];
    cache.CelestialToIntermediate(tt, rc2i);
    const double era = eraEra00(ut, 0.0);
    CBodyAxes axes;
    eraCp(rc2i[2], axes.pole);
    for (int k = 0; k < 3; ++k)
        axes.meridian[k] = std::cos(era) * rc2i[0][k] + std::sin(era) * rc2i[1][k];
    return axes;
}

// A planet frame's unit axes in ICRS: Y the pole, X the Sun's direction projected into
// the equator, Z = X cross Y.
struct CFrame
{
    double x[3];
    double y[3];
    double z[3];
};

CFrame FrameOf(double pole[3], double sunDirection[3])
{
    CFrame frame;
    eraCp(pole, frame.y);
    double along[3];
    eraSxp(eraPdp(sunDirection, pole), pole, along);
    double inEquator[3];
    eraPmp(sunDirection, along, inEquator);
    double modulus = 0.0;
    eraPn(inEquator, &modulus, frame.x);
    eraPxp(frame.x, frame.y, frame.z);
    return frame;
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

CSkyVector InFrame(const CFrame& frame, const double icrs[3])
{
    CSkyVector v;
    v.x = Dot(icrs, frame.x);
    v.y = Dot(icrs, frame.y);
    v.z = Dot(icrs, frame.z);
    return v;
}

CSkyVector UnitInFrame(const CFrame& frame, double icrs[3])
{
    double modulus = 0.0;
    double unit[3];
    eraPn(icrs, &modulus, unit);
    return InFrame(frame, unit);
}

// ---- moons -------------------------------------------------------------------------------------

// A moon's planetocentric position in km, ICRS axes; false where none is known.
bool MoonIcrsKm(int body, int moon, double tt, double p[3])
{
    if (body == 2)
    {
        MoonGeocentricIcrs(tt, p);
        eraSxp(ERFA_DAU / 1000.0, p, p);
        return true;
    }
    CMoonPosition position;
    if (!MoonPositionAt(body, moon, tt, position))
        return false;
    p[0] = position.x;
    p[1] = position.y;
    p[2] = position.z;
    return true;
}

// Between the two positions of the orbit's normal (r cross v), the moon moves a few
// degrees at most, and both lie in its orbit's plane.
const double kNormalStepDays = 0.01;

// An orbit's plane turns by at most a fraction of a degree a day (the Moon's node, 0.05
// degrees): its normal is kept under the TT day key, computed at the key's moment.
bool OrbitNormal(int body, int moon, double tt, CSkyCache& cache, double normal[3])
{
    const double key = CSkyCache::DayKey(tt);
    if (const double* kept = cache.Normal(body, moon, key))
    {
        std::copy(kept, kept + 3, normal);
        return true;
    }
    double here[3];
    double later[3];
    if (!MoonIcrsKm(body, moon, key, here) || !MoonIcrsKm(body, moon, key + kNormalStepDays, later))
        return false;
    eraPxp(here, later, normal);
    cache.KeepNormal(body, moon, key, normal);
    return true;
}

// now: the moon's position at tt in km, ICRS axes.
CMoonSky MoonSkyOf(const CFrame& frame, int body, int moon, double tt, const double now[3], CSkyCache& cache)
{
    CMoonSky sky;
    double normal[3];
    if (!OrbitNormal(body, moon, tt, cache, normal))
        return sky;
    sky.position = InFrame(frame, now);
    sky.normal = UnitInFrame(frame, normal);
    return sky;
}

} // namespace

CSkyVector PlanetHeliocentric(int body, double julianDayUt)
{
    CSkyCache cache;
    const double tt = TerrestrialTime(julianDayUt);
    double p[3];
    PlanetHeliocentricIcrs(body, tt, p);
    return EclipticOfDate(tt, p, cache);
}

double PlanetLongitude(int body, double julianDayUt)
{
    const CSkyVector p = PlanetHeliocentric(body, julianDayUt);
    return Wrap360(Degrees(std::atan2(p.y, p.x)));
}

void PlanetsHeliocentric(double julianDayUt, CSkyCache& cache, CSkyVector planets[kSkyPlanets])
{
    const double tt = TerrestrialTime(julianDayUt);
    for (int body = 0; body < kSkyPlanets; ++body)
    {
        double p[3];
        PlanetHeliocentricIcrs(body, tt, p);
        planets[body] = EclipticOfDate(tt, p, cache);
    }
}

CSkyVector MoonGeocentric(double julianDayUt)
{
    CSkyCache cache;
    const double tt = TerrestrialTime(julianDayUt);
    double p[3];
    MoonGeocentricIcrs(tt, p);
    return EclipticOfDate(tt, p, cache);
}

double MoonElongation(double julianDayUt)
{
    const double tt = TerrestrialTime(julianDayUt);
    double moon[3];
    MoonGeocentricIcrs(tt, moon);
    double earth[3];
    EarthHeliocentricIcrs(tt, earth);
    double sun[3];
    eraSxp(-1.0, earth, sun);
    return Degrees(eraSepp(moon, sun));
}

// The Sun's place referred to the mean equator and equinox of date against the Greenwich
// mean sidereal time: both count from the mean equinox of date.
CGroundPoint SubsolarPoint(double julianDayUt)
{
    const double tt = TerrestrialTime(julianDayUt);
    double earth[3];
    EarthHeliocentricIcrs(tt, earth);
    double sun[3];
    eraSxp(-1.0, earth, sun);
    double rbp[3][3];
    eraPmat06(tt, 0.0, rbp);
    double ofDate[3];
    eraRxp(rbp, sun, ofDate);
    double rightAscension = 0.0;
    double declination = 0.0;
    eraC2s(ofDate, &rightAscension, &declination);
    CGroundPoint point;
    point.latitude = Degrees(declination);
    point.longitude = Degrees(eraAnpm(rightAscension - eraGmst06(julianDayUt, 0.0, tt, 0.0)));
    if (point.longitude <= -180.0)
        point.longitude += 360.0;
    return point;
}

bool PrimeMeridianKnown(int body)
{
    return body >= 0 && body <= 3;
}

double MeridianAngle(int body, double julianDayUt)
{
    double alpha0 = 0.0;
    double delta0 = 0.0;
    double w = 0.0;
    PoleAndMeridian(body, TerrestrialTime(julianDayUt), alpha0, delta0, w);
    return Wrap360(w);
}

double MeridianDegreesPerDay(int body)
{
    return body >= 0 && body < kSkyPlanets ? kRotationElements[body].wDot : 0.0;
}

CPlanetSky PlanetSkyAt(int body, double julianDayUt)
{
    CSkyCache cache;
    return PlanetSkyAt(body, julianDayUt, cache);
}

// spin is the prime meridian's angle about Y from X, 0 <= spin < 360, counter-clockwise seen
// from the pole: Venus and Uranus turn the other way, and their spin falls with time. The
// Moon's place is computed once: the Earth's centre needs it, and the Earth view shows it.
CPlanetSky PlanetSkyAt(int body, double julianDayUt, CSkyCache& cache)
{
    const double tt = TerrestrialTime(julianDayUt);
    double moon[3];
    MoonGeocentricIcrs(tt, moon);
    double earth[3];
    EarthHeliocentricIcrs(tt, moon, earth);
    double planet[3];
    if (body == 2)
        eraCp(earth, planet);
    else
        PlanetHeliocentricIcrs(body, tt, planet);
    double toSun[3];
    eraSxp(-1.0, planet, toSun);
    double toEarth[3];
    if (body == 2)
        eraCp(toSun, toEarth);
    else
        eraPmp(earth, planet, toEarth);
    CBodyAxes axes = body == 2 ? EarthAxes(julianDayUt, tt, cache) : IauAxes(body, tt);
    const CFrame frame = FrameOf(axes.pole, toSun);
    double rm[3][3];
    cache.EclipticOfDate(tt, rm);

    CPlanetSky sky;
    sky.sun = UnitInFrame(frame, toSun);
    sky.earth = UnitInFrame(frame, toEarth);
    sky.eclipticNorth = InFrame(frame, rm[2]);
    const CSkyVector meridian = InFrame(frame, axes.meridian);
    sky.spin = Wrap360(TurnAngle(CScenePoint{meridian.x, meridian.y, meridian.z}));
    sky.moonCount = MoonCount(body);
    for (int m = 0; m < sky.moonCount; ++m)
    {
        double now[3];
        if (body == 2)
            eraSxp(ERFA_DAU / 1000.0, moon, now);
        else if (!MoonIcrsKm(body, m, tt, now))
            continue;
        sky.moons[m] = MoonSkyOf(frame, body, m, tt, now, cache);
    }
    return sky;
}
