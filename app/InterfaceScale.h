#pragma once

// How much larger than its layout the interface is drawn: in steps of one half from
// 1 to 3, kept as a count of halves (2 to 6) so that steps compare exactly.
//
// A window allows the scales that leave it at least 960 x 540 logical pixels, and
// always 1. Until the user picks one, the scale follows the window's height: 1 below
// 1080 lines (desk monitors keep the look of a 1024 x 768 window), above that the
// step nearest to height / 768, within what the window allows.
class CInterfaceScale
{
public:
    static constexpr int kLeast = 2; // scale 1, in halves
    static constexpr int kMost = 6;  // scale 3

    int chosen = 0; // the user's pick in halves, 0 while the choice is automatic

    // The largest scale, in halves, that a window of width x height pixels allows.
    static int Largest(int width, int height);
    // The scale the window's height asks for, in halves.
    static int Automatic(int width, int height);

    // The scale in force: the user's pick as far as the window allows it, else the
    // automatic one.
    int Current(int width, int height) const;
    // One step up (direction > 0) or down from the scale in force, within what the
    // window allows; becomes the user's pick. False when there is no further step.
    bool Step(int direction, int width, int height);
};
