// The clock of date time without waiting: the ladder of rates, hold and release, jumps, and
// the ends of the shown range, with the wall-clock seconds handed in.
#include "sky/SkyClock.h"

#include "sky/CivilMoment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kJ2000 = 2451545.0;
const double kSecond = 1.0 / 86400.0;

// A clock started at J2000.0 and put on a rung by the keys.
CSkyClock ClockAt(int rung, double moment = kJ2000)
{
    CSkyClock clock;
    clock.Start(moment);
    while (clock.Rung() < rung)
        clock.Faster();
    while (clock.Rung() > rung)
        clock.Slower();
    return clock;
}

} // namespace

TEST(SkyClockTest, LadderOfRates)
{
    const double expected[CSkyClock::kRungCount] = {
        -365.25,       -30.0,        -7.0,       -1.0, -1.0 / 24.0, -1.0 / 1440.0, -1.0 / 86400.0, 0.0,
        1.0 / 86400.0, 1.0 / 1440.0, 1.0 / 24.0, 1.0,  7.0,         30.0,          365.25,
    };
    for (int rung = 0; rung < CSkyClock::kRungCount; ++rung)
        EXPECT_DOUBLE_EQ(CSkyClock::RungRate(rung), expected[rung]) << rung;
    EXPECT_EQ(CSkyClock::RungRate(CSkyClock::kPausedRung), 0.0);
    EXPECT_EQ(CSkyClock::RungRate(CSkyClock::kRealTimeRung), 1.0 / 86400.0);
    EXPECT_EQ(CSkyClock::RungRate(-1), 0.0);
    EXPECT_EQ(CSkyClock::RungRate(CSkyClock::kRungCount), 0.0);
}

TEST(SkyClockTest, StartsAtThePresentInRealTime)
{
    CSkyClock clock;
    clock.Start(2461390.5);
    EXPECT_EQ(clock.Moment(), 2461390.5);
    EXPECT_EQ(clock.Rung(), CSkyClock::kRealTimeRung);
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    EXPECT_EQ(clock.Rate(), 1.0 / 86400.0);
    clock.Advance(60.0);
    EXPECT_NEAR(clock.Moment(), 2461390.5 + 60.0 * kSecond, 1e-3 * kSecond);
}

TEST(SkyClockTest, AdvanceIsExact)
{
    struct CCase
    {
        int rung;
        double wallSeconds;
        double days;
    };
    const CCase cases[] = {
        {11, 1.0, 1.0},     // one second of wall clock at the day rung is one day
        {3, 1.0, -1.0},     //
        {11, 0.5, 0.5},     //
        {14, 2.0, 730.5},   // two years of 365.25 days
        {0, 1.5, -547.875}, //
        {13, 1.0, 30.0},    //
        {12, 3.0, 21.0},    //
        {10, 24.0, 1.0},    // 24 hours
        {4, 6.0, -0.25},    //
        {9, 1440.0, 1.0},   // 1440 minutes
        {8, 86400.0, 1.0},  // a day in real time
        {6, 43200.0, -0.5}, //
        {7, 100.0, 0.0},    // paused
    };
    for (const CCase& c : cases)
    {
        CSkyClock clock = ClockAt(c.rung);
        ASSERT_EQ(clock.Rung(), c.rung);
        clock.Advance(c.wallSeconds);
        EXPECT_EQ(clock.Moment(), kJ2000 + c.days) << c.rung << " " << c.wallSeconds;
        EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
        EXPECT_FALSE(clock.Held());
    }
    // Many small steps add up to the same, within the resolution of a Julian Day.
    CSkyClock clock = ClockAt(10);
    for (int frame = 0; frame < 24 * 60; ++frame)
        clock.Advance(1.0 / 60.0);
    EXPECT_NEAR(clock.Moment(), kJ2000 + 1.0, 1e-6);
    // No time, or time running backwards on the wall, moves nothing.
    clock = ClockAt(11);
    clock.Advance(0.0);
    clock.Advance(-1.0);
    EXPECT_EQ(clock.Moment(), kJ2000);
}

