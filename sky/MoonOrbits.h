#pragma once

// The moons of the outer planets from published mean orbital elements, with Kepler's
// equation solved where the eccentricity matters. Pure: no GL.

// A position in km, planetocentric, in the equatorial frame of J2000.0 (ICRS axes).
struct CMoonPosition
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The moons known here, by their German name in the body tables: Io, Europa, Ganymed,
// Kallisto; Titan, Rhea, Dione, Tethys, Iapetus; Oberon, Titania, Umbriel, Ariel,
// Miranda; Triton, Nereid. Geometric position at a Julian Day in TT (no light time).
// False, position untouched, for any other name.
bool MoonPositionAt(const char* germanName, double julianDayTt, CMoonPosition& position);

// Sidereal period in days of a moon known to MoonPositionAt; 0 for any other name.
double MoonPeriodDays(const char* germanName);
