// Delta T = TT - UT (Ephemeris.h), by the polynomials of Espenak and Meeus (2006).
#include "sky/Ephemeris.h"

#include <erfam.h>

namespace {

// ---- Delta T -------------------------------------------------------------------------------

// One polynomial of Espenak and Meeus (2006): for years before untilYear (and from the
// previous piece's untilYear), Delta T = sum of c[k] t^k seconds with t = (y - origin) / scale.
struct CDeltaTPiece
{
    double untilYear;
    double origin;
    double scale;
    double c[8];
};

const CDeltaTPiece kDeltaTPieces[] = {
    {500.0, 0.0, 100.0, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521}},
    {1600.0, 1000.0, 100.0, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073}},
    {1700.0, 1600.0, 1.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0}},
    {1800.0, 1700.0, 1.0, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0}},
    {1860.0,
     1800.0,
     1.0,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875}},
    {1900.0, 1860.0, 1.0, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0}},
    {1920.0, 1900.0, 1.0, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}},
    {1941.0, 1920.0, 1.0, {21.20, 0.84493, -0.076100, 0.0020936}},
    {1961.0, 1950.0, 1.0, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0}},
    {1986.0, 1975.0, 1.0, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0}},
    {2005.0, 2000.0, 1.0, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}},
    {2050.0, 2000.0, 1.0, {62.92, 0.32217, 0.005589}},
};

// Morrison and Stephenson's (2004) long-term parabola, used before -500 and from 2150 on.
double LongTermParabola(double year)
{
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

double PolynomialDeltaT(double year)
{
    if (year < -500.0 || year >= 2150.0)
        return LongTermParabola(year);
    if (year >= 2050.0)
        return LongTermParabola(year) - 0.5628 * (2150.0 - year);
    for (const CDeltaTPiece& piece : kDeltaTPieces)
    {
        if (year >= piece.untilYear)
            continue;
        const double t = (year - piece.origin) / piece.scale;
        double sum = 0.0;
        for (int k = 7; k >= 0; --k)
            sum = sum * t + piece.c[k];
        return sum;
    }
    return 0.0; // not reached: the pieces and the branches above cover every year
}

// The polynomials rest on a lunar secular acceleration of -26 arcseconds per century
// squared; the Moon theory of eraMoon98 (ELP-2000/82 as Meeus truncates it) has -25.858,
// and this correction makes the two agree. Delta T from 1955 to 2005 was measured with
// atomic clocks, free of any lunar theory, and takes none (a step of 0.03 s at 2005).
double LunarAccelerationCorrection(double year)
{
    if (year >= 1955.0 && year <= 2005.0)
        return 0.0;
    return -0.000012932 * (year - 1955.0) * (year - 1955.0);
}

} // namespace

double DeltaTSeconds(double julianDayUt)
{
    const double year = 2000.0 + (julianDayUt - ERFA_DJ00) / ERFA_DJY;
    return PolynomialDeltaT(year) + LunarAccelerationCorrection(year);
}
