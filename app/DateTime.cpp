// Date time: the clock, the time bar, the date field, and the bodies placed where they
// stand at the clock's moment.
#include "app/DateTime.h"

#include "app/BodyInfo.h"
#include "app/InterfaceTexts.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "gl/GL_MatObject.h"
#include "sky/CivilMoment.h"
#include "sky/Ephemeris.h"
#include "sky/MoonOrbits.h"

#include <GL/glu.h>
#include <algorithm>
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
const double kSecondsPerDay = 86400.0;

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

std::string FirstWord(const std::vector<std::string>& words)
{
    return words.empty() ? std::string() : words[0];
}

} // namespace

void CDateTime::Start(double present)
{
    clock.Start(present);
    lastFrameWall = -1.0;
}

void CDateTime::ShowTimeBar(CInterfaceTexts& texts)
{
    texts.SetShown(guiname::kTimeBar, On());
    texts.SetButton(guiname::kTimeKind, On());
    words.language = -1;
    shownMoment.clear();
    shownRate.clear();
}

void CDateTime::ReadWords(const CInterfaceTexts& texts, int language)
{
    if (words.language == language)
        return;
    words.pattern = FirstWord(texts.Words(guiname::kTimePattern, language));
    words.months = texts.Words(guiname::kTimeMonths, language);
    words.rates = texts.Words(guiname::kTimeRates, language);
    words.equinox = FirstWord(texts.Words(guiname::kEquinoxLabel, language));
    words.fieldErrors = texts.Words(guiname::kTimeFieldErrors, language);
    words.language = language;
    shownMoment.clear(); // in the new language's words
    shownRate.clear();
}

bool CDateTime::ClockAction(EAction action, double present)
{
    switch (action)
    {
    case EAction::ClockSlower: clock.Slower(); return true;
    case EAction::ClockFaster: clock.Faster(); return true;
    case EAction::ClockHold: clock.ToggleHold(); return true;
    case EAction::ClockPresent: clock.JumpToPresent(present); return true;
    default: return false;
    }
}

void CDateTime::SetRunning(bool running)
{
    if (clock.Held() == running)
        clock.ToggleHold();
}

bool CDateTime::SubmitField(const std::string& text, double monotonicNow)
{
    CCivilMoment local;
    const EMomentText read = ParseMoment(text, local);
    if (read == EMomentText::Valid)
    {
        clock.JumpTo(JulianDayOfLocal(local));
        fieldError = -1;
        return true;
    }
    fieldError = read == EMomentText::Malformed ? 0 : read == EMomentText::NoSuchDay ? 1 : 2;
    fieldErrorUntil = monotonicNow + kFieldErrorSeconds;
    return false;
}

double CDateTime::Advance(double monotonicNow)
{
    const double seconds = lastFrameWall < 0.0 ? 0.0 : monotonicNow - lastFrameWall;
    lastFrameWall = monotonicNow;
    clock.Advance(seconds);
    return seconds;
}

// The rates' list holds the fifteen rungs, then held, then the two ends of the range; a
// refused moment's line stands in its place for a while.
std::string CDateTime::RateText(double monotonicNow) const
{
    const std::size_t error = static_cast<std::size_t>(fieldError);
    if (fieldError >= 0 && monotonicNow < fieldErrorUntil && error < words.fieldErrors.size())
        return words.fieldErrors[error];
    std::size_t rate = static_cast<std::size_t>(clock.Rung());
    if (clock.End() != CSkyClock::END_NONE)
        rate = clock.End() == CSkyClock::END_FIRST ? CSkyClock::kRungCount + 1 : CSkyClock::kRungCount + 2;
    else if (clock.Held())
        rate = CSkyClock::kRungCount;
    return rate < words.rates.size() ? words.rates[rate] : std::string();
}

void CDateTime::UpdateTimeBar(CInterfaceTexts& texts, int language, double monotonicNow)
{
    ReadWords(texts, language);
    const double moment = clock.Moment();
    // The moment is shown to the minute, and a zone's offset is whole seconds (a local mean
    // time's too): its text is made again only in another second of UT, or after
    // ShowTimeBar or in another language, which clear it.
    const double second = std::floor(moment * kSecondsPerDay);
    if (second != shownSecond || shownMoment.empty())
        WriteMoment(texts, moment);
    shownSecond = second;
    const std::string rateText = RateText(monotonicNow);
    if (rateText != shownRate)
    {
        shownRate = rateText;
        texts.SetText(guiname::kTimeRate, rateText);
    }
}

void CDateTime::WriteMoment(CInterfaceTexts& texts, double moment)
{
    const CZoneAt zone = ZoneAt(moment);
    const CCivilMoment local = LocalMomentOf(moment, zone);
    const std::size_t month = static_cast<std::size_t>(local.month - 1);
    const char* monthName = month < words.months.size() ? words.months[month].c_str() : "";
    const std::string text = FormatMoment(words.pattern.c_str(), local, monthName, zone.abbreviation.c_str());
    if (text != shownMoment)
    {
        shownMoment = text;
        texts.SetText(guiname::kTimeMoment, text);
    }
}

