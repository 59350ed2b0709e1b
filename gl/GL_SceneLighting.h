#pragma once

class CGL_DirectionalLight;
class CGL_MatObject;

// The scene's lighting as the window sets it: GL_LIGHT0 alone, directional, its
// position given in eye coordinates, no specular reflection, lighting one-sided,
// normals normalised, no colour material; and the front material's colours. Each
// setter makes the GL call and keeps the values, so that code which lights vertices
// on the CPU (the lit ring) takes the light from here instead of asking GL for
// state the scene set itself. The material starts at GL's defaults, which a new
// context has: keep one record per context and set material only through it.
class CGL_SceneLighting
{
public:
    // Sets and enables the light and the lighting model. The modelview must be the
    // identity, so that position is taken as eye coordinates; position[3] is 0.
    void SetLight(const float position[4], const float ambient[4], const float diffuse[4], const float sceneAmbient[4]);
    // Moves the light to scenePosition (w 0: a direction, w 1: a point), given in the
    // coordinates that modelview maps to the eye; GL's current modelview must be modelview.
    // The light then turns with whatever that modelview turns.
    void PlaceLight(const CGL_MatObject& modelview, const float scenePosition[4]);
    void SetFrontDiffuse(const float rgba[4]);
    void SetFrontAmbientAndDiffuse(const float rgba[4]);
    void SetFrontAmbient(const float rgba[4]);
    void SetFrontEmission(const float rgba[4]);
    // The front material's colours as last set.
    const float* FrontDiffuse() const { return diffuse; }
    const float* FrontAmbient() const { return ambient; }
    const float* FrontEmission() const { return emission; }

    // The light for vertices drawn under modelview (column-major, as GL keeps it).
    // False when no light has been set or the modelview cannot be inverted.
    bool LightFor(const CGL_MatObject& modelview, CGL_DirectionalLight& light) const;

private:
    bool lightSet = false;
    float position[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    float lightAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float lightDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float sceneAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    float emission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
};
