// Date time: the clock, the time bar, the date field, and the bodies placed where they
// stand at the clock's moment.
#include "app/DateTime.h"

#include "app/BodyInfo.h"
#include "app/InterfaceTexts.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "gl/GL_CurrentMatrix.h"
#include "gl/GL_MatObject.h"
#include "sky/CivilMoment.h"
#include "sky/Ephemeris.h"
#include "sky/SkyAngles.h"

#include <erfam.h>

#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// How long a refused moment's line stays in the time bar.
const double kFieldErrorSeconds = 5.0;
const double kSecondsPerDay = 86400.0;

std::string FirstWord(const std::vector<std::string>& words)
{
    return words.empty() ? std::string() : words[0];
}

} // namespace

void CDateTime::Start(double present)
{
    clock.Start(present);
    lastFrameWall = -1.0;
    angles = CShownAngles();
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
    case EAction::ClockSlower: clock.Slower(present); return true;
    case EAction::ClockFaster: clock.Faster(present); return true;
    case EAction::ClockHold: clock.ToggleHold(present); return true;
    case EAction::ClockPresent: clock.JumpToPresent(present); return true;
    default: return false;
    }
}

void CDateTime::SetRunning(bool running, double present)
{
    if (clock.Held() == running)
        clock.ToggleHold(present);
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

const CSkyPlacement& CDateTime::Frame(const CSkyView& view, double monotonicNow, double present)
{
    const double seconds = lastFrameWall < 0.0 ? 0.0 : monotonicNow - lastFrameWall;
    lastFrameWall = monotonicNow;
    clock.Update(present);
    placement = PlaceView(view, clock.Moment(), clock.Rate(), seconds, angles, cache);
    angles = placement.angles;
    return placement;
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
            moon.orbitAngle =
                static_cast<float>(TurnAngle(CScenePoint{moon.position.x, moon.position.y, moon.position.z}));
        moon.placed = false;
        moon.path.clear();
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
    const CGL_ProjectionState now = CurrentProjection();
    if (gluProject(outer, 0.0, 0.0, now.modelView, now.projection, now.viewport, &equinoxWinX, &equinoxWinY,
                   &equinoxWinZ) != GL_TRUE)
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

namespace {

// The view angles (degrees) that turn the direction toward (planet frame, unit) onto the
// line of sight towards the camera, which looks along +z from -z, rolled so that north
// points up on the screen.
void ViewAlong(const CScenePoint& toward, const CScenePoint& north, float& tilt, float& turn, float& roll)
{
    // About y first: the direction into the y-z plane, on the camera's side.
    const double y = std::atan2(toward.x, -toward.z);
    const double tz = -toward.x * std::sin(y) + toward.z * std::cos(y);
    // Then about x: onto the line of sight.
    const double x = std::atan2(-toward.y, -tz);
    turn = static_cast<float>(y * ERFA_DR2D);
    tilt = static_cast<float>(x * ERFA_DR2D);
    CGL_MatObject m;
    m.RotateX(tilt);
    m.RotateY(turn);
    CGL_Vector up;
    m.TransformPoint(CGL_Vector(static_cast<float>(north.x), static_cast<float>(north.y), static_cast<float>(north.z)),
                     up);
    roll = static_cast<float>(std::atan2(up.x, up.y) * ERFA_DR2D);
}

} // namespace

// The Earth's direction towards the camera, ecliptic north up.
bool CDateTime::ViewFromEarth(int body, float& tilt, float& turn, float& roll)
{
    if (body == kSunIndex || body == 2)
        return false;
    const CPlanetSky sky = PlanetSkyAt(body, clock.Moment(), cache);
    ViewAlong(SceneOf(sky.earth), SceneOf(sky.eclipticNorth), tilt, turn, roll);
    return true;
}

// The camera's direction from the planet is the Sun's turned about ecliptic north, so the
// Sun stands to the side in the screen's plane once north is up.
bool CDateTime::DaySideView(int body, float& tilt, float& turn, float& roll)
{
    if (body < 0 || body >= kSunIndex)
        return false;
    const CPlanetSky sky = PlanetSkyAt(body, clock.Moment(), cache);
    const CScenePoint north = SceneOf(sky.eclipticNorth);
    ViewAlong(TurnedAbout(SceneOf(sky.sun), north, kDaySideDegrees), north, tilt, turn, roll);
    return true;
}
