#pragma once

#include <vector>

#include "gl/GL_Object.h"
#include "gl/GL_RimMesh.h"
#include "gl/GL_Vector.h"

// A flat textured disk in the plane z = centre.z: Saturn's and Uranus's rings and
// the Sun's halo. Its texture is sampled along its top row only, from s = 1 at the
// centre to s = 0 at the rim. The list binds the texture that the record names
// when it is compiled, so a reloaded texture needs a new list.
//
// The list holds the whole disk as one triangle fan. Drawn unlit (the halo), the
// same pixels come from rasterising only the annulus where the texture's alpha is
// above zero: the halo's clear centre would otherwise cost as much as its visible
// part; where the texture is clear the depth buffer is then left as it was (the
// halo is drawn without depth test). Lit disks (the rings) replay the list: their colour is interpolated from
// the fan's hub, which the strip has no vertex for.
class CGL_Disk : public CGL_Object
{
public:
    CGL_Vector centre; // scene units
    int segments = 0;  // set by the owner before CreateList
    float radius = 0.0f;

    void Render() override;
    // Binds the list's texture and draws the covered annulus when lighting is off;
    // otherwise, or without a texture, calls the list. Leaves the same current
    // texture coordinate and normal as the list.
    void Draw() override;

private:
    void MeasureCoverage();
    void DrawStrip();

    unsigned int listTexture = 0;     // texture named when the list was compiled
    unsigned int measuredTexture = 0; // texture whose coverage the strip was built for
    bool covered = false;             // some texel of the top row has alpha above zero
    bool whole = true;                // the coverage spans the whole disk: the list is as cheap
    std::vector<float> positions;     // the strip's, 3 floats per vertex
    std::vector<float> texCoords;     // 2 floats per vertex
    CGL_MeshVertex lastRim;           // the fan's last vertex, whose attributes stay current
};
