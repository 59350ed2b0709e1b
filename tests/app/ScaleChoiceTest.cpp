// The choice of interface scale: what a window allows, what its height asks for, and
// the user's steps.
#include "app/ScaleChoice.h"

#include <gtest/gtest.h>

namespace {

struct CWindowCase
{
    int width, height;
    int largest;   // halves
    int automatic; // halves
};

// Desk monitors keep scale 1; projectors and boards get the step nearest to
// height / 768 that leaves at least 960 x 540 logical pixels.
const CWindowCase kWindows[] = {
    {800, 600, 2, 2},   {1024, 768, 2, 2},  {1280, 1024, 2, 2}, {1680, 1050, 3, 2},
    {1920, 1080, 4, 3}, {1920, 1200, 4, 3}, {2560, 1440, 5, 4}, {2560, 1600, 5, 4},
    {3840, 2160, 6, 6}, {7680, 4320, 6, 6}, {1440, 1080, 3, 3}, {1200, 2160, 2, 2},
    {1919, 1080, 3, 3}, {1920, 1079, 3, 2}, {3000, 1620, 6, 4}, {100, 100, 2, 2},
};

TEST(InterfaceScale, WindowSizesAllowAndAskForTheirScales)
{
    for (const CWindowCase& c : kWindows)
    {
        EXPECT_EQ(CScaleChoice::Largest(c.width, c.height).Halves(), c.largest) << c.width << " x " << c.height;
        EXPECT_EQ(CScaleChoice::Automatic(c.width, c.height).Halves(), c.automatic) << c.width << " x " << c.height;
        CScaleChoice choice;
        EXPECT_EQ(choice.Current(c.width, c.height).Halves(), c.automatic) << c.width << " x " << c.height;
    }
}

TEST(InterfaceScale, StepsStayWithinWhatTheWindowAllowsAndBecomeTheUsersPick)
{
    CScaleChoice scale;
    EXPECT_TRUE(scale.Step(+1, 1920, 1080)); // 1.5 -> 2
    EXPECT_EQ(scale.chosen.Halves(), 4);
    EXPECT_FALSE(scale.Step(+1, 1920, 1080)); // 2 is the most 1920 x 1080 allows
    EXPECT_EQ(scale.Current(1920, 1080).Halves(), 4);
    // The pick stays across window sizes, as far as each allows it.
    EXPECT_EQ(scale.Current(1024, 768).Halves(), 2);
    EXPECT_EQ(scale.Current(3840, 2160).Halves(), 4);
    EXPECT_TRUE(scale.Step(-1, 3840, 2160));
    EXPECT_TRUE(scale.Step(-1, 3840, 2160));
    EXPECT_FALSE(scale.Step(-1, 3840, 2160));
    EXPECT_EQ(scale.chosen.Halves(), 2);
    EXPECT_EQ(scale.Current(3840, 2160).Halves(), 2); // a pick of 1 holds on a large window too
}

TEST(InterfaceScale, ScaleOneCannotGoLowerAndAWindowBelow960x540StaysAtOne)
{
    CScaleChoice scale;
    EXPECT_FALSE(scale.Step(-1, 800, 600));
    EXPECT_FALSE(scale.Step(+1, 800, 600));
    EXPECT_FALSE(scale.picked); // no step taken: the choice stays automatic
}

} // namespace
