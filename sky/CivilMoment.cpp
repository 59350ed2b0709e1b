// Calendar arithmetic for date time: Julian Days of our own, the zone from the C library
// on 64-bit seconds (this file alone is built with _TIME_BITS=64, also in the i386 program).
#include "sky/CivilMoment.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

const CCivilMoment kFirstShownLocal{1000, 1, 1, 0, 0, 0.0};
const CCivilMoment kLastShownLocal{2999, 12, 31, 23, 59, 0.0};
const double kFirstShownDay = JulianDayOf(kFirstShownLocal);
const double kLastShownDay = JulianDayOf(kLastShownLocal);

namespace {

static_assert(sizeof(time_t) == 8, "CivilMoment.cpp needs a 64-bit time_t (_TIME_BITS=64)");

// Julian Day of the Unix epoch, 1970-01-01 00:00 UT.
const double kUnixEpochDay = 2440587.5;
const int64_t kMillisecondsPerDay = 86400000;
// The first day of the Gregorian calendar, 1582-10-15, as a Julian Day Number (noon).
const int64_t kFirstGregorianDayNumber = 2299161;

// True when the day lies on the Gregorian calendar (from 1582-10-15 on).
bool IsGregorianDate(int year, int month, int day)
{
    if (year != 1582)
        return year > 1582;
    if (month != 10)
        return month > 10;
    return day >= 15;
}

bool IsLeapYear(int year, bool gregorian)
{
    const int inCycle = ((year % 4) + 4) % 4;
    if (!gregorian)
        return inCycle == 0;
    return inCycle == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month, bool gregorian)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year, gregorian))
        return 29;
    return kDays[month - 1];
}

// Julian Day Number (the day that begins at noon) of a date, Gregorian from 1582-10-15 and
// Julian before; valid for years from -4800 on, where every quotient here is of a
// non-negative number.
int64_t DayNumberOf(int year, int month, int day)
{
    const int64_t a = (14 - month) / 12;
    const int64_t y = year + 4800 - a;
    const int64_t m = month + 12 * a - 3;
    const int64_t common = day + (153 * m + 2) / 5 + 365 * y + y / 4;
    if (IsGregorianDate(year, month, day))
        return common - y / 100 + y / 400 - 32045;
    return common - 32083;
}

// The date of a Julian Day Number: Gregorian from 2299161 (1582-10-15), Julian before.
void DateOf(int64_t dayNumber, int& year, int& month, int& day)
{
    int64_t f = dayNumber + 1401;
    if (dayNumber >= kFirstGregorianDayNumber)
        f += (((4 * dayNumber + 274277) / 146097) * 3) / 4 - 38;
    const int64_t e = 4 * f + 3;
    const int64_t g = (e % 1461) / 4;
    const int64_t h = 5 * g + 2;
    day = static_cast<int>((h % 153) / 5 + 1);
    month = static_cast<int>((h / 153 + 2) % 12 + 1);
    year = static_cast<int>(e / 1461 - 4716 + (12 + 2 - month) / 12);
}

