#include "sky/MoonOrbits.h"

#include "sky/SkyBodies.h"

#include <cmath>
#include <iterator>

#include <erfa.h>
#include <erfam.h>

namespace {

constexpr double kDaysPerJulianYear = ERFA_DJY;

// The plane a moon's elements are referred to (its local Laplace plane), by its pole in the
// equatorial frame of J2000 or of B1950. Longitudes in the plane count from its node on that
// frame's equator: the ascending one (RA of the pole + 90 deg) or, for GUST86, the other one.
struct CReferencePlane
{
    double poleRaDeg;
    double poleDecDeg;
    double originRaFromPoleDeg; // RA of the longitudes' origin on the equator, from the pole's RA
    bool besselian1950;         // the pole and the origin are given in the B1950 frame
};

// Jupiter's north pole, IAU WGCCRE 2015 at J2000.0; the Galilean moons' Laplace planes lie within
// 0.4 degrees of its equator.
constexpr CReferencePlane kJupiterEquator{268.057, 64.495, 90.0, false};
// Laplace planes of Saturn's moons, from the JPL table below: Saturn's equator for the inner
// moons, planes tilted towards Saturn's orbit for Titan (0.6 degrees) and Iapetus (15 degrees).
constexpr CReferencePlane kSaturnEquator{40.58, 83.54, 90.0, false};
constexpr CReferencePlane kTitanLaplace{36.41, 83.94, 90.0, false};
constexpr CReferencePlane kIapetusLaplace{284.715, 78.749, 90.0, false};
// Uranus's equator as GUST86 has it: the pole about which Uranus and its moons turn
// counterclockwise (the IAU north pole, RA 257.3 Dec -15.2, turned around), B1950; longitudes
// count from the equator's node at RA 76.6067 - 90 deg.
constexpr CReferencePlane kUranusEquator{76.6067, 15.0320, -90.0, true};
// Laplace planes of Neptune's moons: near Neptune's equator for Triton, near Neptune's orbit for
// Nereid.
constexpr CReferencePlane kTritonLaplace{299.456, 43.414, 90.0, false};
constexpr CReferencePlane kNereidLaplace{269.302, 69.115, 90.0, false};

// A moon's orbit as used here: mean longitude and periapsis in the reference plane, with their
// rates; node and inclination on it.
struct COrbit
{
    double epochJulianDay;
    double semiMajorAxisKm;
    double eccentricity;
    double meanLongitudeDeg;    // at the epoch
    double meanMotionDegPerDay; // of the mean longitude
    double periapsisLongitudeDeg;
    double apsideDegPerDay;
    double inclinationDeg; // above 90 for a retrograde orbit
    double nodeDeg;
    double nodeDegPerDay;
    const CReferencePlane* plane;
};

// Mean orbital elements at the epoch 2000-01-01.5 TDB (JD 2451545.0), referred to the moon's
// Laplace plane. Source: JPL Solar System Dynamics, "Planetary Satellite Mean Elements"
// (ssd.jpl.nasa.gov/sats/elem), the tables fitted to the ephemerides JUP230 (Jupiter), SAT427
// (Saturn) and NEP081 (Neptune). Ganymede's and Callisto's apsidal periods follow from the rates
// of their mean anomalies in Meeus, Astronomical Algorithms, 2nd ed., ch. 44 (50.310482 and
// 21.569231 deg/day).
struct CJplElements
{
    const char* germanName;
    double semiMajorAxisKm;
    double eccentricity;
    double periapsisArgumentDeg; // from the ascending node
    double meanAnomalyDeg;
    double inclinationDeg;
    double nodeDeg;
    double meanMotionDegPerDay; // of the mean longitude (node + periapsis argument + mean anomaly)
    double apsidePeriodYears;   // prograde turn of the periapsis; 0 for none
    double nodePeriodYears;     // turn of the node (regressing on a prograde orbit); 0 for none
    const CReferencePlane* plane;
};

constexpr CJplElements kJplMoons[] = {
    {"Io", 421800.0, 0.0, 49.1, 330.9, 0.0, 0.0, 203.4889553, 0.0, 7.42, &kJupiterEquator},
    {"Europa", 671100.0, 0.0, 45.0, 345.4, 0.5, 184.0, 101.3747245, 0.0, 30.2, &kJupiterEquator},
    {"Ganymed", 1070400.0, 0.0013, 198.3, 324.8, 0.2, 58.5, 50.3176082, 138.3, 137.8, &kJupiterEquator},
    {"Kallisto", 1882700.0, 0.0074, 43.8, 87.4, 0.3, 309.1, 21.5710715, 533.5, 577.2, &kJupiterEquator},
    {"Tethys", 294619.0, 0.0001, 45.202, 243.367, 1.091, 259.842, 190.6979085, 0.0, 0.99, &kSaturnEquator},
    {"Dione", 377396.0, 0.0022, 284.315, 322.232, 0.028, 290.415, 131.5349316, 0.0, 0.0, &kSaturnEquator},
    {"Rhea", 527108.0, 0.0002, 241.619, 179.781, 0.333, 351.042, 79.6900478, 0.0, 35.8, &kSaturnEquator},
    {"Titan", 1221930.0, 0.0288, 180.532, 163.310, 0.306, 28.060, 22.5769768, 703.0, 702.0, &kTitanLaplace},
    {"Iapetus", 3560820.0, 0.0286, 271.606, 201.789, 8.298, 81.105, 4.5379572, 3001.0, 3006.0, &kIapetusLaplace},
    {"Triton", 354759.0, 0.0, 66.142, 352.257, 156.865, 177.608, 61.2572637, 0.0, 688.0, &kTritonLaplace},
    {"Nereid", 5513818.0, 0.7507, 281.117, 359.341, 7.090, 335.570, 0.9996276, 0.0, 0.0, &kNereidLaplace},
};

// Uranus's five: the mean longitudes and mean motions of GUST86 (Laskar and Jacobson 1987, A&A
// 188, 212), epoch JD 2444239.5 (1980-01-01.0 ET), on circular orbits in Uranus's equator; their
// eccentricities (at most 0.004) and inclinations (below 0.2 degrees) are left out but Miranda's
// 4.34 degrees (JPL, URA111), whose node regresses by 20.309 deg/year from 5.702313 rad (GUST86).
struct CGust86Elements
{
    const char* germanName;
    double semiMajorAxisKm;
    double meanLongitudeRad;
    double meanMotionRadPerDay;
    double inclinationDeg;
    double nodeRad;
    double nodeDegPerYear;
};

constexpr double kGust86Epoch = 2444239.5;
constexpr CGust86Elements kGust86Moons[] = {
    {"Miranda", 129900.0, -0.238051, 4.445190550, 4.338, 5.702313, -20.309},
    {"Ariel", 190900.0, 3.098046, 2.492952519, 0.0, 0.0, 0.0},
    {"Umbriel", 266000.0, 2.285402, 1.516148111, 0.0, 0.0, 0.0},
    {"Titania", 436300.0, 0.856359, 0.721718509, 0.0, 0.0, 0.0},
    {"Oberon", 583500.0, -0.915592, 0.466692120, 0.0, 0.0, 0.0},
};

// Io's and Europa's eccentricities are forced by their resonance with the next moon out and
// their periapses follow the conjunctions; their mean elements carry them as circular, and the
// forced motion enters as one periodic term in the mean longitude (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 44, lower accuracy method: 0.473 deg sin 2(l1 - l2) for Io,
// 1.065 deg sin 2(l2 - l3) for Europa), in degrees by Jupiter's moons' order; the next moon out
// is the next one in that order.
constexpr double kResonanceAmplitudeDeg[kSkyMostMoons] = {0.473, 1.065};
constexpr int kJupiter = 4;

double DegreesPerDay(double periodYears)
{
    return periodYears > 0.0 ? 360.0 / (periodYears * kDaysPerJulianYear) : 0.0;
}

COrbit OrbitOf(const CJplElements& m)
{
    // The node regresses on a prograde orbit and advances on a retrograde one.
    const double nodeSense = m.inclinationDeg > 90.0 ? 1.0 : -1.0;
    return {ERFA_DJ00,
            m.semiMajorAxisKm,
            m.eccentricity,
            m.nodeDeg + m.periapsisArgumentDeg + m.meanAnomalyDeg,
            m.meanMotionDegPerDay,
            m.nodeDeg + m.periapsisArgumentDeg,
            DegreesPerDay(m.apsidePeriodYears),
            m.inclinationDeg,
            m.nodeDeg,
            nodeSense * DegreesPerDay(m.nodePeriodYears),
            m.plane};
}

COrbit OrbitOf(const CGust86Elements& m)
{
    const double toDeg = ERFA_DR2D;
    return {kGust86Epoch,
            m.semiMajorAxisKm,
            0.0,
            m.meanLongitudeRad * toDeg,
            m.meanMotionRadPerDay * toDeg,
            0.0,
            0.0,
            m.inclinationDeg,
            m.nodeRad * toDeg,
            m.nodeDegPerYear / kDaysPerJulianYear,
            &kUranusEquator};
}

constexpr bool SameName(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b)
    {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Where a moon's elements stand: a row of kJplMoons or of kGust86Moons, -1 for none.
struct CElementRow
{
    int jpl = -1;
    int gust86 = -1;
};

constexpr CElementRow RowNamed(const char* germanName)
{
    CElementRow row;
    for (int i = 0; i < static_cast<int>(std::size(kJplMoons)); ++i)
        if (SameName(kJplMoons[i].germanName, germanName))
            row.jpl = i;
    for (int i = 0; i < static_cast<int>(std::size(kGust86Moons)); ++i)
        if (SameName(kGust86Moons[i].germanName, germanName))
            row.gust86 = i;
    return row;
}

// The element rows in the sky's order of the moons, matched by name once, when compiled.
struct CElementRows
{
    CElementRow at[kSkyPlanets][kSkyMostMoons];
};

constexpr CElementRows MatchRows()
{
    CElementRows rows;
    for (int body = 0; body < kSkyPlanets; ++body)
        for (int moon = 0; moon < MoonCount(body); ++moon)
            rows.at[body][moon] = RowNamed(MoonName(body, moon));
    return rows;
}

constexpr CElementRows kElementRows = MatchRows();

// Every moon but the Earth's (eraMoon98) has elements here.
constexpr bool EveryOuterMoonHasElements()
{
    for (int body = 3; body < kSkyPlanets; ++body)
        for (int moon = 0; moon < MoonCount(body); ++moon)
            if (kElementRows.at[body][moon].jpl < 0 && kElementRows.at[body][moon].gust86 < 0)
                return false;
    return true;
}
static_assert(EveryOuterMoonHasElements(), "a moon of the sky's table has no elements");

bool FindOrbit(int body, int moon, COrbit& orbit)
{
    if (MoonName(body, moon) == nullptr)
        return false;
    const CElementRow& row = kElementRows.at[body][moon];
    if (row.jpl >= 0)
        orbit = OrbitOf(kJplMoons[row.jpl]);
    else if (row.gust86 >= 0)
        orbit = OrbitOf(kGust86Moons[row.gust86]);
    return row.jpl >= 0 || row.gust86 >= 0;
}

double MeanLongitudeDeg(const COrbit& orbit, double julianDay)
{
    return orbit.meanLongitudeDeg + orbit.meanMotionDegPerDay * (julianDay - orbit.epochJulianDay);
}

double ResonanceCorrectionDeg(int body, int moon, const COrbit& own, double julianDay)
{
    COrbit outer;
    if (body != kJupiter || moon + 1 >= kSkyMostMoons || kResonanceAmplitudeDeg[moon] == 0.0 ||
        !FindOrbit(body, moon + 1, outer))
        return 0.0;
    const double difference = MeanLongitudeDeg(own, julianDay) - MeanLongitudeDeg(outer, julianDay);
    return kResonanceAmplitudeDeg[moon] * std::sin(2.0 * difference * ERFA_DD2R);
}

// Eccentric anomaly for a mean anomaly in radians, by Newton's iteration. Started at pi for high
// eccentricities, where a start at M can overshoot near periapsis; from either start the iteration
// converges for every e < 1 because E - e sin E is monotonic and convex on each side of pi.
double EccentricAnomaly(double meanAnomaly, double eccentricity)
{
    const double m = std::remainder(meanAnomaly, ERFA_D2PI);
    double e = eccentricity < 0.8 ? m : (m < 0.0 ? -ERFA_DPI : ERFA_DPI);
    for (int step = 0; step < 50; ++step)
    {
        const double change = (e - eccentricity * std::sin(e) - m) / (1.0 - eccentricity * std::cos(e));
        e -= change;
        if (std::fabs(change) < 1e-13)
        {
            break;
        }
    }
    return e;
}

// Position in the reference plane's own axes: x to the longitudes' origin, z along the pole.
CMoonPosition PositionInPlane(const COrbit& orbit, double meanLongitudeDeg, double julianDay)
{
    const double days = julianDay - orbit.epochJulianDay;
    const double node = orbit.nodeDeg + orbit.nodeDegPerDay * days;
    const double periapsisLongitude = orbit.periapsisLongitudeDeg + orbit.apsideDegPerDay * days;

    const double e = orbit.eccentricity;
    const double eccentricAnomaly = EccentricAnomaly((meanLongitudeDeg - periapsisLongitude) * ERFA_DD2R, e);
    const double trueAnomaly = 2.0 * std::atan2(std::sqrt(1.0 + e) * std::sin(0.5 * eccentricAnomaly),
                                                std::sqrt(1.0 - e) * std::cos(0.5 * eccentricAnomaly));
    const double radius = orbit.semiMajorAxisKm * (1.0 - e * std::cos(eccentricAnomaly));
    const double fromNode = trueAnomaly + (periapsisLongitude - node) * ERFA_DD2R;

    const double cosNode = std::cos(node * ERFA_DD2R);
    const double sinNode = std::sin(node * ERFA_DD2R);
    const double cosIncl = std::cos(orbit.inclinationDeg * ERFA_DD2R);
    const double sinIncl = std::sin(orbit.inclinationDeg * ERFA_DD2R);
    CMoonPosition p;
    p.x = radius * (cosNode * std::cos(fromNode) - sinNode * std::sin(fromNode) * cosIncl);
    p.y = radius * (sinNode * std::cos(fromNode) + cosNode * std::sin(fromNode) * cosIncl);
    p.z = radius * std::sin(fromNode) * sinIncl;
    return p;
}

// The plane's axes turned into J2000 equatorial axes: x to the origin on the equator of the
// plane's frame, z along the pole, y completing the right-handed frame; a B1950 frame is carried
// to J2000 by the IAU 1976 precession.
CMoonPosition ToEquatorialJ2000(const CMoonPosition& local, const CReferencePlane& plane)
{
    const double ra = plane.poleRaDeg * ERFA_DD2R;
    const double dec = plane.poleDecDeg * ERFA_DD2R;
    const double origin = (plane.poleRaDeg + plane.originRaFromPoleDeg) * ERFA_DD2R;
    const double zAxis[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    const double xAxis[3] = {std::cos(origin), std::sin(origin), 0.0};
    const double yAxis[3] = {zAxis[1] * xAxis[2] - zAxis[2] * xAxis[1], zAxis[2] * xAxis[0] - zAxis[0] * xAxis[2],
                             zAxis[0] * xAxis[1] - zAxis[1] * xAxis[0]};
    double v[3];
    for (int k = 0; k < 3; ++k)
    {
        v[k] = local.x * xAxis[k] + local.y * yAxis[k] + local.z * zAxis[k];
    }
    if (plane.besselian1950)
    {
        // eraPmat76 turns J2000 into the mean frame of B1950; its transpose turns back.
        double epochWhole = 0.0;
        double epochPart = 0.0;
        eraEpb2jd(1950.0, &epochWhole, &epochPart);
        double precession[3][3];
        eraPmat76(epochWhole, epochPart, precession);
        const double b[3] = {v[0], v[1], v[2]};
        for (int k = 0; k < 3; ++k)
        {
            v[k] = precession[0][k] * b[0] + precession[1][k] * b[1] + precession[2][k] * b[2];
        }
    }
    CMoonPosition p;
    p.x = v[0];
    p.y = v[1];
    p.z = v[2];
    return p;
}

} // namespace

bool MoonPositionAt(int body, int moon, double julianDayTt, CMoonPosition& position)
{
    COrbit orbit;
    if (!FindOrbit(body, moon, orbit))
        return false;
    // TT and TDB (and ET) differ by at most 2 ms, far below what mean elements resolve.
    const double meanLongitude =
        MeanLongitudeDeg(orbit, julianDayTt) + ResonanceCorrectionDeg(body, moon, orbit, julianDayTt);
    position = ToEquatorialJ2000(PositionInPlane(orbit, meanLongitude, julianDayTt), *orbit.plane);
    return true;
}

double MeanMotionDegPerDay(int body, int moon)
{
    COrbit orbit;
    return FindOrbit(body, moon, orbit) ? orbit.meanMotionDegPerDay : 0.0;
}

double OrbitEccentricity(int body, int moon)
{
    COrbit orbit;
    return FindOrbit(body, moon, orbit) ? orbit.eccentricity : 0.0;
}

bool MoonPositionAt(const char* germanName, double julianDayTt, CMoonPosition& position)
{
    int body = 0;
    int moon = 0;
    return FindMoon(germanName, body, moon) && MoonPositionAt(body, moon, julianDayTt, position);
}

double MoonPeriodDays(const char* germanName)
{
    int body = 0;
    int moon = 0;
    return FindMoon(germanName, body, moon) ? MoonPeriodDays(body, moon) : 0.0;
}
