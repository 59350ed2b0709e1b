#include "app/MoonOrbits.h"

bool MoonPositionAt(const char*, double, CMoonPosition&)
{
    return false;
}
double MoonPeriodDays(const char*)
{
    return 0.0;
}
