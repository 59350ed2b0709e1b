// Integer square root and a CORDIC arctangent.

#include "tools/FixedAngle.h"

#include <algorithm>

namespace {

// atan(2^-i) in units of 2^-48 turn, rounded; i = 0 is an eighth of a turn.
const int64_t kAtanSteps[] = {35184372088832,
                              20770547670515,
                              10974586953444,
                              5570871696862,
                              2796246208089,
                              1399486241028,
                              699913886760,
                              349978300884,
                              174991820497,
                              87496244017,
                              43748163730,
                              21874087080,
                              10937044192,
                              5468522177,
                              2734261099,
                              1367130551,
                              683565276,
                              341782638,
                              170891319,
                              85445659,
                              42722830,
                              21361415,
                              10680707,
                              5340354,
                              2670177,
                              1335088,
                              667544,
                              333772,
                              166886,
                              83443,
                              41722,
                              20861,
                              10430,
                              5215,
                              2608,
                              1304,
                              652,
                              326,
                              163,
                              81,
                              41,
                              20};
const int kSteps = sizeof(kAtanSteps) / sizeof(kAtanSteps[0]);
const int kStepBits = 16;                     // 2^-48 turn to 2^-32 turn
const int64_t kNormalised = int64_t(1) << 40; // the larger coordinate is brought to 2^40..2^41

// The angle of (x, y) for x, y >= 0, in units of 2^-48 turn. Each step turns the point
// by atan(2^-i) towards the x axis and adds up the turns; the point grows by a constant
// factor on the way, which does not change its angle. Coordinates are first scaled up
// to 2^40 or more, so that the rounding of the shifts stays far below one output unit.
// Right shifts of negative values are arithmetic (GCC defines them so).
int64_t FirstQuadrantAngle(int64_t x, int64_t y)
{
    while (std::max(x, y) < kNormalised)
    {
        x <<= 1;
        y <<= 1;
    }
    int64_t angle = 0;
    for (int i = 0; i < kSteps && y != 0; ++i)
    {
        const int64_t dx = y >> i, dy = x >> i;
        if (y > 0)
        {
            x += dx;
            y -= dy;
            angle += kAtanSteps[i];
        }
        else
        {
            x -= dx;
            y += dy;
            angle -= kAtanSteps[i];
        }
    }
    return angle;
}

} // namespace

uint64_t IntegerSqrt(uint64_t n)
{
    // Digit by digit in base 4, from the highest pair of bits down.
    uint64_t root = 0;
    uint64_t bit = uint64_t(1) << 62;
    while (bit > n)
        bit >>= 2;
    while (bit != 0)
    {
        if (n >= root + bit)
        {
            n -= root + bit;
            root = (root >> 1) + bit;
        }
        else
            root >>= 1;
        bit >>= 2;
    }
    return root;
}

int64_t FixedAtan2(int64_t y, int64_t x)
{
    if (x == 0 && y == 0)
        return 0;
    const int64_t fine = FirstQuadrantAngle(x < 0 ? -x : x, y < 0 ? -y : y);
    const int64_t half = int64_t(1) << (31 + kStepBits);
    const int64_t unsignedAngle = x < 0 ? half - fine : fine;
    // Rounded to the output unit; the angle is >= 0 here, so the shift rounds to nearest.
    const int64_t rounded = (unsignedAngle + (int64_t(1) << (kStepBits - 1))) >> kStepBits;
    return y < 0 ? -rounded : rounded;
}

int64_t FixedAsin(int64_t v)
{
    v = std::min(std::max(v, -kFixedOne), kFixedOne);
    const uint64_t cosine = IntegerSqrt(static_cast<uint64_t>(kFixedOne * kFixedOne - v * v));
    return FixedAtan2(v, static_cast<int64_t>(cosine));
}
