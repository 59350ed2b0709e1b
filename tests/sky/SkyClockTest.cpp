// The clock of date time without waiting: the ladder of rates, hold and release, jumps, and
// the ends of the shown range, with the system clock's present handed in.
#include "sky/SkyClock.h"

#include "sky/CivilMoment.h"

#include <erfam.h>
#include "common/ZoneKept.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

const double kSecond = 1.0 / ERFA_DAYSEC;
const double kMillisecond = 1e-3 * kSecond;
const double kPresent = 2461390.5; // the system clock's present as each test begins

// How near the moment stands to the exact one at a rung: the present as a Julian Day is
// resolved to some 40 microseconds (2 of them here), which the rung's rate magnifies.
double Near(int rung)
{
    return kMillisecond + std::fabs(CSkyClock::RungRate(rung)) * 2.0 * 4e-5;
}

// Sets TZ for one test (UTC unless the test asks for another) and gives the former value back.
class SkyClockTest : public CZoneKeptTest
{
protected:
    void SetUp() override
    {
        CZoneKeptTest::SetUp();
        UseZone("UTC");
    }
    // A clock started at `moment` (at the present kPresent) and put on a rung by the keys.
    CSkyClock ClockAt(int rung, double moment)
    {
        CSkyClock clock;
        clock.Start(moment);
        present = moment;
        while (clock.Rung() < rung)
            clock.Faster(present);
        while (clock.Rung() > rung)
            clock.Slower(present);
        return clock;
    }
    // The system clock moves on by seconds; the clock is updated once at its end.
    void Wait(CSkyClock& clock, double seconds)
    {
        present += seconds * kSecond;
        clock.Update(present);
    }

    double present = kPresent;
};

// "2999-12-31 23:59" of a local civil moment, to the minute.
std::string MinuteText(const CCivilMoment& m)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", m.year, m.month, m.day, m.hour, m.minute);
    return text;
}

std::string LocalMinuteOf(double julianDay)
{
    return MinuteText(LocalMomentOf(julianDay, ZoneAt(julianDay)));
}

} // namespace

TEST_F(SkyClockTest, TheLadderIsSignedMonotonicAndSymmetricAboutThePause)
{
    EXPECT_EQ(CSkyClock::RungRate(CSkyClock::kPausedRung), 0.0);
    EXPECT_EQ(CSkyClock::RungRate(CSkyClock::kRealTimeRung), 1.0 / ERFA_DAYSEC);
    EXPECT_EQ(CSkyClock::RungRate(CSkyClock::kRungCount - 1), ERFA_DJY);
    EXPECT_EQ(CSkyClock::kRealTimeRung, CSkyClock::kPausedRung + 1);
    for (int rung = 1; rung < CSkyClock::kRungCount; ++rung)
        EXPECT_LT(CSkyClock::RungRate(rung - 1), CSkyClock::RungRate(rung)) << rung;
    for (int step = 1; step <= CSkyClock::kPausedRung; ++step)
        EXPECT_EQ(CSkyClock::RungRate(CSkyClock::kPausedRung - step),
                  -CSkyClock::RungRate(CSkyClock::kPausedRung + step))
            << step;
    EXPECT_EQ(2 * CSkyClock::kPausedRung + 1, CSkyClock::kRungCount);
    EXPECT_EQ(CSkyClock::RungRate(-1), 0.0);
    EXPECT_EQ(CSkyClock::RungRate(CSkyClock::kRungCount), 0.0);
}

TEST_F(SkyClockTest, StartsAtThePresentInRealTime)
{
    CSkyClock clock;
    clock.Start(kPresent);
    EXPECT_EQ(clock.Moment(), kPresent);
    EXPECT_EQ(clock.Rung(), CSkyClock::kRealTimeRung);
    EXPECT_FALSE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    EXPECT_EQ(clock.Rate(), 1.0 / ERFA_DAYSEC);
}

