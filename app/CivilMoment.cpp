#include "app/CivilMoment.h"

const double kFirstShownDay = 2086307.5;
const double kLastShownDay = 2816787.5;

bool IsCalendarDay(int, int, int)
{
    return false;
}
double JulianDayOf(const CCivilMoment&)
{
    return 0.0;
}
CCivilMoment CivilMomentOf(double)
{
    return CCivilMoment();
}
CZoneAt ZoneAt(double)
{
    return CZoneAt();
}
double JulianDayOfLocal(const CCivilMoment&)
{
    return 0.0;
}
double PresentJulianDay()
{
    return 0.0;
}
EMomentText ParseMoment(const std::string&, CCivilMoment&)
{
    return EMomentText::Malformed;
}
std::string FormatMoment(const char*, const CCivilMoment&, const char*, const char*)
{
    return std::string();
}
