#include "app/GL_Window.h"

#include <gtest/gtest.h>

namespace {

struct CArmingCase
{
    bool pacedByClock;
    bool shown;
    EFrameTimer expected;
};

// Motion that follows a clock arms the next frame before drawing, while the window shows;
// motion per frame, or a hidden window, waits a whole period after each frame.
const CArmingCase kArmingCases[] = {
    {true, true, EFrameTimer::ArmBeforeDrawing},
    {true, false, EFrameTimer::ArmAfterDrawing},
    {false, true, EFrameTimer::ArmAfterDrawing},
    {false, false, EFrameTimer::ArmAfterDrawing},
};

} // namespace

TEST(FrameTimerArming, BeforeDrawingOnlyForClockMotionInAShownWindow)
{
    for (const CArmingCase& c : kArmingCases)
        EXPECT_EQ(FrameTimerArming(c.pacedByClock, c.shown), c.expected)
            << "paced by clock " << c.pacedByClock << ", shown " << c.shown;
}
