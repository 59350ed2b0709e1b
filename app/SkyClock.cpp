#include "app/SkyClock.h"

double CSkyClock::RungRate(int)
{
    return 0.0;
}
void CSkyClock::Start(double present)
{
    moment = present;
}
void CSkyClock::Advance(double) {}
void CSkyClock::Faster() {}
void CSkyClock::Slower() {}
void CSkyClock::ToggleHold() {}
void CSkyClock::JumpToPresent(double present)
{
    moment = present;
}
void CSkyClock::JumpTo(double julianDay)
{
    moment = julianDay;
}
double CSkyClock::Rate() const
{
    return 0.0;
}