// At real time the clock shows the present however the frames fall: 8 hours of frames of
// 10 ms or of 1/60 s end within a millisecond of the present (summed frame by frame in a
// Julian Day they drift by +52 s and -17.5 s), and a jump of the present, as after a
// suspend, is followed at once.
TEST_F(SkyClockTest, RealTimeFollowsThePresentWithoutDrift)
{
    for (double frame : {0.01, 1.0 / 60.0})
    {
        CSkyClock clock = ClockAt(CSkyClock::kRealTimeRung, kPresent);
        const long frames = std::lround(8.0 * 3600.0 / frame);
        for (long k = 1; k <= frames; ++k)
            clock.Update(kPresent + static_cast<double>(k) * frame * kSecond);
        EXPECT_NEAR(clock.Moment(), kPresent + static_cast<double>(frames) * frame * kSecond, kMillisecond) << frame;
    }
    CSkyClock clock = ClockAt(CSkyClock::kRealTimeRung, kPresent);
    Wait(clock, 3600.01);
    EXPECT_NEAR(clock.Moment(), present, kMillisecond);
    EXPECT_EQ(clock.Moment(), present);
}

// Each rung moves the moment by its rate times the present's distance from the last key.
TEST_F(SkyClockTest, TheMomentIsTheRateTimesTheTimeSinceTheLastKey)
{
    struct CCase
    {
        int rung;
        double wallSeconds;
        double days;
    };
    const CCase cases[] = {
        {11, 1.0, 1.0},  {3, 1.0, -1.0},  {14, 2.0, 730.5}, {0, 1.5, -547.875}, {13, 1.0, 30.0}, {12, 3.0, 21.0},
        {10, 24.0, 1.0}, {4, 6.0, -0.25}, {9, 1440.0, 1.0}, {6, 43200.0, -0.5}, {7, 100.0, 0.0},
    };
    for (const CCase& c : cases)
    {
        CSkyClock clock = ClockAt(c.rung, ERFA_DJ00);
        ASSERT_EQ(clock.Rung(), c.rung);
        for (int frame = 1; frame <= 60; ++frame)
            clock.Update(ERFA_DJ00 + c.wallSeconds * kSecond * frame / 60.0);
        EXPECT_NEAR(clock.Moment(), ERFA_DJ00 + c.days, Near(c.rung)) << c.rung << " " << c.wallSeconds;
        EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
        EXPECT_FALSE(clock.Held());
    }
}

TEST_F(SkyClockTest, KeysWalkTheLadderAndGoOnFromWhereTheMomentStands)
{
    CSkyClock clock = ClockAt(11, ERFA_DJ00); // a day per second
    Wait(clock, 2.0);
    clock.Faster(present); // a week per second from here
    Wait(clock, 1.0);
    EXPECT_NEAR(clock.Moment(), ERFA_DJ00 + 2.0 + 7.0, Near(12));
    for (int k = 0; k < 20; ++k)
        clock.Faster(present);
    EXPECT_EQ(clock.Rung(), CSkyClock::kRungCount - 1);
    for (int k = 0; k < 20; ++k)
        clock.Slower(present);
    EXPECT_EQ(clock.Rung(), 0);
    EXPECT_NEAR(clock.Moment(), ERFA_DJ00 + 9.0, Near(12));
}

TEST_F(SkyClockTest, AHeldMomentStandsAndGoesOnFromThereWhenReleased)
{
    CSkyClock clock = ClockAt(11, ERFA_DJ00);
    Wait(clock, 1.0);
    clock.ToggleHold(present);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.Rate(), 0.0);
    Wait(clock, 5.0);
    EXPECT_NEAR(clock.Moment(), ERFA_DJ00 + 1.0, Near(11));
    clock.ToggleHold(present);
    EXPECT_FALSE(clock.Held());
    Wait(clock, 1.0);
    EXPECT_NEAR(clock.Moment(), ERFA_DJ00 + 2.0, Near(11));
    // From a hold the keys step from the held rung and release.
    clock.ToggleHold(present);
    clock.Faster(present);
    EXPECT_EQ(clock.Rung(), 12);
    EXPECT_FALSE(clock.Held());
    clock.ToggleHold(present);
    clock.Slower(present);
    EXPECT_EQ(clock.Rung(), 11);
    EXPECT_FALSE(clock.Held());
}

