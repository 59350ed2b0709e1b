#pragma once

#include <string>

// Calendar arithmetic for date time, free of the C library's time_t: the i386 program's
// time_t has 32 bits and ends in 2038, and the C library's calendar is Gregorian for every
// year. Here a day is Gregorian from 1582-10-15 and Julian before, as astronomers date, and
// every moment is a Julian Day (days since -4712-01-01 12:00 UT on the Julian calendar),
// a plain number that both programs hold alike.

// A moment on the civil calendar, in some time scale (UT or a zone's local time).
struct CCivilMoment
{
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    double second = 0.0; // 0 <= second < 60
};

// The moments date time shows, in the local time the time bar shows them: from local
// 1000-01-01 00:00 (Julian calendar) to local 2999-12-31 23:59, the last minute the date
// field takes. The clock stops at the UT moments of these (ShownRangeEnds); ParseMoment
// refuses a moment outside them.
extern const CCivilMoment kFirstShownLocal;
extern const CCivilMoment kLastShownLocal;
// The same as Julian Days on the local time scale (JulianDayOf): the UT ends in a zone at UT.
extern const double kFirstShownDay;
extern const double kLastShownDay;

// True when year-month-day names a day of the calendar in use on it: Julian up to
// 1582-10-04, Gregorian from 1582-10-15 (the ten days between never were).
bool IsCalendarDay(int year, int month, int day);

// Julian Day of a civil moment (any year from -4000 to 9999; the day need not be checked).
double JulianDayOf(const CCivilMoment& moment);
// The civil moment of a Julian Day, the inverse of JulianDayOf. Seconds are rounded
// to the millisecond first, so a moment made from whole minutes comes back whole.
CCivilMoment CivilMomentOf(double julianDay);

// The system's time zone at one moment: the offset of local time from UT and the
// zone's abbreviation as the time zone database gives it ("CET", "CEST", "LMT", ...).
struct CZoneAt
{
    long offsetSeconds = 0; // local time minus UT
    std::string abbreviation;
};

// The zone in force at a Julian Day (UT), from the system's time zone database
// (TZ and /etc/localtime as the C library reads them), with 64-bit seconds on
// every machine. A moment the database cannot place gives UT, "UTC".
CZoneAt ZoneAt(double julianDay);
// The local civil moment of a Julian Day (UT) in zone, the zone in force then (ZoneAt).
CCivilMoment LocalMomentOf(double julianDay, const CZoneAt& zone);
// The Julian Day (UT) of a local civil moment. In a gap of a change to summer time the
// offset before the change counts; in a repeated hour, the first of the two.
double JulianDayOfLocal(const CCivilMoment& local);
// The UT moments of the shown range's ends in the zones in force at them (JulianDayOfLocal).
struct CShownRange
{
    double first = 0.0;
    double last = 0.0;
};
CShownRange ShownRangeEnds();
// The present moment of the system clock (CLOCK_REALTIME) as a Julian Day (UT).
double PresentJulianDay();
// Seconds of the system's monotonic clock (CLOCK_MONOTONIC), which a change of the system's
// time leaves alone: for how far the sky moves between frames and how long a line shows.
double MonotonicSeconds();

// What a typed moment was.
enum class EMomentText
{
    Valid,
    Malformed,  // not "YYYY-MM-DD HH:MM" (blanks around it allowed)
    NoSuchDay,  // a day or time that does not exist (2023-02-29, 1582-10-10, 24:00)
    OutOfRange, // outside the shown range (before 1000-01-01 or after 2999-12-31)
};

// Reads "YYYY-MM-DD HH:MM" as a local moment. Valid: moment is set, seconds 0.
EMomentText ParseMoment(const std::string& text, CCivilMoment& moment);

// The moment as the time bar shows it, from a pattern of the current language:
// "{d}" the day without leading zero, "{month}" monthName, "{yyyy}" the year, "{hh}" and
// "{mm}" the hour and minute with two digits, "{zone}" zone; every other byte is copied.
// "{d}. {month} {yyyy}, {hh}:{mm} {zone}" gives "16. Dezember 2026, 02:32 CET".
std::string FormatMoment(const char* pattern, const CCivilMoment& local, const char* monthName, const char* zone);