TEST(SkyClockTest, KeysWalkTheLadderAndStopAtItsEnds)
{
    CSkyClock clock = ClockAt(CSkyClock::kRealTimeRung);
    clock.Slower();
    EXPECT_EQ(clock.Rung(), CSkyClock::kPausedRung);
    EXPECT_EQ(clock.Rate(), 0.0);
    EXPECT_FALSE(clock.Held());
    clock.Advance(10.0);
    EXPECT_EQ(clock.Moment(), kJ2000);
    clock.Slower();
    EXPECT_EQ(clock.Rung(), 6);
    EXPECT_EQ(clock.Rate(), -1.0 / 86400.0);
    for (int press = 0; press < 20; ++press)
        clock.Slower();
    EXPECT_EQ(clock.Rung(), 0);
    EXPECT_EQ(clock.Rate(), -365.25);
    clock.Faster();
    EXPECT_EQ(clock.Rung(), 1);
    for (int press = 0; press < 20; ++press)
        clock.Faster();
    EXPECT_EQ(clock.Rung(), CSkyClock::kRungCount - 1);
    EXPECT_EQ(clock.Rate(), 365.25);
    EXPECT_FALSE(clock.Held());
}

TEST(SkyClockTest, HoldAndRelease)
{
    CSkyClock clock = ClockAt(12);
    clock.ToggleHold();
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.Rate(), 0.0);
    EXPECT_EQ(clock.Rung(), 12);
    clock.Advance(5.0);
    EXPECT_EQ(clock.Moment(), kJ2000);
    clock.ToggleHold();
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.Rung(), 12);
    EXPECT_EQ(clock.Rate(), 7.0);
    clock.Advance(1.0);
    EXPECT_EQ(clock.Moment(), kJ2000 + 7.0);

    // From a hold, l and j step from the held rung and release.
    clock.ToggleHold();
    clock.Faster();
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.Rung(), 13);
    clock.ToggleHold();
    clock.Slower();
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.Rung(), 12);
    // At an end of the ladder the rung stays, and the key still releases.
    clock = ClockAt(14);
    clock.ToggleHold();
    clock.Faster();
    EXPECT_EQ(clock.Rung(), 14);
    EXPECT_FALSE(clock.Held());
    clock = ClockAt(0);
    clock.ToggleHold();
    clock.Slower();
    EXPECT_EQ(clock.Rung(), 0);
    EXPECT_FALSE(clock.Held());
    // A hold on the paused rung releases to the paused rung.
    clock = ClockAt(CSkyClock::kPausedRung);
    clock.ToggleHold();
    clock.ToggleHold();
    EXPECT_EQ(clock.Rung(), CSkyClock::kPausedRung);
    EXPECT_FALSE(clock.Held());
}

TEST(SkyClockTest, StopsAtTheLastEnd)
{
    CSkyClock clock = ClockAt(14, kLastShownDay - 100.0);
    clock.Advance(1.0);
    EXPECT_EQ(clock.Moment(), kLastShownDay);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    EXPECT_EQ(clock.Rung(), 14);
    EXPECT_EQ(clock.Rate(), 0.0);
    clock.Advance(1.0);
    EXPECT_EQ(clock.Moment(), kLastShownDay);

    // Released with the rate still pointing out of the range: held again at the next step.
    clock.ToggleHold();
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    clock.Advance(0.001);
    EXPECT_EQ(clock.Moment(), kLastShownDay);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    // Stepping down releases; while forwards, it holds again.
    clock.Slower();
    EXPECT_FALSE(clock.Held());
    clock.Advance(0.001);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.Moment(), kLastShownDay);
    // Paused at the end: nothing to hold.
    while (clock.Rung() > CSkyClock::kPausedRung)
        clock.Slower();
    clock.Advance(1.0);
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.Moment(), kLastShownDay);
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    // Backwards it moves away, and the end is over.
    clock.Slower();
    EXPECT_EQ(clock.Rung(), 6);
    clock.Advance(1.0);
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    EXPECT_EQ(clock.Moment(), kLastShownDay - kSecond);
}

