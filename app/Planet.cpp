#include "app/Planet.h"

#include "gl/GL_SceneLighting.h"

#include <GL/glu.h>
#include <algorithm>
#include <cmath>

namespace {

const int kOrbitSegments = 64;
const double kHiddenDepth = 2.0;

// The enlarged sphere of a body too small to see, in its mean colour: the day half at full
// colour, the night half at kMarkerNightLight of it in either kind of time. The night's light
// is an emission alone, so the ambient material is cleared for the pass; every colour of the
// material is given back.
void DrawMarker(CMond& moon, CGL_SceneLighting& lighting)
{
    static const float kNoAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float body[4];
    float ambient[4];
    float emission[4];
    std::copy_n(lighting.FrontDiffuse(), 4, body);
    std::copy_n(lighting.FrontAmbient(), 4, ambient);
    std::copy_n(lighting.FrontEmission(), 4, emission);
    float raised[4] = {0.0f, 0.0f, 0.0f, body[3]};
    float night[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (int c = 0; c < 3; ++c)
    {
        raised[c] = body[c] * kLeastBodyLightGain;
        night[c] = std::min(raised[c], 1.0f) * kMarkerNightLight;
    }
    lighting.SetFrontDiffuse(raised);
    lighting.SetFrontAmbient(kNoAmbient);
    lighting.SetFrontEmission(night);
    moon.DrawPatchesWith(moon.meanTextureName);
    lighting.SetFrontEmission(emission);
    lighting.SetFrontAmbient(ambient);
    lighting.SetFrontDiffuse(body);
}

} // namespace

double LabelDepth(double winZ, float depthAtPixel)
{
    return winZ - 0.0001 > depthAtPixel ? kHiddenDepth : winZ;
}

float MarkerEnlargement(float shownPixels)
{
    return shownPixels > 0.0f && shownPixels < kLeastBodyPixels ? kLeastBodyPixels / shownPixels : 1.0f;
}

float ShownDiameter(float radius, const double modelView[16], const double projection[16], int viewportHeight,
                    float pixelsPerLogical)
{
    const double depth = -modelView[14]; // the centre's distance in front of the eye
    if (depth <= 0.0 || pixelsPerLogical <= 0.0f)
        return 0.0f;
    const double scale =
        std::sqrt(modelView[0] * modelView[0] + modelView[1] * modelView[1] + modelView[2] * modelView[2]);
    const double pixels = 2.0 * radius * scale * projection[5] * 0.5 * viewportHeight / depth;
    return static_cast<float>(pixels / pixelsPerLogical);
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
    saved = CurrentProjection();
}

void CMond::ProjectCentre(const CGL_Vector& point)
{
    gluProject(point.x, point.y, point.z, saved.modelView, saved.projection, saved.viewport, &winX, &winY, &winZ);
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

namespace {

const double kDegrees = 57.29577951308232;

// The orbit line of a placed satellite; the matrix is the caller's to restore.
void DrawPlacedOrbit(CMond& moon)
{
    if (moon.path.empty())
    {
        // The circle lies in XZ: turn its normal y onto the orbit's normal.
        const CGL_Vector& n = moon.orbitNormal;
        const float tilt = static_cast<float>(std::acos(std::max(-1.0f, std::min(1.0f, n.y))) * kDegrees);
        if (std::fabs(n.x) + std::fabs(n.z) > 1e-6f)
            glRotatef(tilt, n.z, 0.0f, -n.x); // about the axis y x n
        else if (n.y < 0.0f)
            glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
        moon.orbit.Draw();
        return;
    }
    glRotatef(moon.pathTurn, 0.0f, 1.0f, 0.0f);
    glBegin(GL_LINE_LOOP);
    for (const CGL_Vector& p : moon.path)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
}

} // namespace

// Each satellite is drawn with the angles it had, then they advance; the angles are
// never wrapped. A placed satellite stands at its position and turns by spinAngle alone.
void CPlanet::DrawSatellites(bool rotate, bool orbits, float pixelsPerLogical, CGL_SceneLighting& lighting,
                             float bodyScale)
{
    for (std::size_t i = 0; i < satellites.size(); ++i)
    {
        CMond& moon = satellites[i];
        glDisable(GL_LIGHTING);
        glColor3fv(gSatelliteColours[i % 11]);
        glPushMatrix();
        if (orbits && moon.placed)
        {
            glPushMatrix();
            DrawPlacedOrbit(moon);
            glPopMatrix();
        }
        else if (orbits)
        {
            moon.orbit.Draw();
        }
        if (moon.placed)
        {
            glTranslatef(moon.position.x, moon.position.y, moon.position.z);
        }
        else
        {
            glRotatef(moon.orbitAngle, 0.0f, 1.0f, 0.0f);
            if (rotate)
                moon.orbitAngle += moon.info->orbitStep;
            glTranslatef(moon.info->orbitRadius, 0.0f, 0.0f);
        }
        glColor3f(1.0f, 1.0f, 1.0f);
        glEnable(GL_LIGHTING);
        glRotatef(moon.spinAngle, 0.0f, 1.0f, 0.0f);
        if (rotate && !moon.placed)
            moon.spinAngle += moon.info->spinStep;
        moon.SaveMatrices();
        const float shown = ShownDiameter(bodyScale * moon.radiusXZ, moon.saved.modelView, moon.saved.projection,
                                          moon.saved.viewport[3], pixelsPerLogical);
        const float enlarge = MarkerEnlargement(shown);
        if (bodyScale != 1.0f)
            glScalef(bodyScale, bodyScale, bodyScale);
        if (enlarge > 1.0f && moon.meanTextureName != 0)
        {
            glScalef(enlarge, enlarge, enlarge);
            DrawMarker(moon, lighting);
        }
        else
        {
            moon.DrawPatches();
        }
        glPopMatrix();
    }
}
