// Where PlaceView puts the bodies of a view, against PyEphem's places (the fixtures' files
// say how they were made) and properties of the scene; and that the cache changes nothing.
#include "sky/SkyPlacement.h"

#include "sky/Ephemeris.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

double Dot(const CScenePoint& a, const CScenePoint& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const CScenePoint& a)
{
    return std::sqrt(Dot(a, a));
}

double AngleBetween(const CScenePoint& a, const CScenePoint& b)
{
    return std::acos(std::max(-1.0, std::min(1.0, Dot(a, b) / (Length(a) * Length(b))))) * ERFA_DR2D;
}

CScenePoint Light(const CSkyPlacement& p)
{
    return CScenePoint{p.light[0], p.light[1], p.light[2]};
}

// A view of body with satellites on orbits of 10, 20, ... scene units.
CSkyView ViewOf(int body)
{
    CSkyView view;
    view.body = body;
    const int count = body == kSunView ? kSkyPlanets : MoonCount(body);
    for (int i = 0; i < count; ++i)
        view.satellites.push_back(CSkyViewSatellite{10.0 * (i + 1), 0.0});
    return view;
}

// The exact places of a moment: a frame of no length.
CSkyPlacement PlacedAt(int body, double moment)
{
    CSkyCache cache;
    return PlaceView(ViewOf(body), moment, 0.0, 0.0, CShownAngles(), cache);
}