TEST(SkyClockTest, StopsAtTheFirstEnd)
{
    CSkyClock clock = ClockAt(3, kFirstShownDay + 0.25);
    clock.Advance(0.2);
    EXPECT_DOUBLE_EQ(clock.Moment(), kFirstShownDay + 0.05);
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    clock.Advance(1.0);
    EXPECT_EQ(clock.Moment(), kFirstShownDay);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_FIRST);
    EXPECT_EQ(clock.Rung(), 3);
    clock.ToggleHold();
    clock.Advance(1.0);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.Moment(), kFirstShownDay);
    EXPECT_EQ(clock.End(), CSkyClock::END_FIRST);
    // Up the ladder past the paused rung: forwards, away from the end.
    for (int press = 0; press < 5; ++press)
        clock.Faster();
    EXPECT_EQ(clock.Rung(), 8);
    EXPECT_FALSE(clock.Held());
    clock.Advance(30.0);
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    EXPECT_NEAR(clock.Moment(), kFirstShownDay + 30.0 * kSecond, 1e-3 * kSecond);
    // Exactly reaching the end stops there too.
    clock = ClockAt(3, kFirstShownDay + 2.0);
    clock.Advance(2.0);
    EXPECT_EQ(clock.Moment(), kFirstShownDay);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_FIRST);
}

TEST(SkyClockTest, JumpsLeaveAnEnd)
{
    CSkyClock clock = ClockAt(14, kLastShownDay - 1.0);
    clock.Advance(1.0);
    ASSERT_EQ(clock.End(), CSkyClock::END_LAST);
    // A typed moment: there, held, at the rung it had.
    clock.JumpTo(kJ2000);
    EXPECT_EQ(clock.Moment(), kJ2000);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    EXPECT_EQ(clock.Rung(), 14);
    clock.ToggleHold();
    clock.Advance(1.0);
    EXPECT_EQ(clock.Moment(), kJ2000 + 365.25);

    // n: the present at real time, released, also from a hold at an end.
    clock = ClockAt(0, kFirstShownDay + 1.0);
    clock.Advance(1.0);
    ASSERT_EQ(clock.End(), CSkyClock::END_FIRST);
    ASSERT_TRUE(clock.Held());
    clock.JumpToPresent(2461390.5);
    EXPECT_EQ(clock.Moment(), 2461390.5);
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.Rung(), CSkyClock::kRealTimeRung);
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
}

TEST(SkyClockTest, TypedMomentsStayInsideTheRange)
{
    CSkyClock clock = ClockAt(5);
    clock.JumpTo(kLastShownDay + 0.2);
    EXPECT_EQ(clock.Moment(), kLastShownDay);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.Rung(), 5);
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    clock.JumpTo(kFirstShownDay - 3.0);
    EXPECT_EQ(clock.Moment(), kFirstShownDay);
    EXPECT_EQ(clock.End(), CSkyClock::END_FIRST);
    // Released backwards at the first end: held again at once, not moved past it.
    clock.ToggleHold();
    clock.Advance(1.0);
    EXPECT_EQ(clock.Moment(), kFirstShownDay);
    EXPECT_TRUE(clock.Held());
    clock.JumpTo(kFirstShownDay);
    EXPECT_EQ(clock.Moment(), kFirstShownDay);
    clock.JumpTo(kLastShownDay - kSecond);
    EXPECT_EQ(clock.Moment(), kLastShownDay - kSecond);
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    // A moment that is no number changes nothing.
    clock.JumpTo(std::nan(""));
    EXPECT_EQ(clock.Moment(), kLastShownDay - kSecond);
    // The present outside the range (a wrong system clock) is kept inside it as well.
    clock.JumpToPresent(kLastShownDay + 10.0);
    EXPECT_EQ(clock.Moment(), kLastShownDay);
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    clock.Advance(1.0);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.Moment(), kLastShownDay);
}
