#pragma once

#include "g3d/resources/G3DResource.h"

// Placing interface resources in a test: a placement record, and the hit test of a
// resource at it.

// A placement at GUI position (x, y) with the given scale factors.
inline CG3DPos At(float x, float y, float scaleX = 1.0f, float scaleY = 1.0f)
{
    CG3DPos p;
    p.x = x;
    p.y = y;
    p.scaleX = scaleX;
    p.scaleY = scaleY;
    return p;
}

// Whether the hit test of object placed at pos, at (x, y), ends with the object
// itself: interactive resources throw to end the test instead of returning true.
inline bool Hits(CG3DResource& object, const CG3DPos& pos, int x, int y)
{
    try
    {
        object.IsInside(pos, x, y);
    }
    catch (const CInsideObject& inside)
    {
        return inside.object == &object;
    }
    return false;
}
