#include "sky/SkyPlacement.h"

#include "sky/Ephemeris.h"
#include "sky/MoonOrbits.h"

#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace {

// An orbit this far from a circle is drawn on its sampled ellipse (Nereid's e is 0.75; the
// next largest, Titan's and Iapetus's, 0.03).
const double kEllipseEccentricity = 0.1;
const int kEllipsePoints = 128;
// The ellipse turns so slowly that it is sampled anew only at whole multiples of this.
const double kEllipseDays = ERFA_DJY;

double Length(const CScenePoint& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

CScenePoint Scaled(const CScenePoint& v, double factor)
{
    return CScenePoint{v.x * factor, v.y * factor, v.z * factor};
}

// The angles carried over from the last frame, one per satellite.
CShownAngles AnglesFor(const CShownAngles& previous, std::size_t count)
{
    CShownAngles angles = previous;
    angles.orbits.resize(count);
    angles.turns.resize(count);
    return angles;
}

// The ecliptic of date's axes in the Sun view's scene: x the equinox, y ecliptic north.
CScenePoint SunViewScene(const CSkyVector& ecliptic)
{
    return CScenePoint{ecliptic.x, ecliptic.z, -ecliptic.y};
}

// The planets on the viewer's circles at their longitudes of date, turned by their IAU
// meridian angle (they are too small to show where their maps' longitude 0 lies).
void PlacePlanets(const CSkyView& view, double moment, double days, double wallSeconds, CSkyCache& cache,
                  CSkyPlacement& placement)
{
    CSkyVector planets[kSkyPlanets];
    PlanetsHeliocentric(moment, cache, planets);
    const double earthDistance = Length(SunViewScene(planets[2]));
    placement.earth = Scaled(SunViewScene(planets[2]), 1.0 / earthDistance);
    placement.eclipticNorth = CScenePoint{0.0, 1.0, 0.0};
    const std::size_t count = std::min<std::size_t>(view.satellites.size(), kSkyPlanets);
    for (std::size_t i = 0; i < count; ++i)
    {
        const int body = static_cast<int>(i);
        CPlacedSatellite& planet = placement.satellites[i];
        const double longitude = Wrap360(TurnAngle(SunViewScene(planets[body])));
        const double angle =
            placement.angles.orbits[i].Next(longitude, DegreesIn(days, OrbitPeriodDays(body)), wallSeconds);
        const double radius = view.satellites[i].orbitRadius;
        planet.position = CScenePoint{radius * std::cos(angle * ERFA_DD2R), 0.0, -radius * std::sin(angle * ERFA_DD2R)};
        planet.spin = placement.angles.turns[i].Next(MeridianAngle(body, moment), MeridianDegreesPerDay(body) * days,
                                                     wallSeconds);
        planet.placed = true;
    }
}

// The ellipse of moon `moon` through one period from the key's moment, each sample in the
// planet frame of its own moment turned back to the first one's by the drift of ecliptic
// north, which stands still in space.
CSkyCache::CEllipse SampledEllipse(int body, int moon, double key, CSkyCache& cache)
{
    CSkyCache::CEllipse ellipse;
    ellipse.key = key;
    const double start = key * kEllipseDays;
    const double period = MoonPeriodDays(body, moon);
    double nearest = 1e300;
    double farthest = 0.0;
    for (int k = 0; k < kEllipsePoints; ++k)
    {
        const CPlanetSky sky = PlanetSkyAt(body, start + period * k / kEllipsePoints, cache);
        const double north = TurnAngle(SceneOf(sky.eclipticNorth));
        if (k == 0)
            ellipse.north = north;
        const CScenePoint p =
            TurnedAbout(SceneOf(sky.moons[moon].position), CScenePoint{0.0, 1.0, 0.0}, ellipse.north - north);
        ellipse.points.push_back(p);
        nearest = std::min(nearest, Length(p));
        farthest = std::max(farthest, Length(p));
    }
    ellipse.meanDistance = 0.5 * (nearest + farthest);
    return ellipse;
}

const CSkyCache::CEllipse& EllipseOf(int body, int moon, double moment, CSkyCache& cache)
{
    const double key = std::floor(moment / kEllipseDays);
    if (cache.Ellipse(body, moon, key) == nullptr)
        cache.KeepEllipse(body, moon, SampledEllipse(body, moon, key, cache));
    return *cache.Ellipse(body, moon, key);
}

// Draws an eccentric orbit on its ellipse; returns the scale of km to scene units.
double PlaceOnEllipse(int body, int moon, double moment, double orbitRadius, double northNow, CSkyCache& cache,
                      CPlacedSatellite& placed)
{
    const CSkyCache::CEllipse& ellipse = EllipseOf(body, moon, moment, cache);
    const double factor = orbitRadius / ellipse.meanDistance;
    placed.path.reserve(ellipse.points.size());
    for (const CScenePoint& p : ellipse.points)
        placed.path.push_back(Scaled(p, factor));
    placed.pathTurn = northNow - ellipse.north;
    return factor;
}

// A moon at its direction of the moment on the viewer's orbit radius (an eccentric orbit on
// its ellipse), turned by the shown angle about its orbit's normal, and turned itself so that
// the side with its map's longitude 0 faces the planet.
void PlaceMoon(const CSkyView& view, int moon, const CPlanetSky& sky, double moment, double days, double wallSeconds,
               CSkyCache& cache, CSkyPlacement& placement)
{
    const CScenePoint position = SceneOf(sky.moons[moon].position);
    const double distance = Length(position);
    CPlacedSatellite& placed = placement.satellites[moon];
    placed.placed = distance > 0.0;
    if (!placed.placed)
        return;
    const CScenePoint normal = SceneOf(sky.moons[moon].normal);
    const double exact = TurnAngle(position);
    const double shown =
        placement.angles.orbits[moon].Next(exact, DegreesIn(days, MoonPeriodDays(view.body, moon)), wallSeconds);
    const CScenePoint at = TurnedAbout(position, normal, shown - exact);
    const double orbitRadius = view.satellites[moon].orbitRadius;
    const double factor =
        OrbitEccentricity(view.body, moon) > kEllipseEccentricity
            ? PlaceOnEllipse(view.body, moon, moment, orbitRadius, TurnAngle(placement.eclipticNorth), cache, placed)
            : orbitRadius / distance;
    placed.position = Scaled(at, factor);
    placed.orbitNormal = normal;
    placed.spin = TurnAngle(at) + 180.0 + view.satellites[moon].mapLongitudeAtX;
}

// The planet turned as it stands, so that its map's longitude 0 lies at its spin; the light
// from the Sun's direction; its moons.
void PlaceMoons(const CSkyView& view, double moment, double days, double wallSeconds, CSkyCache& cache,
                CSkyPlacement& placement)
{
    const CPlanetSky sky = PlanetSkyAt(view.body, moment, cache);
    const float towardsSun[4] = {static_cast<float>(sky.sun.x), static_cast<float>(sky.sun.y),
                                 static_cast<float>(sky.sun.z), 0.0f};
    std::copy(towardsSun, towardsSun + 4, placement.light);
    placement.earth = SceneOf(sky.earth);
    placement.eclipticNorth = SceneOf(sky.eclipticNorth);
    const double turn = Wrap360(sky.spin + view.centreMapLongitudeAtX);
    placement.centreSpin = placement.angles.centre.Next(turn, MeridianDegreesPerDay(view.body) * days, wallSeconds);
    const int count = std::min(static_cast<int>(view.satellites.size()), sky.moonCount);
    for (int moon = 0; moon < count; ++moon)
        PlaceMoon(view, moon, sky, moment, days, wallSeconds, cache, placement);
}

} // namespace

CSkyPlacement PlaceView(const CSkyView& view, double moment, double daysPerSecond, double wallSeconds,
                        const CShownAngles& previous, CSkyCache& cache)
{
    CSkyPlacement placement;
    placement.satellites.resize(view.satellites.size());
    placement.angles = AnglesFor(previous, view.satellites.size());
    const double days = daysPerSecond * wallSeconds;
    if (view.body == kSunView)
        PlacePlanets(view, moment, days, wallSeconds, cache, placement);
    else if (view.body >= 0 && view.body < kSkyPlanets)
        PlaceMoons(view, moment, days, wallSeconds, cache, placement);
    return placement;
}
