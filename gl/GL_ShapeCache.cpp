/*
 * Looks up a body's shape among those already built and copies the stored lists and angles into
 * it; on a miss the body builds its own, which are then remembered.
 */
#include "gl/GL_ShapeCache.h"

#include "gl/GL_CurrentMatrix.h"
#include "gl/GL_EllipsoidPatched.h"

void CGL_ShapeCache::Attach(CGL_EllipsoidPatched& body)
{
    // Only whether there are animation textures counts, so bodies with 2 and 10 of them can share
    // lists.
    const bool tiled = body.animationTextures > 0;
    for (const CEntry& e : entries)
    {
        if (e.slices != body.slices || e.stacks != body.stacks || e.xPatches != body.xPatches ||
            e.yPatches != body.yPatches || e.radiusXZ != body.radiusXZ || e.radiusY != body.radiusY || e.tiled != tiled)
            continue;
        // What Create leaves besides the lists: the object matrix and the spans.
        IdentityFromGL(body);
        body.RotateY(e.halfPatchAngle);
        body.halfPatchAngle = e.halfPatchAngle;
        body.longitudeSpan = e.longitudeSpan;
        body.latitudeSpan = e.latitudeSpan;
        body.displayList = e.lists;
        return;
    }
    body.Create();
    // A body left without lists is not recorded, so the next Attach of that shape calls Create
    // again.
    if (body.displayList == 0)
        return;
    entries.push_back({body.slices, body.stacks, body.xPatches, body.yPatches, body.radiusXZ, body.radiusY, tiled,
                       body.displayList, body.halfPatchAngle, body.longitudeSpan, body.latitudeSpan});
}
