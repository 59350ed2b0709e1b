#pragma once

#include <vector>

class CGL_EllipsoidPatched;

// Patch display lists of ellipsoid shapes, built once per shape and kept to the end
// of the process: a body switch then only loads textures, and bodies that share a
// shape share its lists. A shape is everything the lists depend on: slices,
// stacks, patch grid, radii and whether the patches are tiled (animated).
// Bodies attached here do not own their lists: detach (displayList = 0) before
// Release.
class CGL_ShapeCache
{
public:
    // Gives body the lists of its shape, as Create would build them; the first
    // body of a shape builds them.
    void Attach(CGL_EllipsoidPatched& body);

private:
    struct CEntry
    {
        int slices;
        int stacks;
        int xPatches;
        int yPatches;
        float radiusXZ;
        float radiusY;
        bool tiled;
        unsigned int lists;
        float halfPatchAngle;
        float longitudeSpan;
        float latitudeSpan;
    };
    std::vector<CEntry> entries;
};
