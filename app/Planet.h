#pragma once

#include "app/BodyInfo.h"
#include "gl/GL_Circle.h"
#include "gl/GL_CurrentMatrix.h"
#include "gl/GL_EllipsoidPatched.h"

#include <vector>

class CGL_SceneLighting;

// A satellite: a moon in a planet view, or a planet in the Sun view.
// Copies share the GL texture and list names of the original; destroying a copy
// releases nothing.
class CMond : public CGL_EllipsoidPatched
{
public:
    const CBodyInfo* info = nullptr;
    float orbitAngle = 0.0f; // degrees about y, carries the satellite round the centre
    float spinAngle = 0.0f;  // degrees, its own turn about its y axis
    // Window position of its centre from the last projection; winZ 2.0 means hidden.
    double winX = 0.0;
    double winY = 0.0;
    double winZ = 2.0;
    CGL_ProjectionState saved; // while the satellite was last drawn, for the label projection
    CGL_Circle orbit;
    // Date time: where the satellite stands, in scene units before zoom; with `placed`
    // false it circles by its angles. Its orbit line is the circle laid into the plane
    // normal to orbitNormal, or, where path holds points, the closed line through them,
    // since turned by pathTurn degrees about y.
    bool placed = false;
    CGL_Vector position;
    CGL_Vector orbitNormal{0.0f, 1.0f, 0.0f};
    std::vector<CGL_Vector> path;
    float pathTurn = 0.0f;

    // Orbit line: centre (0, 0, 0), 64 segments, the given radius; compiled at once.
    void SetOrbit(float orbitRadius);
    void SaveMatrices();
    // Projects point with the saved matrices; hidden when the depth buffer holds
    // something nearer at that pixel.
    void ProjectCentre(const CGL_Vector& point);
    // True when a label is drawn for this satellite.
    bool LabelVisible() const { return winZ < 1.0; }
};

// The central body of a view with its satellites in table order. The Sun object
// also owns the 32 names of its animation frames.
class CPlanet : public CGL_EllipsoidPatched
{
public:
    std::vector<CMond> satellites;
    unsigned int* noiseTextures = nullptr; // new[] array of 32 names, or null

    void ProjectSatellites();
    // Draws the satellites, each where it stands: at its position when placed, else by its
    // angles, which then advance by one step each when rotate is set. pixelsPerLogical: the
    // window pixels of one logical pixel, for the smallest size a satellite is drawn at;
    // lighting: the window's record, through which the markers' material is set; bodyScale:
    // the satellites' size against their tables' (below 1 for the Sun view to scale).
    void DrawSatellites(bool rotate, bool orbits, float pixelsPerLogical, CGL_SceneLighting& lighting,
                        float bodyScale = 1.0f);
};

// A body drawn smaller than this many logical pixels across is drawn this large instead, a
// marker in its map's mean colour, so that it reads from the back of a classroom.
const float kLeastBodyPixels = 8.0f;
// A marker's pixel centres lie near the middle of the sphere, where a body seen from the side
// of its terminator gets little light: its diffuse material is this many times the body's, so
// that the day half shows in its full colour (the result is clamped).
const float kLeastBodyLightGain = 4.0f;
// The light of a marker's night half, as a share of its day half's colour: a black half on the
// black sky would read as nothing, a bright one as a body without a night.
const float kMarkerNightLight = 0.25f;

// The factor by which a body shown shownPixels logical pixels across is drawn, so that it
// shows at least kLeastBodyPixels across; 1 for one that large or larger, and for a body not
// shown at all (shownPixels <= 0).
float MarkerEnlargement(float shownPixels);

// How many logical pixels across a sphere of radius (scene units) appears under
// modelView and projection (column-major, a perspective projection) in a viewport of
// viewportHeight window pixels; 0 when its centre lies behind the eye.
float ShownDiameter(float radius, const double modelView[16], const double projection[16], int viewportHeight,
                    float pixelsPerLogical);

// Hides a label when the depth found at its pixel lies nearer than its centre.
// Returns the new winZ.
double LabelDepth(double winZ, float depthAtPixel);
