#pragma once

#include "sky/SkyAngles.h"
#include "sky/SkyBodies.h"

#include <vector>

// The slow quantities of the sky, kept for the caller between calls. Each is computed at a
// whole key (a whole TT day, or a whole multiple of a resampling period) and depends on
// that key alone, so a result is the same, bit for bit, whatever was asked before: a cold
// and a warm cache give equal sums. One cache per thread.
class CSkyCache
{
public:
    // The key of a moment in TT: its whole day, counted from Julian Day 0.
    static double DayKey(double julianDayTt);

    // The celestial-to-intermediate matrix (IAU 2006/2000A) and the ecliptic-of-date matrix
    // (ICRS to ecliptic and mean equinox of date), at the TT day key of julianDayTt.
    void CelestialToIntermediate(double julianDayTt, double m[3][3]);
    void EclipticOfDate(double julianDayTt, double m[3][3]);

    // A moon's orbit normal (ICRS axes, not unit) kept under a day key, or nullptr.
    const double* Normal(int body, int moon, double dayKey) const;
    void KeepNormal(int body, int moon, double dayKey, const double normal[3]);

    // A moon's sampled orbit: points in km in the planet frame of the key's moment, and the
    // turn angle of ecliptic north in that frame then.
    struct CEllipse
    {
        double key = 0.0;
        double north = 0.0;
        double meanDistance = 0.0; // half of the nearest and farthest points' distances
        std::vector<CScenePoint> points;
    };
    const CEllipse* Ellipse(int body, int moon, double key) const;
    void KeepEllipse(int body, int moon, const CEllipse& ellipse);

private:
    struct CKeptMatrix
    {
        bool valid = false;
        double key = 0.0;
        double m[3][3] = {};
    };
    struct CKeptNormal
    {
        bool valid = false;
        double key = 0.0;
        double normal[3] = {};
    };
    CKeptMatrix intermediate;
    CKeptMatrix ecliptic;
    CKeptNormal normals[kSkyPlanets][kSkyMostMoons];
    bool ellipseValid[kSkyPlanets][kSkyMostMoons] = {};
    CEllipse ellipses[kSkyPlanets][kSkyMostMoons];
};
