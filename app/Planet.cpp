#include "app/Planet.h"

#include <GL/glu.h>

namespace {

const int kOrbitSegments = 64;
const double kHiddenDepth = 2.0;

} // namespace

double LabelDepth(double winZ, float depthAtPixel)
{
    return winZ - 0.0001 > depthAtPixel ? kHiddenDepth : winZ;
}

void CMond::SetOrbit(float orbitRadius)
{
    orbit.centre = CGL_Vector(0.0f, 0.0f, 0.0f);
    orbit.segments = kOrbitSegments;
    orbit.radius = orbitRadius;
    orbit.CreateList();
}

void CMond::SaveMatrices()
{
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
}

void CMond::ProjectCentre(const CGL_Vector& point)
{
    gluProject(point.x, point.y, point.z, modelView, projection, viewport, &winX, &winY, &winZ);
    float depth = 1.0f;
    glReadPixels(static_cast<int>(winX), static_cast<int>(winY), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    winZ = LabelDepth(winZ, depth);
}

// Runs before DrawSatellites in the same pass: it projects with the matrices of the
// previous pass, while the depth buffer holds only the central body.
void CPlanet::ProjectSatellites()
{
    for (CMond& moon : satellites)
        moon.ProjectCentre(CGL_Vector(0.0f, 0.0f, 0.0f));
}

// Each satellite is drawn with the angles it had, then they advance; the angles are
// never wrapped.
void CPlanet::DrawSatellites(bool rotate, bool orbits)
{
    for (std::size_t i = 0; i < satellites.size(); ++i)
    {
        CMond& moon = satellites[i];
        glDisable(GL_LIGHTING);
        glColor3fv(gSatelliteColours[i % 11]);
        glPushMatrix();
        if (orbits)
            moon.orbit.Draw();
        glRotatef(moon.orbitAngle, 0.0f, 1.0f, 0.0f);
        if (rotate)
            moon.orbitAngle += moon.info->orbitStep;
        glColor3f(1.0f, 1.0f, 1.0f);
        glEnable(GL_LIGHTING);
        glTranslatef(moon.info->orbitRadius, 0.0f, 0.0f);
        glRotatef(moon.spinAngle, 0.0f, 1.0f, 0.0f);
        if (rotate)
            moon.spinAngle += moon.info->spinStep;
        moon.SaveMatrices();
        moon.DrawPatches();
        glPopMatrix();
    }
}
