// The clock of date time: a signed ladder of rates, hold and release, the ends of the range.
#include "sky/SkyClock.h"

#include "sky/CivilMoment.h"

#include <erfam.h>

#include <cmath>

namespace {

// Seconds of date per second of wall clock at each rung: whole numbers, so that at real
// time the moment is the anchor's plus the present's distance from it, exactly.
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

bool IsRung(int rung)
{
    return rung >= 0 && rung < CSkyClock::kRungCount;
}

// The zone's offset is less than a day: nearer than this to a UT end of the local range,
// the ends are found in the zone (a dozen calls of the C library's zone).
const double kNearAnEndDays = 2.0;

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
    return kRungSeconds[rung] / ERFA_DAYSEC;
}

void CSkyClock::PlaceInRange()
{
    end = END_NONE;
    if (moment > kFirstShownDay + kNearAnEndDays && moment < kLastShownDay - kNearAnEndDays)
        return;
    const CShownRange range = ShownRangeEnds();
    if (moment <= range.first)
    {
        moment = range.first;
        end = END_FIRST;
    }
    else if (moment >= range.last)
    {
        moment = range.last;
        end = END_LAST;
    }
}

void CSkyClock::Anchor(double presentJulianDay)
{
    anchorMoment = moment;
    anchorPresent = presentJulianDay;
}

void CSkyClock::Start(double presentJulianDay)
{
    JumpToPresent(presentJulianDay);
}

// Rate times the present's distance: days of date per day of the system clock are the
// rung's seconds of date per second.
void CSkyClock::Update(double presentJulianDay)
{
    if (held || std::isnan(presentJulianDay) || !IsRung(rung) || kRungSeconds[rung] == 0.0)
        return;
    moment = anchorMoment + kRungSeconds[rung] * (presentJulianDay - anchorPresent);
    PlaceInRange();
    if (end != END_NONE)
        held = true;
}

void CSkyClock::Step(int rungs, double presentJulianDay)
{
    Update(presentJulianDay);
    const int next = rung + rungs;
    if (IsRung(next))
        rung = next;
    held = false;
    Anchor(presentJulianDay);
}

void CSkyClock::Faster(double presentJulianDay)
{
    Step(1, presentJulianDay);
}

void CSkyClock::Slower(double presentJulianDay)
{
    Step(-1, presentJulianDay);
}

void CSkyClock::ToggleHold(double presentJulianDay)
{
    Update(presentJulianDay);
    held = !held;
    Anchor(presentJulianDay);
}

void CSkyClock::JumpToPresent(double presentJulianDay)
{
    if (!std::isnan(presentJulianDay))
    {
        moment = presentJulianDay;
        PlaceInRange();
    }
    rung = kRealTimeRung;
    held = false;
    Anchor(presentJulianDay);
}

void CSkyClock::JumpTo(double julianDay)
{
    if (!std::isnan(julianDay))
    {
        moment = julianDay;
        PlaceInRange();
    }
    held = true;
}

double CSkyClock::Rate() const
{
    return held ? 0.0 : RungRate(rung);
}
