#pragma once

#include "sky/ShownAngle.h"
#include "sky/SkyAngles.h"
#include "sky/SkyCache.h"

#include <vector>

// Where the bodies of a view stand at a moment of date time, how each is turned and where
// the light comes from, as plain data for the scene to draw. Pure: no GL.

struct CSkyViewSatellite
{
    double orbitRadius = 0.0;     // scene units of its drawn orbit (the app's body table)
    double mapLongitudeAtX = 0.0; // degrees, where the mesh puts the map's longitude 0
};

struct CSkyView
{
    int body = 8;                              // 0..7 the planet view of Merkur..Neptun, 8 the Sun view
    double centreMapLongitudeAtX = 0.0;        // of the central planet's mesh
    std::vector<CSkyViewSatellite> satellites; // in the sky's moon order (SkyBodies.h), or the 8 planets
};

constexpr int kSunView = kSkyPlanets;

struct CPlacedSatellite
{
    bool placed = false;              // false: the sky knows no position for it
    CScenePoint position;             // scene units before zoom
    CScenePoint orbitNormal{0, 1, 0}; // unit
    double spin = 0.0;                // degrees about its own y, as glRotate turns
    std::vector<CScenePoint> path;    // an eccentric orbit's line (Nereid), else empty: a circle normal to orbitNormal
    double pathTurn = 0.0;            // degrees about y by which path has turned since it was sampled
};

// The shown angles (the wagon-wheel rule) of a view, one per satellite: its place on its
// orbit and, in the Sun view, the planet's turn.
struct CShownAngles
{
    CShownAngle centre;
    std::vector<CShownAngle> orbits, turns;
};

struct CSkyPlacement
{
    float light[4] = {0, 0, 0, 1}; // w 1: a point (the Sun view: the Sun at the origin), w 0: direction towards the Sun
    double centreSpin = 0.0;       // degrees about y for the central planet of a planet view
    CScenePoint earth;             // planet view: unit direction towards the Earth (the Earth view: the Sun's)
    CScenePoint eclipticNorth;     // unit, scene axes
    std::vector<CPlacedSatellite> satellites;
    CShownAngles angles; // the shown angles after this frame, to pass in next frame
};

// moment: Julian Day UT; daysPerSecond: the clock's rate; wallSeconds: the frame's length.
// previous: the angles the last call returned (empty ones at a view's first frame).
CSkyPlacement PlaceView(const CSkyView& view, double moment, double daysPerSecond, double wallSeconds,
                        const CShownAngles& previous, CSkyCache& cache);
