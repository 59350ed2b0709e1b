#pragma once

// Where the bodies stand at a moment of date time, from the IAU's standard routines for
// fundamental astronomy (ERFA). Pure: no GL. Moments are Julian Days in UT; the routines'
// time scale TT is UT plus Delta T (DeltaTSeconds).
//
// Frames, all right-handed with unit axes:
// - ecliptic of date: x towards the mean equinox of date, z towards ecliptic north;
// - a planet's frame: Y its north pole (IAU), X the Sun's direction from the planet
//   projected into its equatorial plane, Z = X cross Y. A position (x, y, z) in it lies
//   at the angle atan2(-z, x) from the Sun's direction, counted counter-clockwise seen
//   from the north pole (the way most planets turn; Venus and Uranus turn the other
//   way), which is the angle a turn about Y by glRotate gives.

#include "sky/SkyAngles.h"
#include "sky/SkyBodies.h"

class CSkyCache;

struct CSkyVector
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The same vector in the scene's point type: the planet frames are the scene's axes.
inline CScenePoint SceneOf(const CSkyVector& v)
{
    return CScenePoint{v.x, v.y, v.z};
}

// Delta T = TT - UT in seconds, by the polynomials of Espenak and Meeus (2006) as NASA's
// eclipse pages publish them, with their correction for the Moon's secular acceleration.
double DeltaTSeconds(double julianDayUt);

// Body indexes as the body tables: 0 Merkur .. 7 Neptun.
// Heliocentric position in AU, ecliptic of date.
CSkyVector PlanetHeliocentric(int body, double julianDayUt);
// Its longitude, 0 <= degrees < 360.
double PlanetLongitude(int body, double julianDayUt);
// All eight at one moment (the Moon's place and the ecliptic computed once).
void PlanetsHeliocentric(double julianDayUt, CSkyCache& cache, CSkyVector planets[kSkyPlanets]);

// The Moon's geocentric position in AU, ecliptic of date.
CSkyVector MoonGeocentric(double julianDayUt);
// The Moon's elongation from the Sun seen from the Earth's centre, 0 to 180 degrees.
double MoonElongation(double julianDayUt);

// The point on the Earth with the Sun in its zenith: latitude north and longitude east
// of Greenwich in degrees (-180 < longitude <= 180), from the Sun's geocentric right
// ascension and declination and the Greenwich sidereal time.
struct CGroundPoint
{
    double latitude = 0.0;
    double longitude = 0.0;
};
CGroundPoint SubsolarPoint(double julianDayUt);

// A moon of a planet view, in the planet's frame.
struct CMoonSky
{
    CSkyVector position; // km from the planet's centre
    CSkyVector normal;   // unit normal of its orbit (the side it circles counter-clockwise about)
};

// A planet view's sky at one moment, everything in the planet's frame.
struct CPlanetSky
{
    CSkyVector sun;           // unit direction to the Sun (its z is 0 by the frame's choice)
    CSkyVector earth;         // unit direction to the Earth (for the Earth: the Sun's)
    CSkyVector eclipticNorth; // unit direction of ecliptic north
    // Angle in degrees about Y from X to the map's prime meridian (IAU rotation
    // elements; the Earth from its rotation angle); meaningful only where
    // PrimeMeridianKnown.
    double spin = 0.0;
    int moonCount = 0;
    CMoonSky moons[kSkyMostMoons]; // in the sky's order of the planet's moons (SkyBodies.h)
};

// True for the planets whose maps' prime meridian the IAU elements place: Merkur, Venus,
// Erde and Mars; the gas giants' maps show clouds that drift.
bool PrimeMeridianKnown(int body);

// W of the IAU rotation elements of planet body (the angle of its prime meridian east of
// the node of its equator on the ICRS equator), 0 <= degrees < 360, and W's rate in degrees
// per day (negative for Venus and Uranus).
double MeridianAngle(int body, double julianDayUt);
double MeridianDegreesPerDay(int body);

// The sky of planet body (0..7) at a moment; its moons in the sky's order (SkyBodies.h).
// The slow parts come from cache; the form without one computes them afresh.
CPlanetSky PlanetSkyAt(int body, double julianDayUt, CSkyCache& cache);
CPlanetSky PlanetSkyAt(int body, double julianDayUt);
