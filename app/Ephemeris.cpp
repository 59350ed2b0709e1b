#include "app/Ephemeris.h"

double DeltaTSeconds(double)
{
    return 0.0;
}
CSkyVector PlanetHeliocentric(int, double)
{
    return CSkyVector();
}
double PlanetLongitude(int, double)
{
    return 0.0;
}
CSkyVector MoonGeocentric(double)
{
    return CSkyVector();
}
double MoonElongation(double)
{
    return 0.0;
}
CGroundPoint SubsolarPoint(double)
{
    return CGroundPoint();
}
bool PrimeMeridianKnown(int body)
{
    return body >= 0 && body <= 3;
}
CPlanetSky PlanetSkyAt(int, double)
{
    return CPlanetSky();
}
