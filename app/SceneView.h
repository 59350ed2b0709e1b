#pragma once

#include "gl/GL_MatObject.h"

class CGL_Camera;

// How the scene is seen, a plain value: turned by angleX about x, then by angleY about y,
// rolled by angleZ about the line of sight (set only by the view from the Earth), scaled by
// zoom; the central planet turns by planetSpin. Degrees throughout.
struct CSceneView
{
    float angleX = 0.0f;
    float angleY = 0.0f;
    float angleZ = 0.0f;
    float zoom = 0.0f; // 0.7 once a body object exists
    float planetSpin = 0.0f;

    // Adds degrees to the tilt about x (clamped to +-85) and to the turn about y.
    void Turn(float tilt, float turn);
    // A left drag by (dx, dy) window pixels (from the last position to the new one); at
    // large zoom the same distance turns the view less.
    void Drag(int dx, int dy);
    // A right drag: upwards (dy > 0) enlarges.
    void ZoomDrag(int dy);
    // One wheel step or key press: out makes the scene smaller, by 0.01, or below
    // kFineZoom by about 5 % of the zoom, so that the far zooms of the Sun view are reached
    // in steps that look alike.
    void ZoomStep(bool out);
    // Model time's turn of the central planet in one pass.
    void AdvanceSpin();
    // The modelview under which the scene is drawn: the camera's, the roll, the turn and
    // the zoom; the same products as the GL calls form.
    CGL_MatObject Modelview(const CGL_Camera& camera) const;

    static constexpr float kFineZoom = 0.2f;
    static constexpr float kLeastZoom = 0.002f;
    static constexpr float kMostZoom = 3.0f;

private:
    void ClampZoom();
};

// Where the interface leaves the scene free, in window pixels, GUI orientation (y downwards):
// the band between the bottom of the bars at the top and the top of those at the bottom.
struct CFreeBand
{
    float top = 0.0f;
    float bottom = 0.0f;
};

// The zoom at which a circle of orbitRadius scene units in the plane facing the camera,
// centred in a window of width x height pixels, spans 85 % of the window's shorter side
// between the bars (kept inside the band on both sides of the centre, and inside the
// width), seen from cameraDistance through a perspective of fovyDegrees.
float ZoomToFit(float orbitRadius, float cameraDistance, float fovyDegrees, int width, int height,
                const CFreeBand& band);
