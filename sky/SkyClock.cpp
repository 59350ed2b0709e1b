// The clock of date time: a signed ladder of rates, hold and release, the ends of the range.
#include "sky/SkyClock.h"

#include "sky/CivilMoment.h"

#include <cmath>

namespace {

// Seconds of date per second of wall clock at each rung: whole numbers, so that a step is
// one multiplication and one division by 86400 (one second of wall clock at the day rung is
// exactly one day).
const double kRungSeconds[CSkyClock::kRungCount] = {
    -31557600.0, // a year of 365.25 days
    -2592000.0,  // a month of 30 days
    -604800.0,   // a week
    -86400.0,    // a day
    -3600.0,     // an hour
    -60.0,       // a minute
    -1.0,        // a second
    0.0,         // paused
    1.0,         60.0, 3600.0, 86400.0, 604800.0, 2592000.0, 31557600.0,
};

const double kSecondsPerDay = 86400.0;

bool IsRung(int rung)
{
    return rung >= 0 && rung < CSkyClock::kRungCount;
}

} // namespace

// The ladder's constants are initialized in the class; these definitions let code bind them
// to references too (EXPECT_EQ, std::min), which would otherwise not link in C++17.
const int CSkyClock::kRungCount;
const int CSkyClock::kPausedRung;
const int CSkyClock::kRealTimeRung;

double CSkyClock::RungRate(int rung)
{
    if (!IsRung(rung))
        return 0.0;
    return kRungSeconds[rung] / kSecondsPerDay;
}

// Places the moment inside the range and tells which end, if any, it lies on.
static CSkyClock::EEnd PlaceInRange(double& moment)
{
    if (moment <= kFirstShownDay)
    {
        moment = kFirstShownDay;
        return CSkyClock::END_FIRST;
    }
    if (moment >= kLastShownDay)
    {
        moment = kLastShownDay;
        return CSkyClock::END_LAST;
    }
    return CSkyClock::END_NONE;
}

void CSkyClock::Start(double presentJulianDay)
{
    JumpToPresent(presentJulianDay);
}

void CSkyClock::Advance(double wallSeconds)
{
    if (held || !(wallSeconds > 0.0) || !IsRung(rung) || kRungSeconds[rung] == 0.0)
        return;
    double next = moment + wallSeconds * kRungSeconds[rung] / kSecondsPerDay;
    end = PlaceInRange(next);
    moment = next;
    if (end != END_NONE)
        held = true;
}

void CSkyClock::Faster()
{
    if (rung < kRungCount - 1)
        ++rung;
    held = false;
}

void CSkyClock::Slower()
{
    if (rung > 0)
        --rung;
    held = false;
}

void CSkyClock::ToggleHold()
{
    held = !held;
}

void CSkyClock::JumpToPresent(double presentJulianDay)
{
    if (!std::isnan(presentJulianDay))
    {
        moment = presentJulianDay;
        end = PlaceInRange(moment);
    }
    rung = kRealTimeRung;
    held = false;
}

void CSkyClock::JumpTo(double julianDay)
{
    if (!std::isnan(julianDay))
    {
        moment = julianDay;
        end = PlaceInRange(moment);
    }
    held = true;
}

double CSkyClock::Rate() const
{
    return held ? 0.0 : RungRate(rung);
}
