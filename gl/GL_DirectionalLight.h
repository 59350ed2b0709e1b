#pragma once

#include "gl/GL_Vector.h"

// The colour that fixed-function lighting gives a vertex when the only light is
// directional and no specular light is reflected: the material's emission, the
// scene's and the light's ambient light on its ambient colour, and the light's
// diffuse light on its diffuse colour as far as the normal faces the light. The
// normal goes into eye space by the inverse transpose of the modelview and is
// normalised (GL_NORMALIZE). Each channel is clamped to [0, 1]; alpha is the
// material's diffuse alpha. Pure: the caller reads the GL state.
class CGL_DirectionalLight
{
public:
    // modelview: column-major 4 x 4, as GL returns it; position: the light's, in eye
    // coordinates (w = 0), as GL returns it; colours RGBA. False, with nothing set,
    // when the modelview cannot be inverted or the light has no direction.
    bool Set(const float modelview[16], const float position[4], const float lightAmbient[4],
             const float lightDiffuse[4], const float sceneAmbient[4], const float emission[4], const float ambient[4],
             const float diffuse[4]);

    // The lit colour of a vertex with this normal (object space).
    void Colour(const CGL_Vector& normal, float rgba[4]) const;

private:
    double normalMatrix[3][3] = {}; // eye normal = normalMatrix * object normal, before normalising
    double towardsLight[3] = {};    // unit vector, eye space
    double base[3] = {};            // emission and ambient terms
    double diffuseProduct[3] = {};  // light diffuse times material diffuse
    float alpha = 1.0f;
};