// The numbers of the rows of a fixture of tests/data/sky (# starts a comment).
std::vector<std::vector<std::string>> Rows(const char* name)
{
    const char* data = std::getenv("DIEASTRULEN_TEST_DATA");
    std::ifstream in(std::string(data != nullptr ? data : "tests/data") + "/sky/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string field; fields >> field;)
            row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

double Number(const std::vector<std::string>& row, std::size_t column)
{
    return std::stod(row.at(column));
}

bool InPlanetsYears(double julianDayUt)
{
    return julianDayUt > 2086307.5 && julianDayUt < 2816787.5; // eraPlan94's 1000..3000
}

} // namespace

// The Sun view: each planet on its circle at its heliocentric longitude of date, in the
// ecliptic plane; the Sun a point light at the origin; the Earth's direction at its longitude.
TEST(SkyPlacement, TheSunViewPutsThePlanetsAtTheirLongitudes)
{
    for (const auto& row : Rows("planets.txt"))
    {
        const double moment = Number(row, 1);
        if (!InPlanetsYears(moment))
            continue;
        SCOPED_TRACE(row[0]);
        const CSkyPlacement placed = PlacedAt(kSunView, moment);
        ASSERT_EQ(placed.satellites.size(), static_cast<std::size_t>(kSkyPlanets));
        for (int body = 0; body < kSkyPlanets; ++body)
        {
            const CPlacedSatellite& planet = placed.satellites[body];
            const double longitude = Number(row, 3 + 4 * body);
            EXPECT_TRUE(planet.placed);
            EXPECT_NEAR(std::remainder(TurnAngle(planet.position) - longitude, 360.0), 0.0, 0.05) << body;
            EXPECT_NEAR(Length(planet.position), 10.0 * (body + 1), 1e-9) << body;
            EXPECT_EQ(planet.position.y, 0.0);
        }
        EXPECT_NEAR(std::remainder(TurnAngle(placed.earth) - Number(row, 3 + 4 * 2), 360.0), 0.0, 0.05);
        EXPECT_EQ(placed.light[3], 1.0f);
        EXPECT_EQ(Length(Light(placed)), 0.0);
        EXPECT_EQ(placed.eclipticNorth.y, 1.0);
    }
}

// A planet view: the light comes from the Sun, which stands from the Earth's direction by the
// planet's phase angle; in the Earth view the Earth's north is up, ecliptic north 23.4
// degrees from it.
TEST(SkyPlacement, APlanetViewIsLitFromTheSunAtThePhaseAngle)
{
    for (const auto& row : Rows("planets.txt"))
    {
        const double moment = Number(row, 1);
        if (!InPlanetsYears(moment))
            continue;
        SCOPED_TRACE(row[0]);
        for (int body : {2, 4, 5, 7})
        {
            const CSkyPlacement placed = PlacedAt(body, moment);
            EXPECT_EQ(placed.light[3], 0.0f);
            EXPECT_NEAR(Length(Light(placed)), 1.0, 1e-6);
            EXPECT_NEAR(Light(placed).z, 0.0, 1e-6) << "the Sun lies in the frame's x-y plane";
            if (body != 2)
                EXPECT_NEAR(AngleBetween(Light(placed), placed.earth), Number(row, 4 + 4 * body + 2), 0.05) << body;
            else
                EXPECT_NEAR(AngleBetween(placed.eclipticNorth, CScenePoint{0.0, 1.0, 0.0}),
                            eraObl06(moment, 0.0) * ERFA_DR2D, 0.01);
        }
    }
}

// The Earth view: the Moon on its orbit radius, at its elongation from the Sun and its
// ecliptic latitude as PyEphem has them.
TEST(SkyPlacement, TheEarthViewPutsTheMoonWherePyEphemHasIt)
{
    for (const auto& row : Rows("moon.txt"))
    {
        const double moment = Number(row, 1);
        SCOPED_TRACE(row[0]);
        const CSkyPlacement placed = PlacedAt(2, moment);
        ASSERT_EQ(placed.satellites.size(), 1u);
        const CPlacedSatellite& moon = placed.satellites[0];
        ASSERT_TRUE(moon.placed);
        EXPECT_NEAR(Length(moon.position), 10.0, 1e-9);
        EXPECT_TRUE(moon.path.empty());
        EXPECT_NEAR(AngleBetween(moon.position, Light(placed)), Number(row, 3), 0.5);
        const double latitude = 90.0 - AngleBetween(moon.position, placed.eclipticNorth);
        EXPECT_NEAR(latitude, Number(row, 5), 0.05);
        EXPECT_NEAR(Dot(moon.orbitNormal, moon.position), 0.0, 0.1) << "the Moon lies in its orbit's plane";
    }
}

// Jupiter's and Saturn's moons stand from the Sun, seen from their planet, as PyEphem's do
// (an angle that needs no common frame); each on its orbit radius.
TEST(SkyPlacement, TheMoonsStandFromTheSunAsPyEphemHasThem)
{
    const std::map<std::string, double> tolerance = {
        {"Io", 2.0},   {"Europa", 2.0}, {"Ganymed", 2.0}, {"Kallisto", 2.0}, {"Titan", 3.0},
        {"Rhea", 3.0}, {"Dione", 3.0},  {"Tethys", 3.0},  {"Iapetus", 10.5},
    };
    for (const auto& row : Rows("moon_directions.txt"))
    {
        int body = 0;
        int moon = 0;
        if (tolerance.count(row[1]) == 0 || !FindMoon(row[1].c_str(), body, moon))
            continue;
        const double tt = Number(row, 0);
        const double ut = tt - DeltaTSeconds(tt) / ERFA_DAYSEC;
        const CSkyPlacement placed = PlacedAt(body, ut);
        const CPlacedSatellite& m = placed.satellites[moon];
        ASSERT_TRUE(m.placed) << row[1];
        const CScenePoint reference{Number(row, 2), Number(row, 3), Number(row, 4)};
        const CScenePoint sun{Number(row, 5), Number(row, 6), Number(row, 7)};
        EXPECT_NEAR(AngleBetween(m.position, Light(placed)), AngleBetween(reference, sun), tolerance.at(row[1]))
            << row[1] << " at TT " << row[0];
        EXPECT_NEAR(Length(m.position), 10.0 * (moon + 1), 1e-9) << row[1];
    }
}

// Neptune's view: Triton on a circle, Nereid on its sampled ellipse, its place on that line.
TEST(SkyPlacement, NereidStandsOnItsSampledEllipse)
{
    for (double moment : {2451545.0, 2460000.25, 2524593.5})
    {
        const CSkyPlacement placed = PlacedAt(7, moment);
        EXPECT_TRUE(placed.satellites[0].path.empty());
        const CPlacedSatellite& nereid = placed.satellites[1];
        ASSERT_EQ(nereid.path.size(), 128u);
        double nearest = 1e300;
        double farthest = 0.0;
        double closest = 1e300;
        for (const CScenePoint& p : nereid.path)
        {
            nearest = std::min(nearest, Length(p));
            farthest = std::max(farthest, Length(p));
            closest = std::min(closest, AngleBetween(p, nereid.position));
        }
        EXPECT_NEAR(0.5 * (nearest + farthest), 20.0, 1e-9);
        EXPECT_GT(farthest / nearest, 6.0); // e = 0.75: (1 + e) / (1 - e) = 7
        EXPECT_GE(Length(nereid.position), 0.99 * nearest);
        EXPECT_LE(Length(nereid.position), 1.01 * farthest);
        EXPECT_LT(closest, 5.0 + std::fabs(nereid.pathTurn)) << moment;
        EXPECT_LT(std::fabs(nereid.pathTurn), 3.0) << "the ellipse is sampled once a year";
    }
}

// At the one-year rung the Moon's month passes 13 times a second, 160 degrees in a frame
// of 1/30 s: it is shown turning at the stand-in's rate, a few degrees a frame.
TEST(SkyPlacement, AtTheYearRungTheMoonTurnsAtTheStandInsRate)
{
    const double frame = 1.0 / 30.0;
    const CSkyView view = ViewOf(2);
    CSkyCache cache;
    double moment = 2461390.5;
    CSkyPlacement placed = PlaceView(view, moment, ERFA_DJY, frame, CShownAngles(), cache);
    for (int k = 0; k < 30; ++k)
    {
        moment += ERFA_DJY * frame;
        const CSkyPlacement next = PlaceView(view, moment, ERFA_DJY, frame, placed.angles, cache);
        const double step = AngleBetween(placed.satellites[0].position, next.satellites[0].position);
        // The shown angle turns by 3 degrees about y; turned about the Moon's orbit normal,
        // 28 degrees at most from y, the Moon moves a few degrees (not 160).
        EXPECT_GT(step, 0.5 * CShownAngle::kStandInDegreesPerSecond * frame) << k;
        EXPECT_LT(step, 4.0 * CShownAngle::kStandInDegreesPerSecond * frame) << k;
        placed = next;
    }
}

// A cold and a warm cache give the same numbers, bit for bit, whatever the cache saw before.
TEST(SkyCache, AColdAndAWarmCacheGiveEqualPlacements)
{
    for (int body : {kSunView, 2, 4, 5, 7})
    {
        SCOPED_TRACE(body);
        for (double moment : {2451545.3, 2460000.75, 2460001.2})
        {
            CSkyCache cold;
            const CSkyPlacement a = PlaceView(ViewOf(body), moment, 1.0, 0.02, CShownAngles(), cold);
            CSkyCache warm;
            for (double before : {moment - 0.4, moment + 3.0, moment - 400.0, moment + 0.01})
                PlaceView(ViewOf(body), before, 1.0, 0.02, CShownAngles(), warm);
            const CSkyPlacement b = PlaceView(ViewOf(body), moment, 1.0, 0.02, CShownAngles(), warm);
            EXPECT_EQ(a.centreSpin, b.centreSpin);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(a.light[k], b.light[k]);
            EXPECT_EQ(a.eclipticNorth.x, b.eclipticNorth.x);
            EXPECT_EQ(a.eclipticNorth.z, b.eclipticNorth.z);
            ASSERT_EQ(a.satellites.size(), b.satellites.size());
            for (std::size_t i = 0; i < a.satellites.size(); ++i)
            {
                EXPECT_EQ(a.satellites[i].position.x, b.satellites[i].position.x) << i;
                EXPECT_EQ(a.satellites[i].position.y, b.satellites[i].position.y) << i;
                EXPECT_EQ(a.satellites[i].position.z, b.satellites[i].position.z) << i;
                EXPECT_EQ(a.satellites[i].orbitNormal.x, b.satellites[i].orbitNormal.x) << i;
                EXPECT_EQ(a.satellites[i].spin, b.satellites[i].spin) << i;
                EXPECT_EQ(a.satellites[i].pathTurn, b.satellites[i].pathTurn) << i;
            }
            const CPlanetSky fresh = PlanetSkyAt(body % kSkyPlanets, moment);
            const CPlanetSky kept = PlanetSkyAt(body % kSkyPlanets, moment, warm);
            EXPECT_EQ(fresh.spin, kept.spin);
            EXPECT_EQ(fresh.eclipticNorth.y, kept.eclipticNorth.y);
            EXPECT_EQ(fresh.moons[0].normal.x, kept.moons[0].normal.x);
        }
    }
}
