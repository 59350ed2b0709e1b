#include "sky/SkyBodies.h"

#include "sky/MoonOrbits.h"

#include <cstring>

namespace {

const double kOrbitDays[kSkyPlanets] = {87.969, 224.701, 365.256, 686.980, 4332.589, 10759.22, 30685.4, 60189.0};

// The Moon's sidereal month (Meeus, Astronomical Algorithms, 2nd ed., ch. 49).
const double kMoonSiderealDays = 27.321661;

} // namespace

double OrbitPeriodDays(int body)
{
    return body >= 0 && body < kSkyPlanets ? kOrbitDays[body] : 0.0;
}

double MoonPeriodDays(int body, int moon)
{
    if (MoonName(body, moon) == nullptr)
        return 0.0;
    if (body == 2)
        return kMoonSiderealDays;
    const double rate = MeanMotionDegPerDay(body, moon);
    return rate != 0.0 ? 360.0 / rate : 0.0;
}

bool FindMoon(const char* germanName, int& body, int& moon)
{
    if (germanName == nullptr)
        return false;
    for (body = 0; body < kSkyPlanets; ++body)
        for (moon = 0; moon < MoonCount(body); ++moon)
            if (std::strcmp(MoonName(body, moon), germanName) == 0)
                return true;
    return false;
}
