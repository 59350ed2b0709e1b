#include "g3d/resources/G3DResourceFont.h"

#include "g3d/G3DGlobals.h"

void CG3DResourceFont::CalcPositions(const CG3DPos&)
{
    if (gG3DGlobals != nullptr)
        screenHeight = gG3DGlobals->screenHeight;
}
