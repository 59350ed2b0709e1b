#include "app/SceneView.h"

#include "gl/GL_Camera.h"

namespace {

const float kMaxTilt = 85.0f; // degrees either way about x
const float kMaxZoom = 3.0f;
const float kMinZoom = 0.01f;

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
    zoom += out ? -0.01f : 0.01f;
    ClampZoom();
}

void CSceneView::ClampZoom()
{
    if (zoom > kMaxZoom)
        zoom = kMaxZoom;
    else if (static_cast<double>(zoom) < 0.01)
        zoom = kMinZoom;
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
