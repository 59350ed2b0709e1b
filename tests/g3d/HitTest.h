#pragma once

#include "g3d/resources/G3DResource.h"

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
