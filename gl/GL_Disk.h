#pragma once

#include "gl/GL_Object.h"
#include "gl/GL_Vector.h"

// A flat textured disk in the plane z = centre.z, drawn as one triangle fan:
// Saturn's and Uranus's rings and the Sun's halo. Its texture is sampled along
// its top row only, from s = 1 at the centre to s = 0 at the rim. The list
// binds the texture that the record names when it is compiled, so a reloaded
// texture needs a new list.
class CGL_Disk : public CGL_Object
{
public:
    CGL_Vector centre; // scene units
    int segments = 0;  // set by the owner before CreateList
    float radius = 0.0f;

    void Render() override;
};
