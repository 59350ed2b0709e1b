// Date time: the clock, its keys, and the bodies placed where they stand at its moment.
#include "app/SolarSystem.h"

#include "app/BodyInfo.h"
#include "sky/CivilMoment.h"
#include "sky/Ephemeris.h"
#include "app/GL_Window.h"
#include "app/KeyAction.h"
#include "sky/MoonOrbits.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTextfield.h"

#include <GL/glu.h>
#include <cmath>
#include <cstring>

namespace {

const double kDegrees = 57.29577951308232;
const double kJ2000 = 2451545.0;
const int kPlanetCount = 8;

// Sidereal orbits and turns in days, Merkur to Neptun (NASA's planetary fact sheets); a
// negative turn is retrograde. They give each body's rate for the wagon-wheel rule, and the
// turn of the planets of the Sun view, which are too small to show a meridian.
const double kOrbitDays[kPlanetCount] = {87.969, 224.701, 365.256, 686.980, 4332.589, 10759.22, 30685.4, 60189.0};
const double kTurnDays[kPlanetCount] = {58.6462, -243.018, 0.99726968, 1.02595676, 0.41354, 0.44401, -0.71833, 0.67125};

// How long a refused moment's line stays in the time bar.
const double kFieldErrorSeconds = 5.0;

// A moon whose orbit is far from a circle is drawn on its ellipse, sampled this often.
const int kEllipsePoints = 128;
// Its ellipse turns so slowly that it is sampled again only after this many days.
const double kEllipseDays = 365.25;

double Length(const CSkyVector& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The angle of v about y counted as glRotate turns, from x.
double TurnAngle(const CSkyVector& v)
{
    return std::atan2(-v.z, v.x) * kDegrees;
}

CGL_Vector Scaled(const CSkyVector& v, double factor)
{
    return CGL_Vector(static_cast<float>(v.x * factor), static_cast<float>(v.y * factor),
                      static_cast<float>(v.z * factor));
}

// v turned by degrees about the unit axis n (Rodrigues).
CSkyVector TurnedAbout(const CSkyVector& v, const CSkyVector& n, double degrees)
{
    const double a = degrees / kDegrees;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double d = (n.x * v.x + n.y * v.y + n.z * v.z) * (1.0 - c);
    return CSkyVector{v.x * c + (n.y * v.z - n.z * v.y) * s + n.x * d, v.y * c + (n.z * v.x - n.x * v.z) * s + n.y * d,
                      v.z * c + (n.x * v.y - n.y * v.x) * s + n.z * d};
}

double Wrapped(double degrees)
{
    return degrees - 360.0 * std::floor(degrees / 360.0);
}

// Degrees a body moves in a frame of `days` on a cycle of periodDays.
double DegreesIn(double days, double periodDays)
{
    return periodDays != 0.0 ? 360.0 * days / periodDays : 0.0;
}

bool OnEllipse(const CBodyInfo& row)
{
    return std::strcmp(row.name, "Nereid") == 0;
}

// The ellipse of moon `index` of body through one period from moment, in the planet frame
// of that moment, scaled so that its mean distance is the table's orbit radius.
void SampleEllipse(CMond& moon, int body, int index, double moment)
{
    const double period = MoonPeriodDays(moon.info->name);
    moon.path.clear();
    moon.pathMoment = moment;
    if (period <= 0.0)
        return;
    double first = 0.0;
    std::vector<CSkyVector> points;
    double nearest = 1e300;
    double farthest = 0.0;
    for (int k = 0; k < kEllipsePoints; ++k)
    {
        const CPlanetSky sky = PlanetSkyAt(body, moment + period * k / kEllipsePoints);
        if (index >= sky.moonCount)
            return;
        if (k == 0)
            first = TurnAngle(sky.eclipticNorth);
        // Each sample in the frame of its own moment: turned back to the first one's by the
        // drift of ecliptic north, which stands still in space.
        const CSkyVector p =
            TurnedAbout(sky.moons[index].position, CSkyVector{0.0, 1.0, 0.0}, first - TurnAngle(sky.eclipticNorth));
        points.push_back(p);
        nearest = std::min(nearest, Length(p));
        farthest = std::max(farthest, Length(p));
    }
    const double factor = moon.info->orbitRadius / (0.5 * (nearest + farthest));
    moon.pathScale = factor;
    moon.pathNorth = first;
    for (const CSkyVector& p : points)
        moon.path.push_back(Scaled(p, factor));
}

} // namespace

void CSolarSystem::SwitchTime()
{
    if (DateTime())
    {
        timeKind = ETimeKind::Model;
        LeaveDateTime();
    }
    else
    {
        timeKind = ETimeKind::Date;
        StartDateTime();
    }
}

void CSolarSystem::StartDateTime()
{
    window->SetSunLighting(true);
    skyClock.Start(PresentJulianDay());
    lastFrameWall = -1.0;
    ShowMotionState();
    ShowTimeBar();
}

void CSolarSystem::ShowTimeBar()
{
    gG3Dinterface->SetShown(guiname::kTimeBar, DateTime());
    SetButtonState(guiname::kTimeKind, DateTime());
    timeWords.language = -1;
    shownMoment.clear();
    shownRate.clear();
}

std::vector<std::string> CSolarSystem::ListWords(const char* name, int language) const
{
    const CG3DResChild* link = gG3Dinterface->SearchChild(name);
    const CG3DResource* r = link != nullptr ? link->child : nullptr;
    if (r == nullptr || r->type != ERES_STRING)
        return std::vector<std::string>();
    return SplitWordList(static_cast<const CG3DResourceString*>(r)->TextIn(language));
}

void CSolarSystem::ReadTimeWords()
{
    const int language = globals->language;
    if (timeWords.language == language)
        return;
    const std::vector<std::string> pattern = ListWords(guiname::kTimePattern, language);
    timeWords.pattern = pattern.empty() ? std::string() : pattern[0];
    timeWords.months = ListWords(guiname::kTimeMonths, language);
    timeWords.rates = ListWords(guiname::kTimeRates, language);
    const std::vector<std::string> equinox = ListWords(guiname::kEquinoxLabel, language);
    timeWords.equinox = equinox.empty() ? std::string() : equinox[0];
    timeWords.fieldErrors = ListWords(guiname::kTimeFieldErrors, language);
    timeWords.language = language;
}

bool CSolarSystem::SubmitTypedMoment(char key)
{
    CG3DResourceList* list = CG3DInterface::ResourceList();
    CG3DResourceTextfield* field = list != nullptr ? list->focus : nullptr;
    if ((key != '\r' && key != '\n') || field == nullptr || field->name != guiname::kTimeField)
        return false;
    CCivilMoment local;
    const EMomentText read = ParseMoment(field->text, local);
    if (read == EMomentText::Valid)
    {
        skyClock.JumpTo(JulianDayOfLocal(local));
        fieldError = -1;
        list->ReleaseFocus();
        ShowMotionState();
        return true;
    }
    fieldError = read == EMomentText::Malformed ? 0 : read == EMomentText::NoSuchDay ? 1 : 2;
    fieldErrorUntil = MonotonicSeconds() + kFieldErrorSeconds;
    return true;
}

// The rates' list holds the fifteen rungs, then held, then the two ends of the range.
void CSolarSystem::UpdateTimeBar()
{
    ReadTimeWords();
    const double moment = skyClock.Moment();
    const CZoneAt zone = ZoneAt(moment);
    const CCivilMoment local = LocalMomentOf(moment, zone);
    const std::size_t month = static_cast<std::size_t>(local.month - 1);
    const char* monthName = month < timeWords.months.size() ? timeWords.months[month].c_str() : "";
    const std::string text = FormatMoment(timeWords.pattern.c_str(), local, monthName, zone.abbreviation.c_str());
    if (text != shownMoment)
    {
        shownMoment = text;
        SetStringText(guiname::kTimeMoment, text.c_str());
    }
    std::size_t rate = static_cast<std::size_t>(skyClock.Rung());
    if (skyClock.End() != CSkyClock::END_NONE)
        rate = skyClock.End() == CSkyClock::END_FIRST ? CSkyClock::kRungCount + 1 : CSkyClock::kRungCount + 2;
    else if (skyClock.Held())
        rate = CSkyClock::kRungCount;
    std::string rateText = rate < timeWords.rates.size() ? timeWords.rates[rate] : std::string();
    const std::size_t error = static_cast<std::size_t>(fieldError);
    if (fieldError >= 0 && MonotonicSeconds() < fieldErrorUntil && error < timeWords.fieldErrors.size())
        rateText = timeWords.fieldErrors[error];
    if (rateText != shownRate)
    {
        shownRate = rateText;
        SetStringText(guiname::kTimeRate, rateText.c_str());
    }
}

// Model time goes on from where date time left the bodies, with the light fixed to the
// viewer again and the view unrolled.
void CSolarSystem::LeaveDateTime()
{
    if (currentBody != nullptr)
    {
        for (CMond& moon : currentBody->satellites)
        {
            if (moon.placed)
                moon.orbitAngle = static_cast<float>(std::atan2(-moon.position.z, moon.position.x) * kDegrees);
            moon.placed = false;
            moon.path.clear();
        }
    }
    angleZ = 0.0f;
    window->SetSunLighting(false);
    ShowMotionState();
    ShowTimeBar();
}

void CSolarSystem::ShowMotionState()
{
    SetButtonState(guiname::kRotation, DateTime() ? !skyClock.Held() : rotationOn);
}

void CSolarSystem::ClockKey(const CKeyAction& action)
{
    if (!DateTime())
        return;
    switch (action.action)
    {
    case EKeyAction::ClockSlower: skyClock.Slower(PresentJulianDay()); break;
    case EKeyAction::ClockFaster: skyClock.Faster(PresentJulianDay()); break;
    case EKeyAction::ClockHold: skyClock.ToggleHold(PresentJulianDay()); break;
    case EKeyAction::ClockPresent: skyClock.JumpToPresent(PresentJulianDay()); break;
    case EKeyAction::ViewFromEarth: ViewFromEarth(); break;
    default: return;
    }
    ShowMotionState();
}

void CSolarSystem::BeginFrame()
{
    if (!initialised || !DateTime())
        return;
    const double now = MonotonicSeconds();
    const double seconds = lastFrameWall < 0.0 ? 0.0 : now - lastFrameWall;
    lastFrameWall = now;
    skyClock.Update(PresentJulianDay());
    PlaceBodies(seconds);
    // Hidden, the time bar is written anew once it shows again.
    if (guiVisible)
        UpdateTimeBar();
}

void CSolarSystem::PlaceBodies(double seconds)
{
    if (currentBody == nullptr)
        return;
    const double days = skyClock.Rate() * seconds;
    if (bodyIndex == kSunIndex)
        PlacePlanets(skyClock.Moment(), days, seconds);
    else
        PlaceMoons(skyClock.Moment(), days, seconds);
}

// The planets on the viewer's circles at their longitudes of date; the Sun lights them.
void CSolarSystem::PlacePlanets(double moment, double days, double seconds)
{
    for (std::size_t i = 0; i < currentBody->satellites.size() && i < kPlanetCount; ++i)
    {
        CMond& planet = currentBody->satellites[i];
        const int body = static_cast<int>(i);
        const double angle =
            planet.shownOrbit.Next(PlanetLongitude(body, moment), DegreesIn(days, kOrbitDays[i]), seconds);
        const double radius = planet.info->orbitRadius;
        planet.position = CGL_Vector(static_cast<float>(radius * std::cos(angle / kDegrees)), 0.0f,
                                     static_cast<float>(-radius * std::sin(angle / kDegrees)));
        planet.orbitNormal = CGL_Vector(0.0f, 1.0f, 0.0f);
        const double turn = Wrapped(DegreesIn(moment - kJ2000, kTurnDays[i]));
        planet.spinAngle = static_cast<float>(planet.shownTurn.Next(turn, DegreesIn(days, kTurnDays[i]), seconds));
        planet.placed = true;
    }
    const float atTheSun[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::copy(atTheSun, atTheSun + 4, sunLight);
}

// The moons at their directions of the moment on the viewer's orbit radii (an eccentric
// orbit on its ellipse), each turned to show its planet one face; the planet turned as it
// stands; the light from the Sun's direction.
void CSolarSystem::PlaceMoons(double moment, double days, double seconds)
{
    const CPlanetSky sky = PlanetSkyAt(bodyIndex, moment);
    const float towardsSun[4] = {static_cast<float>(sky.sun.x), static_cast<float>(sky.sun.y),
                                 static_cast<float>(sky.sun.z), 0.0f};
    std::copy(towardsSun, towardsSun + 4, sunLight);
    // Turned so that the map's longitude 0 lies at the angle spin.
    const double turn = Wrapped(sky.spin + currentBody->MapLongitudeAtX());
    planetSpin = static_cast<float>(shownSpin.Next(turn, DegreesIn(days, kTurnDays[bodyIndex]), seconds));
    for (std::size_t i = 0; i < currentBody->satellites.size(); ++i)
    {
        CMond& moon = currentBody->satellites[i];
        const int index = static_cast<int>(i);
        const CMoonSky* m = index < sky.moonCount ? &sky.moons[index] : nullptr;
        const double distance = m != nullptr ? Length(m->position) : 0.0;
        moon.placed = distance > 0.0;
        if (!moon.placed)
            continue;
        const double period = MoonPeriodDays(moon.info->name);
        const double exact = TurnAngle(m->position);
        const double shown = moon.shownOrbit.Next(exact, DegreesIn(days, period), seconds);
        const CSkyVector at = TurnedAbout(m->position, m->normal, shown - exact);
        double factor = moon.info->orbitRadius / distance;
        if (OnEllipse(*moon.info))
        {
            if (moon.path.empty() || std::fabs(moment - moon.pathMoment) > kEllipseDays)
                SampleEllipse(moon, bodyIndex, index, moment);
            moon.pathTurn = static_cast<float>(TurnAngle(sky.eclipticNorth) - moon.pathNorth);
            if (!moon.path.empty())
                factor = moon.pathScale;
        }
        moon.position = Scaled(at, factor);
        moon.orbitNormal = Scaled(m->normal, 1.0);
        // Turning once per orbit, the side with the map's longitude 0 faces the planet.
        moon.spinAngle = static_cast<float>(TurnAngle(at) + 180.0 + moon.MapLongitudeAtX());
    }
}

void CSolarSystem::DrawEquinoxMark()
{
    // Just outside the outermost orbit, so that it lies clear of every planet.
    const CBodyInfo* outermost = gSonneTable;
    while (outermost[1].textureFile != nullptr)
        ++outermost;
    const float inner = 1.02f * outermost->orbitRadius;
    const float outer = 1.10f * outermost->orbitRadius;
    glDisable(GL_LIGHTING);
    glColor3f(0.8f, 0.8f, 0.8f);
    glBegin(GL_LINES);
    glVertex3f(inner, 0.0f, 0.0f);
    glVertex3f(outer, 0.0f, 0.0f);
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
    glEnable(GL_LIGHTING);
    double modelView[16];
    double projection[16];
    int viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (gluProject(outer, 0.0, 0.0, modelView, projection, viewport, &equinoxWinX, &equinoxWinY, &equinoxWinZ) !=
        GL_TRUE)
        equinoxWinZ = 2.0;
}

void CSolarSystem::DrawEquinoxLabel()
{
    if (!DateTime() || bodyIndex != kSunIndex || equinoxWinZ >= 1.0 || moonNameLink == nullptr)
        return;
    ReadTimeWords();
    const float factor = window->overlayScale.Factor();
    glColor3f(0.8f, 0.8f, 0.8f);
    gG3Dinterface->DrawString(moonNameLink, timeWords.equinox.c_str(), static_cast<float>(equinoxWinX) / factor + 4.0f,
                              static_cast<float>(equinoxWinY) / factor + 4.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
}

// The Earth's direction turned towards the camera (which looks along +z from -z), then
// rolled so that ecliptic north points up.
void CSolarSystem::ViewFromEarth()
{
    if (bodyIndex == kSunIndex || bodyIndex == 2)
        return;
    const CPlanetSky sky = PlanetSkyAt(bodyIndex, skyClock.Moment());
    const CSkyVector e = sky.earth;
    // About y first: the Earth's direction into the y-z plane, on the camera's side.
    const double turn = std::atan2(e.x, -e.z);
    const double ez = -e.x * std::sin(turn) + e.z * std::cos(turn);
    // Then about x: onto the line of sight.
    const double tilt = std::atan2(-e.y, -ez);
    angleY = static_cast<float>(turn * kDegrees);
    angleX = static_cast<float>(tilt * kDegrees);
    CGL_MatObject m;
    m.RotateX(angleX);
    m.RotateY(angleY);
    CGL_Vector north;
    m.TransformPoint(Scaled(sky.eclipticNorth, 1.0), north);
    angleZ = static_cast<float>(std::atan2(north.x, north.y) * kDegrees);
}
