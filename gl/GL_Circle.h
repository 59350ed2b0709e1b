#pragma once

#include "gl/GL_Object.h"
#include "gl/GL_Vector.h"

// An untextured line circle of segments + 1 points (the last one closing it),
// laid from its own XY plane into the scene's XZ plane: a moon's orbit line. It
// sets no colour, normal or texture: it takes the caller's state.
class CGL_Circle : public CGL_Object
{
public:
    CGL_Vector centre; // in the circle's own XY plane, scene units
    int segments = 0;  // set by the owner before CreateList
    float radius = 0.0f;

    void Render() override;
};
