#include "app/SceneView.h"

#include "gl/GL_Camera.h"

#include <algorithm>
#include <cmath>

namespace {

const float kMaxTilt = 85.0f; // degrees either way about x
const float kFineStep = 1.05f;
const float kSpanOfSide = 0.85f;
const float kInsideBand = 0.98f; // a margin so that the orbit line never touches a bar

} // namespace

void CSceneView::Turn(float tilt, float turn)
{
    angleX += tilt;
    angleY += turn;
    if (angleX > kMaxTilt)
        angleX = kMaxTilt;
    else if (angleX < -kMaxTilt)
        angleX = -kMaxTilt;
}

void CSceneView::Drag(int dx, int dy)
{
    const float d = zoom >= 1.0f ? 3.0f * zoom * zoom : 3.0f;
    Turn(dy / d, -dx / d);
}

void CSceneView::ZoomDrag(int dy)
{
    zoom += dy / 100.0f;
    ClampZoom();
}

void CSceneView::ZoomStep(bool out)
{
    if (zoom < kFineZoom)
        zoom = out ? zoom / kFineStep : zoom * kFineStep;
    else
        zoom += out ? -0.01f : 0.01f;
    ClampZoom();
}

void CSceneView::ClampZoom()
{
    if (zoom > kMostZoom)
        zoom = kMostZoom;
    else if (!(zoom >= kLeastZoom))
        zoom = kLeastZoom;
}

float ZoomToFit(float orbitRadius, float cameraDistance, float fovyDegrees, int width, int height,
                const CFreeBand& band)
{
    const float centre = 0.5f * static_cast<float>(height);
    const float bandHeight = std::max(0.0f, band.bottom - band.top);
    const float span = kSpanOfSide * std::min(static_cast<float>(width), bandHeight);
    const float room = kInsideBand * std::min({centre - band.top, band.bottom - centre, 0.5f * width});
    const float radius = std::max(0.0f, std::min(0.5f * span, room)); // window pixels
    // A point at r scene units lies r * zoom * f * (height / 2) / distance pixels from the centre.
    const float f = 1.0f / static_cast<float>(std::tan(0.5 * fovyDegrees * 3.14159265358979323846 / 180.0));
    const float perUnit = f * centre / std::fabs(cameraDistance);
    if (orbitRadius <= 0.0f || perUnit <= 0.0f || radius <= 0.0f)
        return CSceneView::kLeastZoom;
    return std::max(CSceneView::kLeastZoom, std::min(CSceneView::kMostZoom, radius / (orbitRadius * perUnit)));
}

void CSceneView::AdvanceSpin()
{
    planetSpin += 0.1f;
    if (planetSpin > 360.0f)
        planetSpin -= 360.0f;
}

CGL_MatObject CSceneView::Modelview(const CGL_Camera& camera) const
{
    CGL_MatObject m;
    camera.ViewMatrix(m);
    m.RotateZ(angleZ);
    m.RotateX(angleX);
    m.RotateY(angleY);
    m.Scale(zoom);
    return m;
}
