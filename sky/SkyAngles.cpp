#include "sky/SkyAngles.h"

#include <erfam.h>

#include <cmath>

double Wrap360(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

double TurnAngle(const CScenePoint& p)
{
    return std::atan2(-p.z, p.x) * ERFA_DR2D;
}

double DegreesIn(double days, double periodDays)
{
    return periodDays != 0.0 ? 360.0 * days / periodDays : 0.0;
}
