#pragma once

#include "g3d/resources/G3DResource.h"

// A single line segment drawn inside the resource that links it (link name
// "_LN_<n>"). The end points are relative to that placement; the start point is
// not scaled, the end point is.
class CG3DResourceLine : public CG3DResource
{
public:
    float from[2] = {0.0f, 0.0f}; // x1, y1
    float to[2] = {0.0f, 0.0f};   // x2, y2
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};

    CG3DResourceLine() : CG3DResource(ERES_LINE) {}

    void Draw(CG3DPos& pos) override;
    bool DrawsChildren() const override { return false; } // Draw draws itself only
    // |x1 - x2| by |y1 - y2|, each difference truncated to int first.
    int UnscaledWidth() const override;
    int UnscaledHeight() const override;
};
