#pragma once

// Angles as the scene turns bodies: degrees, counted as glRotate turns about y.

// A point or direction in the scene's axes: y up (ecliptic north in the Sun view, the
// planet's pole in a planet view).
struct CScenePoint
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// An angle in degrees brought into 0 <= angle < 360.
double Wrap360(double degrees);

// The angle of p about y from x, counted as glRotate turns (atan2(-z, x)), in degrees,
// -180 < angle <= 180.
double TurnAngle(const CScenePoint& p);

// Degrees a body moves in `days` on a cycle of periodDays (signed); 0 for no cycle.
double DegreesIn(double days, double periodDays);

// v turned by degrees about the unit axis n (Rodrigues), counter-clockwise seen from n's tip.
CScenePoint TurnedAbout(const CScenePoint& v, const CScenePoint& n, double degrees);
