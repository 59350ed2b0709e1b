#include "sky/ShownAngle.h"

#include <gtest/gtest.h>

// A body shown at a fast clock: exact while a frame moves it 90 degrees or less, then
// turning once in 4 seconds in its own direction from where it stood, then exact again.
TEST(ShownAngle, StandsInForAFastBodyAndComesBackExact)
{
    const struct
    {
        double exact;
        double perFrame;
        double seconds;
        double shown;
    } frames[] = {
        {10.0, 5.0, 0.04, 10.0},     // slow: exact
        {100.0, 90.0, 0.04, 100.0},  // 90 degrees a frame still shows exactly
        {300.0, 200.0, 0.04, 303.6}, // too fast: from where it stands, 90 degrees a second
        {170.0, 230.0, 0.1, 312.6},  // goes on from the stand-in, not from the exact angle
        {40.0, 20.0, 0.04, 40.0},    // slow again: exact at once
        {0.0, -500.0, 0.5, -45.0},   // backwards, the stand-in turns backwards
    };
    CShownAngle angle;
    for (const auto& f : frames)
        EXPECT_NEAR(angle.Next(f.exact, f.perFrame, f.seconds), f.shown, 1e-9) << f.exact;
}
