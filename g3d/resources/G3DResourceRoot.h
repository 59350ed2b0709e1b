#pragma once

#include "g3d/resources/G3DResource.h"

// The start of every tree pass; spans the window.
class CG3DResourceRoot : public CG3DResource
{
public:
    CG3DPos pos;   // x 0, y 0, scale 1, 1, size = the window's
    CG3DRect rect; // 0, 0, screenWidth, screenHeight

    // Takes the window size from the registered globals.
    CG3DResourceRoot();

    // Takes the current window size into `rect` and `pos`.
    void FitScreen();
    // FitScreen, then the layout pass from `pos`.
    void Layout();

    int UnscaledWidth() const override { return rect.Width(); }
    int UnscaledHeight() const override { return rect.Height(); }
};
