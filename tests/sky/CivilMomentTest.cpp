// The calendar of date time without a window: Julian Days of known dates, round trips over
// the whole shown range, typed moments, the time bar's text, and the system's zones (set
// through TZ) before 1901 and after 2038, which the i386 program must place alike.
#include "sky/CivilMoment.h"

#include "common/ZoneKept.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

CCivilMoment Moment(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0)
{
    CCivilMoment moment;
    moment.year = year;
    moment.month = month;
    moment.day = day;
    moment.hour = hour;
    moment.minute = minute;
    moment.second = second;
    return moment;
}

std::string Text(const CCivilMoment& m)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d %02d:%02d:%06.3f", m.year, m.month, m.day, m.hour, m.minute,
                  m.second);
    return buffer;
}

bool SameMoment(const CCivilMoment& a, const CCivilMoment& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// The day after a date, counted by the test's own rules: Julian leap years up to 1582,
// Gregorian ones after, and 1582-10-04 followed by 1582-10-15.
CCivilMoment NextDay(CCivilMoment m)
{
    if (m.year == 1582 && m.month == 10 && m.day == 4)
    {
        m.day = 15;
        return m;
    }
    const bool leap = m.year <= 1582 ? m.year % 4 == 0 : (m.year % 4 == 0 && (m.year % 100 != 0 || m.year % 400 == 0));
    const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (++m.day > lengths[m.month - 1])
    {
        m.day = 1;
        if (++m.month > 12)
        {
            m.month = 1;
            ++m.year;
        }
    }
    return m;
}

const double kMinute = 1.0 / 1440.0;
const double kSecond = 1.0 / 86400.0;
// Half a millisecond in days: a Julian Day near 2.4 million holds some 40 microseconds.
const double kHalfMillisecond = 0.0005 / 86400.0;

// Local time of a UT moment in the zone in force then, as the time bar shows it.
CCivilMoment LocalOf(double julianDay)
{
    return CivilMomentOf(julianDay + ZoneAt(julianDay).offsetSeconds / 86400.0);
}

// Sets TZ for one test and gives the former value back afterwards.
class CivilMomentZoneTest : public CZoneKeptTest
{
};

} // namespace

TEST(CivilMomentTest, KnownJulianDays)
{
    struct CCase
    {
        CCivilMoment moment;
        double julianDay;
    };
    const CCase cases[] = {
        {Moment(2000, 1, 1, 12), 2451545.0},             // J2000.0
        {Moment(1582, 10, 4), 2299159.5},                // the last Julian day
        {Moment(1582, 10, 15), 2299160.5},               // the first Gregorian day, the next
        {Moment(1000, 1, 1), 2086307.5},                 // the first shown moment
        {Moment(2999, 12, 31), 2816786.5},               // the last shown day
        {Moment(3000, 1, 1), 2816787.5},                 // its end
        {Moment(-4712, 1, 1, 12), 0.0},                  // the epoch of Julian Days
        {Moment(1970, 1, 1), 2440587.5},                 // the Unix epoch
        {Moment(1858, 11, 17), 2400000.5},               // the epoch of Modified Julian Days
        {Moment(1600, 2, 29), 2305506.5},                // Gregorian leap day of a century year
        {Moment(1600, 3, 1), 2305507.5},                 //
        {Moment(1700, 3, 1), 2342031.5},                 // 1700 has no leap day on the Gregorian calendar
        {Moment(1500, 2, 29), 2268991.5},                // but 1500 has one on the Julian
        {Moment(1500, 3, 1), 2268992.5},                 //
        {Moment(2026, 12, 16), 2461390.5},               //
        {Moment(1987, 1, 27), 2446822.5},                // Meeus, Astronomical Algorithms, chapter 7
        {Moment(1988, 6, 19, 12), 2447332.0},            //
        {Moment(1600, 12, 31), 2305812.5},               //
        {Moment(837, 4, 10, 7, 12), 2026871.8},          //
        {Moment(333, 1, 27, 12), 1842713.0},             //
        {Moment(-123, 12, 31), 1676496.5},               //
        {Moment(-122, 1, 1), 1676497.5},                 //
        {Moment(-1000, 7, 12, 12), 1356001.0},           //
        {Moment(-1000, 2, 29), 1355866.5},               //
        {Moment(-1001, 8, 17, 21, 36), 1355671.4},       //
        {Moment(1957, 10, 4, 19, 26, 24.0), 2436116.31}, // Sputnik 1
    };
    for (const CCase& c : cases)
    {
        EXPECT_NEAR(JulianDayOf(c.moment), c.julianDay, kHalfMillisecond) << Text(c.moment);
        const CCivilMoment back = CivilMomentOf(c.julianDay);
        EXPECT_EQ(Text(back), Text(c.moment)) << c.julianDay;
    }
    EXPECT_EQ(JulianDayOf(Moment(1000, 1, 1)), kFirstShownDay);
    EXPECT_EQ(JulianDayOf(Moment(2999, 12, 31, 23, 59)), kLastShownDay);
}

