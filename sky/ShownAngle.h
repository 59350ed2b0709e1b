#pragma once

// An angle of date time as the scene draws it. The exact angle of the moment is shown
// whenever a frame moves it by at most 90 degrees; a faster body would seem to stand
// or run backwards (the wagon wheel), so it is shown turning once in 4 seconds in its
// own direction instead, and exact again from the first frame at which the rate allows.
class CShownAngle
{
public:
    static constexpr double kMostDegreesPerFrame = 90.0;
    static constexpr double kStandInDegreesPerSecond = 360.0 / 4.0;

    // exact: the angle at the frame's moment; degreesPerFrame: how far the exact angle
    // moves in this frame (signed); wallSeconds: the frame's length. Returns the angle
    // to draw.
    double Next(double exact, double degreesPerFrame, double wallSeconds);

private:
    bool standingIn = false;
    double shown = 0.0;
};
