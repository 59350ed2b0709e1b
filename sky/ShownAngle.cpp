#include "sky/ShownAngle.h"

#include <cmath>

double CShownAngle::Next(double exact, double degreesPerFrame, double wallSeconds)
{
    if (std::fabs(degreesPerFrame) <= kMostDegreesPerFrame)
    {
        standingIn = false;
        shown = exact;
        return shown;
    }
    if (!standingIn)
        shown = exact; // the stand-in starts where the body stands
    standingIn = true;
    const double step = kStandInDegreesPerSecond * wallSeconds;
    shown = std::fmod(shown + (degreesPerFrame > 0.0 ? step : -step), 360.0);
    return shown;
}
