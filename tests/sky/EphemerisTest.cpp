#include "sky/Ephemeris.h"

#include "sky/MoonOrbits.h"

#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The reference tables in tests/data/sky come from PyEphem, a second ephemeris independent of
// ERFA, at the same TT; tools/make_sky_fixtures.py writes them and their headers say how.

namespace {

const double kJ2000 = ERFA_DJ00;

double Degrees(double radians)
{
    return radians * ERFA_DR2D;
}

double JulianDayOfYear(double year)
{
    return kJ2000 + (year - 2000.0) * 365.25;
}

// a - b for angles in degrees, brought into -180..180.
double AngleDifference(double a, double b)
{
    double difference = std::fmod(a - b, 360.0);
    if (difference > 180.0)
        difference -= 360.0;
    if (difference < -180.0)
        difference += 360.0;
    return difference;
}

double Dot(const CSkyVector& a, const CSkyVector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const CSkyVector& v)
{
    return std::sqrt(Dot(v, v));
}

// The angle between two directions in degrees.
double AngleBetween(const CSkyVector& a, const CSkyVector& b)
{
    const CSkyVector cross = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return Degrees(std::atan2(Length(cross), Dot(a, b)));
}

const CSkyVector kPole = {0.0, 1.0, 0.0};

const char* const kPlanetNames[8] = {"Merkur", "Venus", "Erde", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"};

struct CTableRow
{
    std::string label;
    double julianDay = 0.0; // UT
    std::vector<double> values;
};

// A table of tests/data/sky: per line a label, a Julian Day and columnCount numbers; lines
// starting with # are comments.
std::vector<CTableRow> ReadSkyTable(const std::string& name, size_t columnCount)
{
    const char* data = std::getenv("DIEASTRULEN_TEST_DATA");
    if (data == nullptr)
    {
        ADD_FAILURE() << "DIEASTRULEN_TEST_DATA is not set";
        return {};
    }
    const std::string path = std::string(data) + "/sky/" + name;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::vector<CTableRow> rows;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        CTableRow row;
        fields >> row.label >> row.julianDay;
        double value = 0.0;
        while (fields >> value)
            row.values.push_back(value);
        EXPECT_EQ(row.values.size(), columnCount) << path << ": " << line;
        if (row.values.size() == columnCount)
            rows.push_back(row);
    }
    EXPECT_FALSE(rows.empty()) << path;
    return rows;
}

// The largest difference of one quantity against the reference, printed with the test's
// output so that a run shows how close the two ephemerides came.
class CLargestDifference
{
public:
    explicit CLargestDifference(std::string what) : m_what(std::move(what)) {}
    ~CLargestDifference()
    {
        std::printf("largest difference, %s: %.6f at %s\n", m_what.c_str(), m_largest, m_label.c_str());
    }
    void Note(double difference, const std::string& label)
    {
        if (std::fabs(difference) < m_largest)
            return;
        m_largest = std::fabs(difference);
        m_label = label;
    }

private:
    std::string m_what;
    double m_largest = 0.0;
    std::string m_label = "-";
};

// ---- Delta T -------------------------------------------------------------------------------------

// The lunar secular acceleration correction of the NASA eclipse pages, for the rows below.
double LunarCorrection(double year)
{
    return -0.000012932 * (year - 1955.0) * (year - 1955.0);
}

TEST(EphemerisDeltaT, PublishedValues)
{
    // NASA eclipse pages, "Historical values of Delta T": Morrison and Stephenson (2004) to
    // 1600, telescopic and then atomic-clock values after, in whole seconds to 1950 and tenths
    // from 1955. Outside 1955..2005 the correction for the Moon's secular acceleration is
    // added. Tolerances: to 1600 the polynomials' fit to the table, then the table's rounding.
    // From 2150 the long-term parabola -20 + 32 ((y - 1820) / 100)^2 is the published value.
    struct CCase
    {
        double year;
        double seconds;
        double tolerance;
    };
    const CCase cases[] = {
        {1000, 1570.0 + LunarCorrection(1000), 5.0},
        {1100, 1090.0 + LunarCorrection(1100), 5.0},
        {1200, 740.0 + LunarCorrection(1200), 5.0},
        {1300, 490.0 + LunarCorrection(1300), 3.0},
        {1400, 320.0 + LunarCorrection(1400), 3.0},
        {1500, 200.0 + LunarCorrection(1500), 2.0},
        {1600, 120.0 + LunarCorrection(1600), 0.5},
        {1700, 9.0 + LunarCorrection(1700), 0.5},
        {1750, 13.0 + LunarCorrection(1750), 0.5},
        {1800, 14.0 + LunarCorrection(1800), 0.5},
        {1850, 7.0 + LunarCorrection(1850), 0.5},
        {1900, -3.0 + LunarCorrection(1900), 0.5},
        {1950, 29.0 + LunarCorrection(1950), 0.5},
        {1955, 31.1, 0.1},
        {1965, 35.7, 0.1},
        {1975, 45.5, 0.1},
        {1985, 54.3, 0.1},
        {1995, 60.8, 0.1},
        {2000, 63.8, 0.1},
        {2005, 64.7, 0.1},
        {2200, -20.0 + 32.0 * 3.8 * 3.8 + LunarCorrection(2200), 0.05},
        {3000, -20.0 + 32.0 * 11.8 * 11.8 + LunarCorrection(3000), 0.05},
    };
    for (const CCase& c : cases)
        EXPECT_NEAR(DeltaTSeconds(JulianDayOfYear(c.year)), c.seconds, c.tolerance) << c.year;
}

TEST(EphemerisDeltaT, PiecesJoin)
{
    // The polynomials are made to meet at the years between them; a wrong coefficient or
    // bound shows as a step.
    const double boundaries[] = {500, 1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150};
    const double halfDay = 0.5;
    for (double year : boundaries)
    {
        const double jd = JulianDayOfYear(year);
        EXPECT_NEAR(DeltaTSeconds(jd + halfDay), DeltaTSeconds(jd - halfDay), 0.3) << year;
    }
}

TEST(EphemerisDeltaT, ReferenceTablesStandAtTheSameTerrestrialTime)
{
    // The tables' tool evaluates the reference at UT + its own reckoning of this Delta T.
    CLargestDifference largest("Delta T against the tables' (s)");
    const struct
    {
        const char* name;
        size_t columns;
    } tables[] = {{"planets.txt", 33}, {"moon.txt", 5}, {"saturn.txt", 3}};
    for (const auto& table : tables)
    {
        for (const CTableRow& row : ReadSkyTable(table.name, table.columns))
        {
            const double difference = DeltaTSeconds(row.julianDay) - row.values[0];
            largest.Note(difference, row.label);
            EXPECT_NEAR(difference, 0.0, 1e-3) << table.name << " " << row.label;
        }
    }
}

// ---- planets -------------------------------------------------------------------------------------

// planets.txt: delta_t, then per planet longitude, latitude, distance, phase angle.
double PlanetColumn(const CTableRow& row, int body, int quantity)
{
    return row.values[1 + 4 * body + quantity];
}

TEST(EphemerisPlanets, HeliocentricPlacesMatchReference)
{
    const std::vector<CTableRow> rows = ReadSkyTable("planets.txt", 33);
    for (int body = 0; body < 8; ++body)
    {
        const std::string name = kPlanetNames[body];
        CLargestDifference longitudes(name + " longitude (degrees)");
        CLargestDifference latitudes(name + " latitude (degrees)");
        CLargestDifference distances(name + " distance (relative)");
        for (const CTableRow& row : rows)
        {
            SCOPED_TRACE(name + " " + row.label);
            const double longitude = PlanetLongitude(body, row.julianDay);
            EXPECT_GE(longitude, 0.0);
            EXPECT_LT(longitude, 360.0);
            const double dLongitude = AngleDifference(longitude, PlanetColumn(row, body, 0));
            longitudes.Note(dLongitude, row.label);
            EXPECT_NEAR(dLongitude, 0.0, 0.05);

            const CSkyVector p = PlanetHeliocentric(body, row.julianDay);
            const double distance = Length(p);
            const double dLatitude = Degrees(std::asin(p.z / distance)) - PlanetColumn(row, body, 1);
            latitudes.Note(dLatitude, row.label);
            EXPECT_NEAR(dLatitude, 0.0, 0.05);
            const double dDistance = distance / PlanetColumn(row, body, 2) - 1.0;
            distances.Note(dDistance, row.label);
            EXPECT_NEAR(dDistance, 0.0, 1e-3);
        }
    }
}

TEST(EphemerisPlanets, SunAndEarthSeenFromThePlanetMatchThePhaseAngle)
{
    const std::vector<CTableRow> rows = ReadSkyTable("planets.txt", 33);
    CLargestDifference largest("phase angle (degrees)");
    for (int body = 0; body < 8; ++body)
    {
        if (body == 2)
            continue;
        for (const CTableRow& row : rows)
        {
            const CPlanetSky sky = PlanetSkyAt(body, row.julianDay);
            const double difference = AngleBetween(sky.sun, sky.earth) - PlanetColumn(row, body, 3);
            largest.Note(difference, std::string(kPlanetNames[body]) + " " + row.label);
            EXPECT_NEAR(difference, 0.0, 0.1) << kPlanetNames[body] << " " << row.label;
        }
    }
}

// ---- the Moon and the Sun ------------------------------------------------------------------------

TEST(EphemerisMoon, ElongationAndPlaceMatchReference)
{
    // moon.txt: delta_t, elongation, ecliptic longitude and latitude, distance in AU.
    CLargestDifference elongations("Moon's elongation (degrees)");
    CLargestDifference longitudes("Moon's longitude (degrees)");
    CLargestDifference latitudes("Moon's latitude (degrees)");
    CLargestDifference distances("Moon's distance (relative)");
    for (const CTableRow& row : ReadSkyTable("moon.txt", 5))
    {
        SCOPED_TRACE(row.label);
        const double elongation = MoonElongation(row.julianDay);
        EXPECT_GE(elongation, 0.0);
        EXPECT_LE(elongation, 180.0);
        elongations.Note(elongation - row.values[1], row.label);
        EXPECT_NEAR(elongation, row.values[1], 0.5);

        const CSkyVector moon = MoonGeocentric(row.julianDay);
        const double distance = Length(moon);
        const double dLongitude = AngleDifference(Degrees(std::atan2(moon.y, moon.x)), row.values[2]);
        longitudes.Note(dLongitude, row.label);
        EXPECT_NEAR(dLongitude, 0.0, 0.5);
        const double dLatitude = Degrees(std::asin(moon.z / distance)) - row.values[3];
        latitudes.Note(dLatitude, row.label);
        EXPECT_NEAR(dLatitude, 0.0, 0.5);
        distances.Note(distance / row.values[4] - 1.0, row.label);
        EXPECT_NEAR(distance / row.values[4], 1.0, 1e-3);
    }
}

TEST(EphemerisSubsolar, PointMatchesReference)
{
    // subsolar.txt: latitude, longitude.
    CLargestDifference latitudes("subsolar latitude (degrees)");
    CLargestDifference longitudes("subsolar longitude (degrees)");
    for (const CTableRow& row : ReadSkyTable("subsolar.txt", 2))
    {
        SCOPED_TRACE(row.label);
        const CGroundPoint point = SubsolarPoint(row.julianDay);
        EXPECT_GT(point.longitude, -180.0);
        EXPECT_LE(point.longitude, 180.0);
        latitudes.Note(point.latitude - row.values[0], row.label);
        EXPECT_NEAR(point.latitude, row.values[0], 1.0);
        const double dLongitude = AngleDifference(point.longitude, row.values[1]);
        longitudes.Note(dLongitude, row.label);
        EXPECT_NEAR(dLongitude, 0.0, 1.0);
    }
}

// ---- planet frames -------------------------------------------------------------------------------

const double kFrameMoments[] = {JulianDayOfYear(1000.3),  JulianDayOfYear(1600.1), JulianDayOfYear(2000.0),
                                JulianDayOfYear(2024.45), JulianDayOfYear(2400.8), JulianDayOfYear(2999.9)};

TEST(EphemerisFrames, SunOnTheXAxisSideAndUnitDirections)
{
    for (int body = 0; body < 8; ++body)
    {
        for (double jd : kFrameMoments)
        {
            SCOPED_TRACE(std::string(kPlanetNames[body]) + " " + std::to_string(jd));
            const CPlanetSky sky = PlanetSkyAt(body, jd);
            EXPECT_NEAR(sky.sun.z, 0.0, 1e-12);
            EXPECT_GT(sky.sun.x, 0.0);
            EXPECT_NEAR(Length(sky.sun), 1.0, 1e-12);
            EXPECT_NEAR(Length(sky.earth), 1.0, 1e-12);
            EXPECT_NEAR(Length(sky.eclipticNorth), 1.0, 1e-12);
            EXPECT_GE(sky.spin, 0.0);
            EXPECT_LT(sky.spin, 360.0);
            if (body == 2)
            {
                EXPECT_NEAR(AngleBetween(sky.earth, sky.sun), 0.0, 1e-9);
            }
        }
    }
}

TEST(EphemerisFrames, EarthsPoleAndSpinMatchTheSubsolarPoint)
{
    // The Sun stands over the latitude of its declination: its elevation above the Earth's
    // equator. Greenwich lies east of the Sun's meridian by minus the subsolar longitude, so
    // at true noon in Greenwich (in the table 2024-11-03 11:43:35 and 2024-02-11 12:14:13 UT,
    // the equation of time's extremes) the spin is 0.
    CLargestDifference elevations("Earth frame: Sun's elevation against declination (degrees)");
    CLargestDifference spins("Earth frame: spin against minus subsolar longitude (degrees)");
    for (const CTableRow& row : ReadSkyTable("subsolar.txt", 2))
    {
        SCOPED_TRACE(row.label);
        const CPlanetSky sky = PlanetSkyAt(2, row.julianDay);
        const double elevation = Degrees(std::asin(sky.sun.y));
        elevations.Note(elevation - row.values[0], row.label);
        EXPECT_NEAR(elevation, row.values[0], 1.0);
        const double dSpin = AngleDifference(sky.spin, -row.values[1]);
        spins.Note(dSpin, row.label);
        EXPECT_NEAR(dSpin, 0.0, 1.0);
    }
}

TEST(EphemerisFrames, EclipticNorthLiesAtThePlanetsObliquity)
{
    // NASA's planetary fact sheets: obliquity to the orbit and the orbit's inclination to the
    // ecliptic, in degrees. Y is the IAU north pole, on the north side of the invariable plane:
    // for Venus and Uranus, which turn backwards, 180 less their obliquity.
    struct CCase
    {
        int body;
        double obliquity;
        double inclination;
    };
    const CCase cases[] = {{0, 0.034, 7.0}, {1, 180.0 - 177.4, 3.4}, {2, 23.44, 0.0},          {3, 25.19, 1.85},
                           {4, 3.13, 1.30}, {5, 26.73, 2.49},        {6, 180.0 - 97.77, 0.77}, {7, 28.32, 1.77}};
    for (const CCase& c : cases)
    {
        for (double jd : {JulianDayOfYear(1600.0), JulianDayOfYear(2000.0), JulianDayOfYear(2400.0)})
        {
            const CPlanetSky sky = PlanetSkyAt(c.body, jd);
            EXPECT_NEAR(AngleBetween(sky.eclipticNorth, kPole), c.obliquity, c.inclination + 0.3)
                << kPlanetNames[c.body] << " " << jd;
        }
    }
}

TEST(EphemerisFrames, SaturnsRingTiltsMatchReference)
{
    // saturn.txt: delta_t, the Sun's and the Earth's latitude over the ring plane.
    CLargestDifference sunTilts("Saturn: Sun's latitude over the rings (degrees)");
    CLargestDifference earthTilts("Saturn: Earth's latitude over the rings (degrees)");
    for (const CTableRow& row : ReadSkyTable("saturn.txt", 3))
    {
        SCOPED_TRACE(row.label);
        const CPlanetSky sky = PlanetSkyAt(5, row.julianDay);
        const double sunTilt = Degrees(std::asin(sky.sun.y));
        sunTilts.Note(sunTilt - row.values[1], row.label);
        EXPECT_NEAR(sunTilt, row.values[1], 0.1);
        const double earthTilt = Degrees(std::asin(sky.earth.y));
        earthTilts.Note(earthTilt - row.values[2], row.label);
        EXPECT_NEAR(earthTilt, row.values[2], 0.1);
    }
}

TEST(EphemerisFrames, SpinComesBackAfterOneSolarDay)
{
    // The spin counts from the Sun's direction, so after one mean solar day (NASA's fact
    // sheets; Mars's sol of 24 h 39 min 35.244 s) it is back, up to the equation of time's
    // change over that day: up to 1.6 degrees for Venus, whose solar day lasts half its year.
    // Turning the wrong way misses by 1 degree (Mars), 2 (the Earth) or 14 (Venus).
    struct CCase
    {
        int body;
        double solarDayHours;
        double tolerance;
    };
    const CCase cases[] = {
        {0, 4222.6, 0.5}, {1, 2802.0, 2.0}, {2, 24.0, 0.5}, {3, 24.0 + 39.0 / 60 + 35.244 / 3600, 0.5}};
    for (const CCase& c : cases)
    {
        ASSERT_TRUE(PrimeMeridianKnown(c.body));
        for (double jd : kFrameMoments)
        {
            const double before = PlanetSkyAt(c.body, jd).spin;
            const double after = PlanetSkyAt(c.body, jd + c.solarDayHours / 24.0).spin;
            EXPECT_NEAR(AngleDifference(after, before), 0.0, c.tolerance) << kPlanetNames[c.body] << " " << jd;
        }
    }
    for (int body = 4; body < 8; ++body)
        EXPECT_FALSE(PrimeMeridianKnown(body)) << kPlanetNames[body];
}

// ---- moons ---------------------------------------------------------------------------------------

TEST(EphemerisMoons, EarthsMoonCirclesNearTheEcliptic)
{
    // Its orbit leans 4.99 to 5.30 degrees on the ecliptic, which leans 23.3 to 23.6 degrees
    // (years 1000..3000) on the equator; perigee and apogee lie between 356 000 and 407 000 km.
    // moon.txt: delta_t, elongation, then the place.
    for (const CTableRow& row : ReadSkyTable("moon.txt", 5))
    {
        SCOPED_TRACE(row.label);
        const CPlanetSky sky = PlanetSkyAt(2, row.julianDay);
        ASSERT_EQ(sky.moonCount, 1);
        const CMoonSky& moon = sky.moons[0];
        EXPECT_NEAR(Length(moon.normal), 1.0, 1e-12);
        EXPECT_LT(AngleBetween(moon.normal, sky.eclipticNorth), 5.5);
        EXPECT_LT(AngleBetween(moon.normal, kPole), 29.0);
        EXPECT_GT(Length(moon.position), 356000.0);
        EXPECT_LT(Length(moon.position), 407000.0);
        EXPECT_NEAR(AngleBetween(moon.position, sky.sun), row.values[1], 0.5);
    }
}

TEST(EphemerisMoons, OuterMoonsInTheBodyTablesOrder)
{
    // Each moon is its planetocentric position turned into the planet's frame (the same
    // length), one whose position is unknown stays at the centre with no normal. The regular
    // moons circle in their planet's equator (inclinations under 5 degrees), Uranus's as Uranus
    // turns, which is clockwise seen from its IAU north pole (180 degrees), Triton against
    // Neptune's turn (157 degrees); Iapetus and Nereid circle in planes of their own: their
    // Laplace planes, 15.2 and 29.9 degrees from their planet's pole (JPL), by their orbits'
    // inclinations on those (8.3 and 7.1 degrees) at most.
    struct CMoonCase
    {
        const char* name;
        double inclination;
        double tolerance;
    };
    struct CCase
    {
        int body;
        std::vector<CMoonCase> moons;
    };
    const CCase cases[] = {
        {4, {{"Io", 0.0, 3.0}, {"Europa", 0.0, 3.0}, {"Ganymed", 0.0, 3.0}, {"Kallisto", 0.0, 3.0}}},
        {5,
         {{"Titan", 0.0, 3.0}, {"Rhea", 0.0, 3.0}, {"Dione", 0.0, 3.0}, {"Tethys", 0.0, 3.0}, {"Iapetus", 15.2, 8.5}}},
        {6,
         {{"Oberon", 180.0, 5.0},
          {"Titania", 180.0, 5.0},
          {"Umbriel", 180.0, 5.0},
          {"Ariel", 180.0, 5.0},
          {"Miranda", 180.0, 5.0}}},
        {7, {{"Triton", 157.0, 5.0}, {"Nereid", 29.9, 7.3}}},
    };
    const double jdUt = JulianDayOfYear(2024.45);
    const double jdTt = jdUt + DeltaTSeconds(jdUt) / 86400.0;
    for (const CCase& c : cases)
    {
        const CPlanetSky sky = PlanetSkyAt(c.body, jdUt);
        ASSERT_EQ(sky.moonCount, static_cast<int>(c.moons.size())) << kPlanetNames[c.body];
        for (size_t i = 0; i < c.moons.size(); ++i)
        {
            SCOPED_TRACE(c.moons[i].name);
            const CMoonSky& moon = sky.moons[i];
            CMoonPosition icrs;
            if (!MoonPositionAt(c.moons[i].name, jdTt, icrs))
            {
                EXPECT_EQ(Length(moon.position), 0.0);
                EXPECT_EQ(Length(moon.normal), 0.0);
                continue;
            }
            const double distance = Length({icrs.x, icrs.y, icrs.z});
            EXPECT_NEAR(Length(moon.position), distance, 1e-9 * distance);
            EXPECT_NEAR(Length(moon.normal), 1.0, 1e-12);
            EXPECT_NEAR(AngleBetween(moon.normal, kPole), c.moons[i].inclination, c.moons[i].tolerance);
        }
    }
}

} // namespace
