// The window's frame timer in a real GLUT window, with a stand-in application whose
// scene pass takes a fixed time: how many frames the GLUT events give in a fixed wall
// time, with the motion paced by a clock or by the frames, shown or hidden.
#include "app/GL_Window.h"
#include "app/GL_WindowEvents.h"
#include "common/TestGlEnvironment.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

const int kSize = 64;
const int kPeriodMs = 10;
// GLUT's timers count whole milliseconds from its start: a timer may fire up to 1 ms
// before its period has passed since it was armed.
const int kShortestPeriodMs = kPeriodMs - 1;
const int kCountedMs = 1500;

// An application whose scene pass sleeps drawMs; it counts its scene passes.
class CSlowScene : public CGL_WindowEvents
{
public:
    int drawMs = 0;
    bool pacedByClock = false;
    bool flipPacing = false; // each scene pass changes the kind of pacing
    int frames = 0;

    void OnReshape(int, int) override {}
    void BeginFrame() override {}
    void DrawScene() override
    {
        ++frames;
        std::this_thread::sleep_for(Ms(drawMs));
        if (flipPacing)
            pacedByClock = !pacedByClock;
    }
    void AnimateSun() override {}
    void DrawOverlay(const CGL_MouseState&) override {}
    void OnPointerMotion(int, int, bool, bool) override {}
    void OnGuiClick() override {}
    void ZoomStep(bool) override {}
    void OnKey(char, bool) override {}
    void OnSpecialKey(int) override {}
    void Quit() override {}
    bool PacedByClock() const override { return pacedByClock; }
};

CSlowScene gScene;
CGL_Window gWindow;

// The GLUT events for ms of wall time, with a short sleep between passes.
void Pump(int ms)
{
    const Clock::time_point end = Clock::now() + Ms(ms);
    while (Clock::now() < end)
    {
        glutMainLoopEvent();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Pumps the events until the window's shown state is as wanted, for at most 5 s.
bool WaitShown(bool wanted)
{
    const Clock::time_point end = Clock::now() + std::chrono::seconds(5);
    while (gWindow.shown != wanted && Clock::now() < end)
    {
        glutMainLoopEvent();
        std::this_thread::sleep_for(Ms(1));
    }
    return gWindow.shown == wanted;
}

// The frames drawn in kCountedMs after the pacing asked for has settled.
int FramesIn(int drawMs, bool pacedByClock, bool flipPacing = false)
{
    gScene.drawMs = drawMs;
    gScene.pacedByClock = pacedByClock;
    gScene.flipPacing = flipPacing;
    Pump(100); // the frame under way when the pacing changed ends
    gScene.frames = 0;
    Pump(kCountedMs);
    std::printf("%d frames in %d ms: %d ms drawing, paced by %s%s%s\n", gScene.frames, kCountedMs, drawMs,
                pacedByClock ? "a clock" : "the frames", flipPacing ? ", changed by each frame" : "",
                gWindow.shown ? "" : ", hidden");
    return gScene.frames;
}

// The most frames the wall time holds when each frame starts at least ms after the last;
// two frames more for the frames the window's exposure draws and for the counted span's ends.
int AtMost(int msPerFrame)
{
    return kCountedMs / msPerFrame + 2;
}

// The least frames expected when each frame starts at most ms after the last, a margin
// for a busy machine included.
int AtLeast(int msPerFrame)
{
    return kCountedMs / msPerFrame;
}

class PacingEnvironment : public testwindow::Environment
{
public:
    PacingEnvironment() : testwindow::Environment("frame pacing", kSize, kSize) {}
    void SetUp() override
    {
        testwindow::Environment::SetUp();
        gWindow.events = &gScene;
        gWindow.RegisterCallbacks(kPeriodMs);
        WaitShown(true);
        Pump(200); // the first reshape and exposure
    }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new PacingEnvironment);

} // namespace

// 8 ms of drawing and a 10 ms period: a frame every 10 ms, not every 18 ms.
TEST(FramePacing, ClockMotionStartsAFrameEveryPeriodWhileDrawingIsShorter)
{
    const int frames = FramesIn(8, true);
    EXPECT_GE(frames, AtLeast(14)) << frames << " frames in " << kCountedMs << " ms";
    // One timer a frame: never two frames in one period.
    EXPECT_LE(frames, AtMost(kShortestPeriodMs)) << frames << " frames in " << kCountedMs << " ms";
}

// Drawing longer than the period: the next frame follows at once, not one period later.
TEST(FramePacing, ClockMotionFollowsASlowFrameAtOnce)
{
    const int frames = FramesIn(25, true);
    EXPECT_GE(frames, AtLeast(30)) << frames << " frames in " << kCountedMs << " ms";
    EXPECT_LE(frames, AtMost(25)) << frames << " frames in " << kCountedMs << " ms";
}

// Motion per frame keeps its pace: each frame waits a whole period after the last one's end.
TEST(FramePacing, FrameMotionWaitsAPeriodAfterEachFrame)
{
    int frames = FramesIn(8, false);
    EXPECT_LE(frames, AtMost(8 + kShortestPeriodMs)) << frames << " frames in " << kCountedMs << " ms";
    EXPECT_GE(frames, AtLeast(24)) << frames << " frames in " << kCountedMs << " ms";
    frames = FramesIn(25, false);
    EXPECT_LE(frames, AtMost(25 + kShortestPeriodMs)) << frames << " frames in " << kCountedMs << " ms";
}

// The pacing changed by the frame itself: still one timer armed a frame, so the frames
// come no faster than one a period and do not multiply.
TEST(FramePacing, AFrameThatChangesThePacingArmsOneTimer)
{
    const int frames = FramesIn(1, true, true);
    EXPECT_LE(frames, AtMost(kShortestPeriodMs)) << frames << " frames in " << kCountedMs << " ms";
    EXPECT_GE(frames, AtLeast(20)) << frames << " frames in " << kCountedMs << " ms";
}

// A hidden window in clock motion draws no faster than motion per frame, and the frames
// come every period again once it shows.
TEST(FramePacing, AHiddenWindowWaitsAPeriodAfterEachFrame)
{
    glutHideWindow();
    ASSERT_TRUE(WaitShown(false)) << "GLUT did not report the window hidden within 5 s";
    int frames = FramesIn(8, true);
    EXPECT_LE(frames, AtMost(8 + kShortestPeriodMs)) << frames << " frames in " << kCountedMs << " ms hidden";
    glutShowWindow();
    ASSERT_TRUE(WaitShown(true)) << "GLUT did not report the window shown again within 5 s";
    frames = FramesIn(8, true);
    EXPECT_GE(frames, AtLeast(14)) << frames << " frames in " << kCountedMs << " ms shown again";
}
