#pragma once

#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResource.h"

// The interface's globals for a screen of width x height, registered as the
// interface's globals while this object lives. A fixture holds one as a member,
// so every test starts from the defaults and leaves no pointer behind.
struct CScreenGlobals : CG3DGlobals
{
    CScreenGlobals(int width, int height)
    {
        screenWidth = width;
        screenHeight = height;
        gG3DGlobals = this;
    }
    ~CScreenGlobals() { gG3DGlobals = nullptr; }
    CScreenGlobals(const CScreenGlobals&) = delete;
    CScreenGlobals& operator=(const CScreenGlobals&) = delete;
};
