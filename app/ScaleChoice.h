#pragma once

#include "g3d/resources/InterfaceScale.h"

// Which interface scale a window gets (InterfaceScale.h).
//
// A window allows the scales that leave it at least 960 x 540 logical pixels, and
// always 1. Until the user picks one, the scale follows the window's height: 1 below
// 1080 lines (desk monitors keep the look of a 1024 x 768 window), above that the
// step nearest to height / 768, within what the window allows.
class CScaleChoice
{
public:
    bool picked = false;          // false while the choice is automatic
    bool automaticPicked = false; // the user asked for the automatic scale (kept as SCAL auto)
    CInterfaceScale chosen;       // the user's pick, when picked

    // The largest scale that a window of width x height pixels allows.
    static CInterfaceScale Largest(int width, int height);
    // The scale the window's height asks for.
    static CInterfaceScale Automatic(int width, int height);

    // The scale in force: the user's pick as far as the window allows it, else the
    // automatic one.
    CInterfaceScale Current(int width, int height) const;
    // One step up (direction > 0) or down from the scale in force, within what the
    // window allows; becomes the user's pick. False when there is no further step.
    bool Step(int direction, int width, int height);
};