// Running past either end, the clock stops there and holds; a key going back releases it.
TEST_F(SkyClockTest, StopsAtEitherEnd)
{
    const CShownRange range = ShownRangeEnds();
    CSkyClock clock = ClockAt(14, range.last - 100.0);
    Wait(clock, 1.0);
    EXPECT_EQ(clock.Moment(), range.last);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    clock.ToggleHold(present);
    Wait(clock, 0.001);
    EXPECT_EQ(clock.Moment(), range.last);
    EXPECT_TRUE(clock.Held());
    for (int k = 0; k < 11; ++k)
        clock.Slower(present); // a day per second backwards
    Wait(clock, 1.0);
    EXPECT_NEAR(clock.Moment(), range.last - 1.0, Near(3));
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);

    clock = ClockAt(0, range.first + 100.0);
    Wait(clock, 1.0);
    EXPECT_EQ(clock.Moment(), range.first);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_FIRST);
}

TEST_F(SkyClockTest, JumpsLeaveAnEndAndStayInsideTheRange)
{
    const CShownRange range = ShownRangeEnds();
    CSkyClock clock = ClockAt(14, range.last - 1.0);
    Wait(clock, 1.0);
    ASSERT_EQ(clock.End(), CSkyClock::END_LAST);
    clock.JumpTo(ERFA_DJ00);
    EXPECT_EQ(clock.Moment(), ERFA_DJ00);
    EXPECT_TRUE(clock.Held());
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    EXPECT_EQ(clock.Rung(), 14);
    clock.ToggleHold(present);
    Wait(clock, 1.0);
    EXPECT_NEAR(clock.Moment(), ERFA_DJ00 + ERFA_DJY, Near(14));

    clock.JumpTo(range.last + 0.2);
    EXPECT_EQ(clock.Moment(), range.last);
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    clock.JumpTo(range.first - 3.0);
    EXPECT_EQ(clock.Moment(), range.first);
    EXPECT_EQ(clock.End(), CSkyClock::END_FIRST);
    clock.JumpTo(std::nan(""));
    EXPECT_EQ(clock.Moment(), range.first);
    // The present outside the range (a wrong system clock) is kept inside it as well.
    clock.JumpToPresent(range.last + 10.0);
    EXPECT_EQ(clock.Moment(), range.last);
    EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
    clock.JumpToPresent(kPresent);
    EXPECT_EQ(clock.Moment(), kPresent);
    EXPECT_EQ(clock.End(), CSkyClock::END_NONE);
    EXPECT_EQ(clock.Rung(), CSkyClock::kRealTimeRung);
}

// The range's ends are local moments: in a zone west of Greenwich and in one east of it,
// the last minute the date field takes is accepted and shown as typed, and the clock run
// past the end stops showing it; the first end alike.
TEST_F(SkyClockTest, TheRangeEndsAtTheSameLocalMinutesTheDateFieldTakes)
{
    for (const char* zone : {"America/New_York", "Asia/Kathmandu", "UTC"})
    {
        SCOPED_TRACE(zone);
        UseZone(zone);
        CCivilMoment local;
        ASSERT_EQ(ParseMoment("2999-12-31 23:59", local), EMomentText::Valid);
        CSkyClock clock;
        clock.JumpTo(JulianDayOfLocal(local));
        EXPECT_EQ(LocalMinuteOf(clock.Moment()), "2999-12-31 23:59");
        EXPECT_EQ(clock.End(), CSkyClock::END_LAST);
        EXPECT_EQ(ParseMoment("3000-01-01 00:00", local), EMomentText::OutOfRange);

        clock = ClockAt(14, JulianDayOfLocal(local) - 10.0);
        Wait(clock, 1.0);
        EXPECT_TRUE(clock.Held());
        EXPECT_EQ(LocalMinuteOf(clock.Moment()), "2999-12-31 23:59");

        ASSERT_EQ(ParseMoment("1000-01-01 00:00", local), EMomentText::Valid);
        clock = ClockAt(0, JulianDayOfLocal(local) + 10.0);
        Wait(clock, 1.0);
        EXPECT_EQ(clock.End(), CSkyClock::END_FIRST);
        EXPECT_EQ(LocalMinuteOf(clock.Moment()), "1000-01-01 00:00");
    }
}
