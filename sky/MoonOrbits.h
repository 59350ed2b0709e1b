#pragma once

// The moons of the outer planets from published mean orbital elements, with Kepler's
// equation solved where the eccentricity matters. Pure: no GL. Moons go by planet and
// index in the sky's order of each planet's moons (sky/SkyBodies.h).

// A position in km, planetocentric, in the equatorial frame of J2000.0 (ICRS axes).
struct CMoonPosition
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Geometric position of moon `moon` of planet body at a Julian Day in TT (no light time).
// False, position untouched, for a moon without elements here (the Earth's, any index
// beyond the planet's moons).
bool MoonPositionAt(int body, int moon, double julianDayTt, CMoonPosition& position);
// The mean motion of its mean longitude, and its orbit's eccentricity; 0 without elements.
double MeanMotionDegPerDay(int body, int moon);
double OrbitEccentricity(int body, int moon);

// The same by the moon's German name in the body tables (Io .. Nereid).
bool MoonPositionAt(const char* germanName, double julianDayTt, CMoonPosition& position);
// Sidereal period in days of a moon of the sky's table (MoonPeriodDays(body, moon)); 0 for
// any other name.
double MoonPeriodDays(const char* germanName);