TEST(CivilMomentTest, CalendarDays)
{
    struct CCase
    {
        int year, month, day;
        bool exists;
    };
    const CCase cases[] = {
        {2024, 2, 29, true},   {2023, 2, 29, false}, {2023, 2, 28, true},  {1600, 2, 29, true},  {1700, 2, 29, false},
        {1900, 2, 29, false},  {2000, 2, 29, true},  {2100, 2, 29, false}, {1500, 2, 29, true},  {1300, 2, 29, true},
        {1000, 2, 29, true},   {1582, 2, 29, false}, {1582, 10, 4, true},  {1582, 10, 5, false}, {1582, 10, 10, false},
        {1582, 10, 14, false}, {1582, 10, 15, true}, {1582, 10, 31, true}, {2026, 4, 31, false}, {2026, 4, 30, true},
        {2026, 12, 31, true},  {2026, 13, 1, false}, {2026, 0, 1, false},  {2026, 1, 0, false},  {2026, 1, 32, false},
        {2026, 6, -1, false},  {2999, 12, 31, true}, {-4, 2, 29, true},    {-1, 2, 29, false},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(IsCalendarDay(c.year, c.month, c.day), c.exists) << c.year << "-" << c.month << "-" << c.day;
}

TEST(CivilMomentTest, EveryShownDayFollowsTheOneBefore)
{
    CCivilMoment expected = Moment(1000, 1, 1);
    int days = 0;
    for (double day = kFirstShownDay; day < kLastShownDay; day += 1.0, ++days)
    {
        const CCivilMoment got = CivilMomentOf(day);
        ASSERT_TRUE(SameMoment(got, expected)) << day << ": " << Text(got) << ", not " << Text(expected);
        ASSERT_TRUE(IsCalendarDay(got.year, got.month, got.day)) << day;
        ASSERT_EQ(JulianDayOf(got), day) << Text(got);
        const CCivilMoment noon = CivilMomentOf(day + 0.5);
        ASSERT_TRUE(SameMoment(noon, Moment(got.year, got.month, got.day, 12))) << day << ": " << Text(noon);
        expected = NextDay(expected);
    }
    EXPECT_EQ(Text(expected), Text(Moment(3000, 1, 1)));
    // 2000 years of 365.25 days, less the ten that never were and the leap days of the ten
    // Gregorian century years without one (1700, 1800, 1900, 2100, 2200, 2300, 2500, ..., 2900).
    EXPECT_EQ(days, 2000 * 365 + 500 - 10 - 10);
    EXPECT_EQ(days, static_cast<int>(std::ceil(kLastShownDay - kFirstShownDay)));
}

TEST(CivilMomentTest, WholeMinutesComeBackWholeOverTheRange)
{
    // Random-ish steps of whole minutes through the range, from a fixed seed.
    uint32_t state = 12345u;
    int64_t minute = 0;
    const int64_t lastMinute = static_cast<int64_t>(kLastShownDay - kFirstShownDay) * 1440;
    int checked = 0;
    while (minute <= lastMinute)
    {
        const double julianDay = kFirstShownDay + static_cast<double>(minute) * kMinute;
        const CCivilMoment civil = CivilMomentOf(julianDay);
        ASSERT_EQ(civil.second, 0.0) << julianDay;
        ASSERT_TRUE(IsCalendarDay(civil.year, civil.month, civil.day)) << Text(civil);
        ASSERT_EQ(static_cast<int64_t>(civil.hour) * 60 + civil.minute, minute % 1440) << Text(civil);
        ASSERT_NEAR(JulianDayOf(civil), julianDay, kHalfMillisecond) << Text(civil);
        ++checked;
        state = state * 1664525u + 1013904223u;
        minute += 1 + static_cast<int64_t>(state >> 8) % 400000; // up to some 278 days
    }
    EXPECT_GT(checked, 3000);
}

TEST(CivilMomentTest, SecondsRoundToTheMillisecond)
{
    const double noon = 2451545.0;
    EXPECT_EQ(Text(CivilMomentOf(noon + 59.9996 * kSecond)), "2000-01-01 12:01:00.000");
    EXPECT_EQ(Text(CivilMomentOf(noon + 59.9994 * kSecond)), "2000-01-01 12:00:59.999");
    EXPECT_EQ(Text(CivilMomentOf(noon + 30.25 * kSecond)), "2000-01-01 12:00:30.250");
    // A hair before midnight is midnight of the next day, not 24:00 of this one.
    EXPECT_EQ(Text(CivilMomentOf(2451545.5 - 0.0001 * kSecond)), "2000-01-02 00:00:00.000");
    EXPECT_EQ(Text(CivilMomentOf(2299160.5 - 0.0001 * kSecond)), "1582-10-15 00:00:00.000");
    EXPECT_EQ(Text(CivilMomentOf(2299160.5 - 0.01 * kSecond)), "1582-10-04 23:59:59.990");
    const CCivilMoment withSeconds = Moment(2026, 12, 16, 1, 32, 17.5);
    EXPECT_EQ(Text(CivilMomentOf(JulianDayOf(withSeconds))), Text(withSeconds));
}

TEST(CivilMomentTest, TypedMoments)
{
    struct CCase
    {
        const char* text;
        EMomentText kind;
    };
    const CCase cases[] = {
        {"2026-12-16 02:32", EMomentText::Valid},
        {"  2026-12-16 02:32\t ", EMomentText::Valid},
        {"1000-01-01 00:00", EMomentText::Valid},
        {"2999-12-31 23:59", EMomentText::Valid},
        {"1582-10-04 23:59", EMomentText::Valid},
        {"1582-10-15 00:00", EMomentText::Valid},
        {"1600-02-29 12:00", EMomentText::Valid},
        {"1500-02-29 12:00", EMomentText::Valid},
        {"", EMomentText::Malformed},
        {"   ", EMomentText::Malformed},
        {"2026-12-16", EMomentText::Malformed},
        {"2026-12-16 2:32", EMomentText::Malformed},
        {"2026-12-6 02:32", EMomentText::Malformed},
        {"26-12-16 02:32", EMomentText::Malformed},
        {"02026-12-16 02:32", EMomentText::Malformed},
        {"2026-12-16  02:32", EMomentText::Malformed},
        {"2026-12-16T02:32", EMomentText::Malformed},
        {"2026/12/16 02:32", EMomentText::Malformed},
        {"2026-12-16 02.32", EMomentText::Malformed},
        {"2026-12-16 02:32:00", EMomentText::Malformed},
        {"2026-12-16 02:3x", EMomentText::Malformed},
        {"+026-12-16 02:32", EMomentText::Malformed},
        {"2026-1a-16 02:32", EMomentText::Malformed},
        {"2026-12-16 02:32 x", EMomentText::Malformed},
        {"2023-02-29 12:00", EMomentText::NoSuchDay},
        {"1700-02-29 12:00", EMomentText::NoSuchDay},
        {"1582-10-10 12:00", EMomentText::NoSuchDay},
        {"1582-10-05 00:00", EMomentText::NoSuchDay},
        {"1582-10-14 23:59", EMomentText::NoSuchDay},
        {"2026-04-31 12:00", EMomentText::NoSuchDay},
        {"2026-13-01 12:00", EMomentText::NoSuchDay},
        {"2026-00-10 12:00", EMomentText::NoSuchDay},
        {"2026-01-00 12:00", EMomentText::NoSuchDay},
        {"2026-12-16 24:00", EMomentText::NoSuchDay},
        {"2026-12-16 12:60", EMomentText::NoSuchDay},
        {"0999-12-31 23:59", EMomentText::OutOfRange},
        {"3000-01-01 00:00", EMomentText::OutOfRange},
        {"0000-01-01 00:00", EMomentText::OutOfRange},
        {"9999-12-31 23:59", EMomentText::OutOfRange},
    };
    for (const CCase& c : cases)
    {
        CCivilMoment moment = Moment(1234, 5, 6, 7, 8, 9.0);
        EXPECT_EQ(static_cast<int>(ParseMoment(c.text, moment)), static_cast<int>(c.kind)) << '"' << c.text << '"';
        if (c.kind != EMomentText::Valid)
        {
            EXPECT_EQ(Text(moment), "1234-05-06 07:08:09.000") << "left alone: " << c.text;
        }
    }
    CCivilMoment moment = Moment(1234, 5, 6, 7, 8, 9.0);
    ASSERT_EQ(ParseMoment(" 2026-12-16 02:32 ", moment), EMomentText::Valid);
    EXPECT_EQ(Text(moment), "2026-12-16 02:32:00.000");
    ASSERT_EQ(ParseMoment("1500-02-29 23:05", moment), EMomentText::Valid);
    EXPECT_EQ(Text(moment), "1500-02-29 23:05:00.000");
}

TEST(CivilMomentTest, TimeBarText)
{
    const CCivilMoment moment = Moment(2026, 12, 16, 2, 32, 59.9);
    EXPECT_EQ(FormatMoment("{d}. {month} {yyyy}, {hh}:{mm} {zone}", moment, "Dezember", "CET"),
              "16. Dezember 2026, 02:32 CET");
    EXPECT_EQ(FormatMoment("{d} de {month} de {yyyy}, {hh}:{mm} {zone}", moment, "diciembre", "CET"),
              "16 de diciembre de 2026, 02:32 CET");
    const CCivilMoment early = Moment(1000, 3, 5, 0, 7);
    EXPECT_EQ(FormatMoment("{d}. {month} {yyyy}, {hh}:{mm} {zone}", early, "März", "LMT"), "5. März 1000, 00:07 LMT");
    EXPECT_EQ(FormatMoment("{month} {d}, {yyyy} {hh}:{mm}", Moment(2999, 12, 31, 23, 59), "December", "UTC"),
              "December 31, 2999 23:59");
    // Every other byte is copied, also braces that name nothing and a brace at the end.
    EXPECT_EQ(FormatMoment("{x} {D} {d {dd}} {", moment, "Dezember", "CET"), "{x} {D} {d {dd}} {");
    EXPECT_EQ(FormatMoment("{zone}{zone}{{d}}", moment, "Dezember", "EST"), "ESTEST{16}");
    EXPECT_EQ(FormatMoment("", moment, "Dezember", "CET"), "");
}

TEST(CivilMomentTest, PresentMomentIsTheSystemClock)
{
    const double before = 2440587.5 + static_cast<double>(std::time(nullptr)) / 86400.0;
    const double present = PresentJulianDay();
    const double after = 2440587.5 + static_cast<double>(std::time(nullptr) + 1) / 86400.0;
    EXPECT_GE(present, before);
    EXPECT_LE(present, after);
    EXPECT_GT(present, 2460000.5); // after 2023-02-24
}

TEST_F(CivilMomentZoneTest, BerlinWinterAndSummer)
{
    UseZone("Europe/Berlin");
    const double winter = JulianDayOf(Moment(2026, 12, 16, 1, 32));
    const CZoneAt cet = ZoneAt(winter);
    EXPECT_EQ(cet.offsetSeconds, 3600);
    EXPECT_EQ(cet.abbreviation, "CET");
    const CCivilMoment local = LocalOf(winter);
    EXPECT_EQ(FormatMoment("{d}. {month} {yyyy}, {hh}:{mm} {zone}", local, "Dezember", cet.abbreviation.c_str()),
              "16. Dezember 2026, 02:32 CET");
    EXPECT_EQ(FormatMoment("{d} de {month} de {yyyy}, {hh}:{mm} {zone}", local, "diciembre", cet.abbreviation.c_str()),
              "16 de diciembre de 2026, 02:32 CET");
    EXPECT_NEAR(JulianDayOfLocal(Moment(2026, 12, 16, 2, 32)), winter, kHalfMillisecond);

    const CZoneAt cest = ZoneAt(JulianDayOf(Moment(2026, 7, 1, 12)));
    EXPECT_EQ(cest.offsetSeconds, 7200);
    EXPECT_EQ(cest.abbreviation, "CEST");
    EXPECT_NEAR(JulianDayOfLocal(Moment(2026, 7, 1, 14)), JulianDayOf(Moment(2026, 7, 1, 12)), kHalfMillisecond);
}

TEST_F(CivilMomentZoneTest, BerlinGapOfSummerTime)
{
    UseZone("Europe/Berlin");
    // 2026-03-29: at 01:00 UT the clocks go from 02:00 CET to 03:00 CEST.
    const double change = JulianDayOf(Moment(2026, 3, 29, 1));
    EXPECT_EQ(ZoneAt(change - kSecond).abbreviation, "CET");
    EXPECT_EQ(ZoneAt(change - kSecond).offsetSeconds, 3600);
    EXPECT_EQ(ZoneAt(change).abbreviation, "CEST");
    EXPECT_EQ(ZoneAt(change).offsetSeconds, 7200);
    EXPECT_EQ(Text(LocalOf(change)), "2026-03-29 03:00:00.000");
    EXPECT_EQ(Text(LocalOf(change - kMinute)), "2026-03-29 01:59:00.000");

    struct CCase
    {
        CCivilMoment local;
        CCivilMoment ut;
    };
    const CCase cases[] = {
        {Moment(2026, 3, 29, 1, 59), Moment(2026, 3, 29, 0, 59)},
        {Moment(2026, 3, 29, 2, 0), Moment(2026, 3, 29, 1, 0)}, // in the gap: CET counts
        {Moment(2026, 3, 29, 2, 30), Moment(2026, 3, 29, 1, 30)},
        {Moment(2026, 3, 29, 2, 59), Moment(2026, 3, 29, 1, 59)},
        {Moment(2026, 3, 29, 3, 0), Moment(2026, 3, 29, 1, 0)},
        {Moment(2026, 3, 29, 3, 30), Moment(2026, 3, 29, 1, 30)},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(Text(CivilMomentOf(JulianDayOfLocal(c.local))), Text(c.ut)) << Text(c.local);
    // The moment typed in the gap is shown an hour later, in summer time.
    EXPECT_EQ(Text(LocalOf(JulianDayOfLocal(Moment(2026, 3, 29, 2, 30)))), "2026-03-29 03:30:00.000");
}

TEST_F(CivilMomentZoneTest, BerlinRepeatedHour)
{
    UseZone("Europe/Berlin");
    // 2026-10-25: at 01:00 UT the clocks go from 03:00 CEST back to 02:00 CET.
    const double change = JulianDayOf(Moment(2026, 10, 25, 1));
    EXPECT_EQ(ZoneAt(change - kSecond).abbreviation, "CEST");
    EXPECT_EQ(ZoneAt(change).abbreviation, "CET");
    struct CCase
    {
        CCivilMoment local;
        CCivilMoment ut;
    };
    const CCase cases[] = {
        {Moment(2026, 10, 25, 1, 59), Moment(2026, 10, 24, 23, 59)},
        {Moment(2026, 10, 25, 2, 0), Moment(2026, 10, 25, 0, 0)}, // the first of the two: CEST
        {Moment(2026, 10, 25, 2, 30), Moment(2026, 10, 25, 0, 30)},
        {Moment(2026, 10, 25, 2, 59), Moment(2026, 10, 25, 0, 59)},
        {Moment(2026, 10, 25, 3, 0), Moment(2026, 10, 25, 2, 0)},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(Text(CivilMomentOf(JulianDayOfLocal(c.local))), Text(c.ut)) << Text(c.local);
}

TEST_F(CivilMomentZoneTest, BerlinBefore1901AndAfter2038)
{
    UseZone("Europe/Berlin");
    // Before the zone's first change (1893) it keeps Berlin's mean solar time.
    const double medieval = JulianDayOf(Moment(1200, 6, 1, 12));
    EXPECT_EQ(medieval, 2159510.0);
    EXPECT_EQ(ZoneAt(medieval).offsetSeconds, 53 * 60 + 28);
    EXPECT_EQ(ZoneAt(medieval).abbreviation, "LMT");
    EXPECT_EQ(ZoneAt(kFirstShownDay).abbreviation, "LMT");
    EXPECT_EQ(Text(LocalOf(medieval)), "1200-06-01 12:53:28.000");
    EXPECT_NEAR(JulianDayOfLocal(Moment(1200, 6, 1, 12, 53, 28.0)), medieval, kHalfMillisecond);
    // A Julian date shown: 1500-02-29 exists on that calendar.
    EXPECT_EQ(Text(LocalOf(JulianDayOfLocal(Moment(1500, 2, 29, 0, 10)))), "1500-02-29 00:10:00.000");
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(1850, 1, 1))).abbreviation, "LMT");
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(1900, 1, 1))).abbreviation, "CET");

    // After the database's last change the zone's rule goes on: the last Sundays of
    // March and October at 01:00 UT.
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2500, 1, 15, 12))).abbreviation, "CET");
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2500, 1, 15, 12))).offsetSeconds, 3600);
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2500, 7, 1, 12))).abbreviation, "CEST");
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2500, 7, 1, 12))).offsetSeconds, 7200);
    const double spring2500 = JulianDayOf(Moment(2500, 3, 28, 1));
    EXPECT_EQ(ZoneAt(spring2500 - kSecond).abbreviation, "CET");
    EXPECT_EQ(ZoneAt(spring2500).abbreviation, "CEST");
    const double autumn2500 = JulianDayOf(Moment(2500, 10, 31, 1));
    EXPECT_EQ(ZoneAt(autumn2500 - kSecond).abbreviation, "CEST");
    EXPECT_EQ(ZoneAt(autumn2500).abbreviation, "CET");
    EXPECT_EQ(Text(CivilMomentOf(JulianDayOfLocal(Moment(2500, 3, 28, 2, 30)))), "2500-03-28 01:30:00.000");
    EXPECT_EQ(Text(CivilMomentOf(JulianDayOfLocal(Moment(2500, 10, 31, 2, 30)))), "2500-10-31 00:30:00.000");
    // The last shown moment, and 2039, the first year past a 32-bit time_t.
    EXPECT_EQ(Text(LocalOf(kLastShownDay - kMinute)), "3000-01-01 00:58:00.000");
    EXPECT_EQ(ZoneAt(kLastShownDay).abbreviation, "CET");
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2039, 7, 1))).abbreviation, "CEST");
}

