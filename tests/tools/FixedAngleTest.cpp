// The integer angle functions behind the body pictures: known angles, agreement with
// the C library within the bounds the header states, and the integer square root.

#include "tools/FixedAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// One angle unit in radians, in long double so that the reference is finer than a unit.
const long double kUnit = 2 * 3.141592653589793238462643383279503L / kTurn;

long double Atan2Units(int64_t y, int64_t x)
{
    return std::atan2(static_cast<long double>(y), static_cast<long double>(x)) / kUnit;
}

long double AsinUnits(int64_t v)
{
    return std::asin(static_cast<long double>(v) / kFixedOne) / kUnit;
}

} // namespace

TEST(FixedAngle, IntegerSqrtIsTheLargestRootNotAboveTheValue)
{
    const struct
    {
        uint64_t n, root;
    } cases[] = {
        {0, 0},
        {1, 1},
        {3, 1},
        {4, 2},
        {99, 9},
        {100, 10},
        {uint64_t(1) << 60, uint64_t(1) << 30},             // kFixedOne squared
        {(uint64_t(1) << 60) - 1, (uint64_t(1) << 30) - 1}, // just below it
        {0xFFFFFFFE00000001ull, 0xFFFFFFFFull},             // (2^32 - 1)^2, the largest square
        {0xFFFFFFFFFFFFFFFFull, 0xFFFFFFFFull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerSqrt(c.n), c.root) << c.n;
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i)
    {
        const uint64_t n = random() >> (random() % 64);
        const uint64_t r = IntegerSqrt(n);
        ASSERT_LE(r * r, n) << n;
        ASSERT_GT((r + 1) * (r + 1), n) << n; // r < 2^32, so (r + 1)^2 fits
    }
}

TEST(FixedAngle, Atan2GivesTheKnownAnglesInEveryQuadrantAtAnyScale)
{
    const int64_t eighth = kTurn / 8;
    const struct
    {
        int64_t y, x, angle;
    } cases[] = {
        {0, 1, 0},           {1, 1, eighth},        {1, 0, 2 * eighth},   {1, -1, 3 * eighth},
        {0, -1, 4 * eighth}, {-1, -1, -3 * eighth}, {-1, 0, -2 * eighth}, {-1, 1, -eighth},
        {0, 0, 0}, // atan2's convention for the origin
    };
    for (const int64_t scale : {int64_t(1), int64_t(12345), kFixedOne, (int64_t(1) << 41) - 1})
        for (const auto& c : cases)
            EXPECT_NEAR(FixedAtan2(c.y * scale, c.x * scale), c.angle, 1) << c.y << ", " << c.x << " x " << scale;
    // A sixth of a turn: the point (1, sqrt 3), with sqrt 3 to 30 bits.
    EXPECT_NEAR(FixedAtan2(1859775393, kFixedOne), kTurn / 6, 1);
}

TEST(FixedAngle, Atan2AgreesWithTheLibraryWithinOneUnit)
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i)
    {
        const int64_t range = int64_t(1) << (1 + random() % 40);
        const int64_t y = static_cast<int64_t>(random() % (2 * range + 1)) - range;
        const int64_t x = static_cast<int64_t>(random() % (2 * range + 1)) - range;
        ASSERT_LE(std::fabs(FixedAtan2(y, x) - Atan2Units(y, x)), 1.0L) << y << ", " << x;
    }
}

TEST(FixedAngle, AsinAgreesWithTheLibraryWithinTwoUnitsUpToThePoles)
{
    EXPECT_EQ(FixedAsin(0), 0);
    EXPECT_NEAR(FixedAsin(kFixedOne), kTurn / 4, 2);
    EXPECT_NEAR(FixedAsin(-kFixedOne), -kTurn / 4, 2);
    EXPECT_NEAR(FixedAsin(kFixedOne / 2), kTurn / 12, 2);
    // Evenly over the range, and densely next to +-1, where asin is steepest and the
    // cosine from the integer square root is smallest.
    for (int64_t v = -kFixedOne; v <= kFixedOne; v += 4099)
        ASSERT_LE(std::fabs(FixedAsin(v) - AsinUnits(v)), 2.0L) << v;
    for (int64_t d = 0; d < 100000; ++d)
        for (const int64_t v : {kFixedOne - d, d - kFixedOne})
            ASSERT_LE(std::fabs(FixedAsin(v) - AsinUnits(v)), 2.0L) << v;
}
