// The animation counter of a patched body (the Sun's 32 surface frames): plain
// counting, no GL context.
#include "gl/GL_EllipsoidPatched.h"

#include <gtest/gtest.h>

TEST(GL_EllipsoidPatched, AnimationAdvancesEveryFourthTickAndWraps)
{
    CGL_EllipsoidPatched sun;
    sun.SetAnimation(0, 32, 4);
    for (int tick = 1; tick <= 3; ++tick)
    {
        sun.NextTextureFrame();
        EXPECT_EQ(sun.currentTexture, 0) << "tick " << tick;
    }
    sun.NextTextureFrame();
    EXPECT_EQ(sun.currentTexture, 1);
    for (int tick = 5; tick <= 124; ++tick)
        sun.NextTextureFrame();
    EXPECT_EQ(sun.currentTexture, 31);
    for (int tick = 125; tick <= 127; ++tick)
        sun.NextTextureFrame();
    EXPECT_EQ(sun.currentTexture, 31);
    sun.NextTextureFrame();
    EXPECT_EQ(sun.currentTexture, 0);
    EXPECT_EQ(sun.frameCounter, 0);
}

TEST(GL_EllipsoidPatched, AnimationIndexStaysInsideALoweredCount)
{
    // A body switched from the 32 Sun frames to no animation, or to fewer frames,
    // must not walk its index past the array.
    CGL_EllipsoidPatched body;
    body.SetAnimation(20, 32, 4);
    body.animationTextures = 8;
    for (int tick = 0; tick < 4; ++tick)
        body.NextTextureFrame();
    EXPECT_EQ(body.currentTexture, 0);
    body.SetAnimation(0, 0, 0);
    for (int tick = 0; tick < 1000; ++tick)
        body.NextTextureFrame();
    EXPECT_EQ(body.currentTexture, 0);
}
