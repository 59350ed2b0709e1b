#include "gl/GL_SceneLighting.h"

#include <GL/gl.h>

#include "gl/GL_DirectionalLight.h"
#include "gl/GL_MatObject.h"

#include <algorithm>

namespace {

void Keep(float* to, const float rgba[4])
{
    std::copy(rgba, rgba + 4, to);
}

} // namespace

void CGL_SceneLighting::SetLight(const float lightPosition[4], const float ambientLight[4], const float diffuseLight[4],
                                 const float ambientOfScene[4])
{
    static const float kNoSpecular[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kNoSpecular);
    // GL transforms this position by the modelview current at the call, while Keep stores it as
    // given; the two agree only under the identity.
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuseLight);
    // As GL_LIGHT0's defaults have it; no material reflects it.
    glLightfv(GL_LIGHT0, GL_SPECULAR, diffuseLight);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambientLight);
    glEnable(GL_NORMALIZE);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientOfScene);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    Keep(position, lightPosition);
    Keep(lightAmbient, ambientLight);
    Keep(lightDiffuse, diffuseLight);
    Keep(sceneAmbient, ambientOfScene);
    lightSet = true;
}

void CGL_SceneLighting::PlaceLight(const CGL_MatObject& modelview, const float scenePosition[4])
{
    glLightfv(GL_LIGHT0, GL_POSITION, scenePosition);
    const float* m = modelview.m; // column-major
    for (int row = 0; row < 4; ++row)
        position[row] = m[row] * scenePosition[0] + m[4 + row] * scenePosition[1] + m[8 + row] * scenePosition[2] +
                        m[12 + row] * scenePosition[3];
}

void CGL_SceneLighting::SetFrontDiffuse(const float rgba[4])
{
    glMaterialfv(GL_FRONT, GL_DIFFUSE, rgba);
    // The ambient colour keeps its earlier value here, unlike in SetFrontAmbientAndDiffuse.
    Keep(diffuse, rgba);
}

void CGL_SceneLighting::SetFrontAmbientAndDiffuse(const float rgba[4])
{
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, rgba);
    Keep(ambient, rgba);
    Keep(diffuse, rgba);
}

void CGL_SceneLighting::SetFrontAmbient(const float rgba[4])
{
    glMaterialfv(GL_FRONT, GL_AMBIENT, rgba);
    Keep(ambient, rgba);
}

void CGL_SceneLighting::SetFrontEmission(const float rgba[4])
{
    glMaterialfv(GL_FRONT, GL_EMISSION, rgba);
    Keep(emission, rgba);
}

bool CGL_SceneLighting::LightFor(const CGL_MatObject& modelview, CGL_DirectionalLight& light) const
{
    // Without a light, Set is not called and light stays as it was. No setter changes emission, so
    // it remains black.
    return lightSet &&
           light.Set(modelview.m, position, lightAmbient, lightDiffuse, sceneAmbient, emission, ambient, diffuse);
}
