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

CScenePoint TurnedAbout(const CScenePoint& v, const CScenePoint& n, double degrees)
{
    const double a = degrees * ERFA_DD2R;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double d = (n.x * v.x + n.y * v.y + n.z * v.z) * (1.0 - c);
    return CScenePoint{v.x * c + (n.y * v.z - n.z * v.y) * s + n.x * d, v.y * c + (n.z * v.x - n.x * v.z) * s + n.y * d,
                       v.z * c + (n.x * v.y - n.y * v.x) * s + n.z * d};
}
