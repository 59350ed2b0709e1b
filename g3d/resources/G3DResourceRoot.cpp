/*
 * Sizes the root to the window and starts the layout pass from there.
 */
#include "g3d/resources/G3DResourceRoot.h"

#include "g3d/G3DGlobals.h"

CG3DResourceRoot::CG3DResourceRoot() : CG3DResource(ERES_ROOT)
{
    FitScreen();
}

void CG3DResourceRoot::FitScreen()
{
    rect = CG3DRect{};
    if (gG3DGlobals)
    {
        rect.x2 = gG3DGlobals->screenWidth;
        rect.y2 = gG3DGlobals->screenHeight;
    }
    // Resets the placement to its defaults; rect must already be filled, because the sizes below
    // are read from it.
    pos = CG3DPos{};
    pos.width = static_cast<float>(UnscaledWidth());
    pos.height = static_cast<float>(UnscaledHeight());
}

void CG3DResourceRoot::Layout()
{
    FitScreen();
    CalcPositions(pos);
}