void CDateTime::Leave(CPlanet* body)
{
    if (body == nullptr)
        return;
    for (CMond& moon : body->satellites)
    {
        if (moon.placed)
            moon.orbitAngle = static_cast<float>(std::atan2(-moon.position.z, moon.position.x) * kDegrees);
        moon.placed = false;
        moon.path.clear();
    }
}

void CDateTime::Place(CPlanet& body, int bodyIndex, double seconds)
{
    const double days = clock.Rate() * seconds;
    if (bodyIndex == kSunIndex)
        PlacePlanets(body, clock.Moment(), days, seconds);
    else
        PlaceMoons(body, bodyIndex, clock.Moment(), days, seconds);
}

// The planets on the viewer's circles at their longitudes of date; the Sun lights them.
void CDateTime::PlacePlanets(CPlanet& body, double moment, double days, double seconds)
{
    for (std::size_t i = 0; i < body.satellites.size() && i < kPlanetCount; ++i)
    {
        CMond& planet = body.satellites[i];
        const int index = static_cast<int>(i);
        const double angle =
            planet.shownOrbit.Next(PlanetLongitude(index, moment), DegreesIn(days, kOrbitDays[i]), seconds);
        const double radius = planet.info->orbitRadius;
        planet.position = CGL_Vector(static_cast<float>(radius * std::cos(angle / kDegrees)), 0.0f,
                                     static_cast<float>(-radius * std::sin(angle / kDegrees)));
        planet.orbitNormal = CGL_Vector(0.0f, 1.0f, 0.0f);
        const double turn = Wrapped(DegreesIn(moment - kJ2000, kTurnDays[i]));
        planet.spinAngle = static_cast<float>(planet.shownTurn.Next(turn, DegreesIn(days, kTurnDays[i]), seconds));
        planet.placed = true;
    }
    const float atTheSun[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::copy(atTheSun, atTheSun + 4, placed.light);
}

// The moons at their directions of the moment on the viewer's orbit radii (an eccentric
// orbit on its ellipse), each turned to show its planet one face; the planet turned as it
// stands; the light from the Sun's direction.
void CDateTime::PlaceMoons(CPlanet& body, int bodyIndex, double moment, double days, double seconds)
{
    const CPlanetSky sky = PlanetSkyAt(bodyIndex, moment);
    const float towardsSun[4] = {static_cast<float>(sky.sun.x), static_cast<float>(sky.sun.y),
                                 static_cast<float>(sky.sun.z), 0.0f};
    std::copy(towardsSun, towardsSun + 4, placed.light);
    // Turned so that the map's longitude 0 lies at the angle spin.
    const double turn = Wrapped(sky.spin + body.MapLongitudeAtX());
    placed.planetSpin = static_cast<float>(shownSpin.Next(turn, DegreesIn(days, kTurnDays[bodyIndex]), seconds));
    for (std::size_t i = 0; i < body.satellites.size(); ++i)
    {
        CMond& moon = body.satellites[i];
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

void CDateTime::DrawEquinoxMark(float outermostOrbit)
{
    // Just outside the outermost orbit, so that it lies clear of every planet.
    const float inner = 1.02f * outermostOrbit;
    const float outer = 1.10f * outermostOrbit;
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

bool CDateTime::EquinoxLabel(const CInterfaceTexts& texts, int language, float& x, float& y, std::string& text)
{
    if (!On() || equinoxWinZ >= 1.0)
        return false;
    ReadWords(texts, language);
    x = static_cast<float>(equinoxWinX);
    y = static_cast<float>(equinoxWinY);
    text = words.equinox;
    return true;
}

// The Earth's direction turned towards the camera (which looks along +z from -z), then
// rolled so that ecliptic north points up.
bool CDateTime::ViewFromEarth(int body, float& tilt, float& turn, float& roll) const
{
    if (body == kSunIndex || body == 2)
        return false;
    const CPlanetSky sky = PlanetSkyAt(body, clock.Moment());
    const CSkyVector e = sky.earth;
    // About y first: the Earth's direction into the y-z plane, on the camera's side.
    const double y = std::atan2(e.x, -e.z);
    const double ez = -e.x * std::sin(y) + e.z * std::cos(y);
    // Then about x: onto the line of sight.
    const double x = std::atan2(-e.y, -ez);
    turn = static_cast<float>(y * kDegrees);
    tilt = static_cast<float>(x * kDegrees);
    CGL_MatObject m;
    m.RotateX(tilt);
    m.RotateY(turn);
    CGL_Vector north;
    m.TransformPoint(Scaled(sky.eclipticNorth, 1.0), north);
    roll = static_cast<float>(std::atan2(north.x, north.y) * kDegrees);
    return true;
}