int64_t FloorDivide(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Milliseconds since 1970-01-01 00:00 UT of a Julian Day, rounded.
int64_t UnixMillisecondsOf(double julianDay)
{
    return static_cast<int64_t>(std::llround((julianDay - kUnixEpochDay) * static_cast<double>(kMillisecondsPerDay)));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The number written in count digits at text[at], or -1 when one of them is no digit.
int DigitsAt(const std::string& text, size_t at, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
    {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// True when text has token at position at.
bool TokenAt(const char* text, const char* token)
{
    for (; *token != '\0'; ++text, ++token)
        if (*text != *token)
            return false;
    return true;
}

void AppendNumber(std::string& out, int value, int minimumDigits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", minimumDigits, value);
    out += buffer;
}

} // namespace

bool IsCalendarDay(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1)
        return false;
    if (year == 1582 && month == 10 && day > 4 && day < 15)
        return false;
    return day <= DaysInMonth(year, month, IsGregorianDate(year, month, day));
}

double JulianDayOf(const CCivilMoment& moment)
{
    const double dayNumber = static_cast<double>(DayNumberOf(moment.year, moment.month, moment.day));
    const double secondOfDay = moment.hour * 3600.0 + moment.minute * 60.0 + moment.second;
    return dayNumber - 0.5 + secondOfDay / 86400.0;
}

CCivilMoment CivilMomentOf(double julianDay)
{
    // Days and milliseconds from the midnight that begins Julian Day Number 0's civil day.
    const double shifted = julianDay + 0.5;
    int64_t dayNumber = static_cast<int64_t>(std::floor(shifted));
    int64_t millisecond =
        static_cast<int64_t>(std::llround((shifted - static_cast<double>(dayNumber)) * kMillisecondsPerDay));
    if (millisecond >= kMillisecondsPerDay)
    {
        ++dayNumber;
        millisecond -= kMillisecondsPerDay;
    }
    CCivilMoment moment;
    DateOf(dayNumber, moment.year, moment.month, moment.day);
    moment.hour = static_cast<int>(millisecond / 3600000);
    moment.minute = static_cast<int>(millisecond / 60000 % 60);
    moment.second = static_cast<double>(millisecond % 60000) / 1000.0;
    return moment;
}

CZoneAt ZoneAt(double julianDay)
{
    CZoneAt zone;
    zone.abbreviation = "UTC";
    // Beyond some 290 million years the milliseconds leave 64 bits; far sooner the year
    // leaves struct tm, and localtime_r fails.
    if (!(std::fabs(julianDay - kUnixEpochDay) < 1e11))
        return zone;
    // Rounded to the millisecond first, as CivilMomentOf does: the moment of a change,
    // computed from whole minutes, may come out a hair before it.
    const time_t seconds = static_cast<time_t>(FloorDivide(UnixMillisecondsOf(julianDay), 1000));
    struct tm local;
    if (localtime_r(&seconds, &local) == nullptr)
        return zone;
    zone.offsetSeconds = local.tm_gmtoff;
    if (local.tm_zone != nullptr)
        zone.abbreviation = local.tm_zone;
    return zone;
}

CCivilMoment LocalMomentOf(double julianDay, const CZoneAt& zone)
{
    return CivilMomentOf(julianDay + static_cast<double>(zone.offsetSeconds) / 86400.0);
}

double JulianDayOfLocal(const CCivilMoment& local)
{
    const double localDay = JulianDayOf(local);
    auto offsetAt = [](double julianDay) { return ZoneAt(julianDay).offsetSeconds; };
    auto utOf = [localDay](long offset) { return localDay - offset / 86400.0; };

    // The offset at the guessed UT, then again; with the offsets a day on either side
    // they are the candidates: every offset in force near the moment.
    long candidates[5];
    candidates[0] = offsetAt(localDay);
    candidates[1] = offsetAt(utOf(candidates[0]));
    candidates[2] = offsetAt(utOf(candidates[1]));
    candidates[3] = offsetAt(localDay - 1.0);
    candidates[4] = offsetAt(localDay + 1.0);

    // A candidate holds when it is in force at the UT it gives. Two that hold: a repeated
    // hour, of which the first (the earlier UT) counts.
    bool found = false;
    double best = 0.0;
    long largest = candidates[0];
    for (long offset : candidates)
    {
        if (offset > largest)
            largest = offset;
        const double ut = utOf(offset);
        if (offsetAt(ut) == offset && (!found || ut < best))
        {
            best = ut;
            found = true;
        }
    }
    if (found)
        return best;
    // None holds: a gap. The earliest of the guesses lies before the change; its
    // offset, the one before the change, counts.
    return utOf(offsetAt(utOf(largest)));
}

CShownRange ShownRangeEnds()
{
    return CShownRange{JulianDayOfLocal(kFirstShownLocal), JulianDayOfLocal(kLastShownLocal)};
}

double PresentJulianDay()
{
    struct timespec now;
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return kUnixEpochDay;
    const double days = static_cast<double>(FloorDivide(now.tv_sec, 86400));
    const double secondOfDay = static_cast<double>(now.tv_sec - FloorDivide(now.tv_sec, 86400) * 86400);
    return kUnixEpochDay + days + (secondOfDay + now.tv_nsec * 1e-9) / 86400.0;
}

double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

EMomentText ParseMoment(const std::string& text, CCivilMoment& moment)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    // "YYYY-MM-DD HH:MM"
    if (last - first != 16)
        return EMomentText::Malformed;
    if (text[first + 4] != '-' || text[first + 7] != '-' || text[first + 10] != ' ' || text[first + 13] != ':')
        return EMomentText::Malformed;
    const int year = DigitsAt(text, first, 4);
    const int month = DigitsAt(text, first + 5, 2);
    const int day = DigitsAt(text, first + 8, 2);
    const int hour = DigitsAt(text, first + 11, 2);
    const int minute = DigitsAt(text, first + 14, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0)
        return EMomentText::Malformed;
    // Whole years outside the range first: a day of them need not exist to be refused.
    if (year < kFirstShownLocal.year || year > kLastShownLocal.year)
        return EMomentText::OutOfRange;
    if (!IsCalendarDay(year, month, day) || hour > 23 || minute > 59)
        return EMomentText::NoSuchDay;
    const CCivilMoment typed{year, month, day, hour, minute, 0.0};
    const double local = JulianDayOf(typed);
    if (local < kFirstShownDay || local > kLastShownDay)
        return EMomentText::OutOfRange;
    moment = typed;
    return EMomentText::Valid;
}

std::string FormatMoment(const char* pattern, const CCivilMoment& local, const char* monthName, const char* zone)
{
    std::string out;
    if (pattern == nullptr)
        return out;
    for (const char* at = pattern; *at != '\0';)
    {
        if (*at == '{')
        {
            if (TokenAt(at, "{d}"))
            {
                AppendNumber(out, local.day, 1);
                at += 3;
                continue;
            }
            if (TokenAt(at, "{month}"))
            {
                out += monthName != nullptr ? monthName : "";
                at += 7;
                continue;
            }
            if (TokenAt(at, "{yyyy}"))
            {
                AppendNumber(out, local.year, 1);
                at += 6;
                continue;
            }
            if (TokenAt(at, "{hh}"))
            {
                AppendNumber(out, local.hour, 2);
                at += 4;
                continue;
            }
            if (TokenAt(at, "{mm}"))
            {
                AppendNumber(out, local.minute, 2);
                at += 4;
                continue;
            }
            if (TokenAt(at, "{zone}"))
            {
                out += zone != nullptr ? zone : "";
                at += 6;
                continue;
            }
        }
        out += *at;
        ++at;
    }
    return out;
}