TEST_F(CivilMomentZoneTest, EveryQuarterHourOfBerlinsAndNewYorksYear)
{
    for (const char* zone : {"Europe/Berlin", "America/New_York"})
    {
        UseZone(zone);
        int shifted = 0;
        for (double day = JulianDayOf(Moment(2026, 1, 1)); day < JulianDayOf(Moment(2027, 1, 1)); day += 1.0)
        {
            for (int quarter = 0; quarter < 96; ++quarter)
            {
                const CCivilMoment local = CivilMomentOf(day + quarter * 15 * kMinute);
                const double ut = JulianDayOfLocal(local);
                const CCivilMoment shown = LocalOf(ut);
                if (SameMoment(shown, local))
                {
                    // A repeated local moment takes the first of its two: an hour earlier
                    // it was not already the same local time.
                    EXPECT_FALSE(SameMoment(LocalOf(ut - 1.0 / 24.0), local)) << zone << " " << Text(local);
                    continue;
                }
                // Only a moment in a gap is shown otherwise: an hour later, by the offset before.
                ++shifted;
                EXPECT_NEAR(JulianDayOf(shown) - JulianDayOf(local), 1.0 / 24.0, kHalfMillisecond)
                    << zone << " " << Text(local);
                EXPECT_EQ(ZoneAt(ut).offsetSeconds - ZoneAt(ut - 1.0 / 24.0).offsetSeconds, 3600)
                    << zone << " " << Text(local);
            }
        }
        EXPECT_EQ(shifted, 4) << zone; // 02:00, 02:15, 02:30 and 02:45 of the spring change
    }
}

TEST_F(CivilMomentZoneTest, NewYork)
{
    UseZone("America/New_York");
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2026, 1, 15, 12))).offsetSeconds, -5 * 3600);
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2026, 1, 15, 12))).abbreviation, "EST");
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2026, 7, 1, 12))).offsetSeconds, -4 * 3600);
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2026, 7, 1, 12))).abbreviation, "EDT");
    // Local mean time of New York before 1883: -4:56:02.
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(1800, 1, 1))).offsetSeconds, -(4 * 3600 + 56 * 60 + 2));
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(1800, 1, 1))).abbreviation, "LMT");
    // The first shown moment is still 999-12-31 there.
    EXPECT_EQ(Text(LocalOf(kFirstShownDay)), "999-12-31 19:03:58.000");
    // 2026-03-08 02:30 never was: EST counts, 07:30 UT; 2026-11-01 01:30 was twice: EDT first.
    EXPECT_EQ(Text(CivilMomentOf(JulianDayOfLocal(Moment(2026, 3, 8, 2, 30)))), "2026-03-08 07:30:00.000");
    EXPECT_EQ(Text(CivilMomentOf(JulianDayOfLocal(Moment(2026, 11, 1, 1, 30)))), "2026-11-01 05:30:00.000");
    EXPECT_EQ(Text(CivilMomentOf(JulianDayOfLocal(Moment(2026, 11, 1, 2, 30)))), "2026-11-01 07:30:00.000");
    // After 2038 by the rule: the second Sunday of March, the first of November.
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2999, 7, 1))).abbreviation, "EDT");
    EXPECT_EQ(ZoneAt(JulianDayOf(Moment(2999, 12, 31, 12))).abbreviation, "EST");
    EXPECT_EQ(Text(CivilMomentOf(JulianDayOfLocal(Moment(2999, 12, 31, 23, 59)))), "3000-01-01 04:59:00.000");
}

TEST_F(CivilMomentZoneTest, Utc)
{
    UseZone("UTC");
    for (double julianDay : {kFirstShownDay, 2299160.5, 2451545.0, 2461390.5, kLastShownDay})
    {
        const CZoneAt zone = ZoneAt(julianDay);
        EXPECT_EQ(zone.offsetSeconds, 0) << julianDay;
        EXPECT_EQ(zone.abbreviation, "UTC") << julianDay;
        EXPECT_NEAR(JulianDayOfLocal(CivilMomentOf(julianDay)), julianDay, kHalfMillisecond);
    }
}

TEST_F(CivilMomentZoneTest, MomentsTheDatabaseCannotPlaceAreUt)
{
    UseZone("Europe/Berlin");
    for (double julianDay : {1e13, -1e13, 1e300, HUGE_VAL, -HUGE_VAL, std::nan("")})
    {
        const CZoneAt zone = ZoneAt(julianDay);
        EXPECT_EQ(zone.offsetSeconds, 0) << julianDay;
        EXPECT_EQ(zone.abbreviation, "UTC") << julianDay;
    }
}
