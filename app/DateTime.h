#pragma once

#include "app/Actions.h"
#include "app/Settings.h"
#include "sky/ShownAngle.h"
#include "sky/SkyClock.h"

#include <string>
#include <vector>

class CInterfaceTexts;
class CPlanet;

// Date time: the kind of time, the clock, the time bar's texts, the date field and the
// vernal-equinox mark. It knows neither the viewer nor the window: the caller passes the
// wall clocks (monotonic seconds, the system clock's present as a Julian Day), the
// language and the interface's texts, and draws what it returns.
class CDateTime
{
public:
    // Where the bodies stand in date time; the scene draws them there.
    struct CFrame
    {
        float light[4] = {0.0f, 0.0f, 0.0f, 1.0f}; // scene coordinates; w 0 a direction, w 1 a point
        float planetSpin = 0.0f;                   // the central planet's turn, degrees about y
    };

    ETimeKind Kind() const { return kind; }
    void SetKind(ETimeKind k) { kind = k; }
    bool On() const { return kind == ETimeKind::Date; }
    const CSkyClock& Clock() const { return clock; }
    const CFrame& Placed() const { return placed; }

    // Date time from the present moment at real time; the time bar's texts written anew.
    void Start(double present);
    // The time bar shown in date time only, its buttons marked, its texts written anew.
    void ShowTimeBar(CInterfaceTexts& texts);
    // The clock's actions (slower, hold, faster, present); false for any other.
    bool ClockAction(EAction action, double present);
    // A held clock released or a running one held, as the motion button asks.
    void SetRunning(bool running);
    // Enter in the date field with text: a valid moment is jumped to and held (true), any
    // other text is refused with a line where the rate stands for a few seconds (false).
    bool SubmitField(const std::string& text, double monotonicNow);

    // One frame: the clock moved on by the wall clock since the last frame; seconds the
    // frame's length (0 for the first).
    double Advance(double monotonicNow);
    // Every body of the view where it stands at the clock's moment.
    void Place(CPlanet& body, int bodyIndex, double seconds);
    // Model time goes on from where date time left the moons.
    void Leave(CPlanet* body);
    // The moment and the rate in language, written when they changed.
    void UpdateTimeBar(CInterfaceTexts& texts, int language, double monotonicNow);

    // The Sun view's mark of longitude 0 (the scene's x axis) outside the outermost orbit, in
    // the current modelview; remembers where its outer end lies in the window.
    void DrawEquinoxMark(float outermostOrbit);
    // Where its label goes (window pixels) and its text in language; false when not drawn.
    bool EquinoxLabel(const CInterfaceTexts& texts, int language, float& x, float& y, std::string& text);
    void ForgetEquinoxMark() { equinoxWinZ = 2.0; }

    // v: the view angles (degrees) that turn planet view body as the Earth sees it, ecliptic
    // north up; false for the Sun and the Earth.
    bool ViewFromEarth(int body, float& tilt, float& turn, float& roll) const;

private:
    // The time bar's words in the language they were read for (-1: none yet).
    struct CTimeWords
    {
        int language = -1;
        std::string pattern;
        std::vector<std::string> months;
        std::vector<std::string> rates;
        std::string equinox;
        std::vector<std::string> fieldErrors; // a malformed text, no such day, out of range
    };
    void ReadWords(const CInterfaceTexts& texts, int language);
    std::string RateText(double monotonicNow) const;
    void WriteMoment(CInterfaceTexts& texts, double moment);
    void PlacePlanets(CPlanet& body, double moment, double days, double seconds);
    void PlaceMoons(CPlanet& body, int bodyIndex, double moment, double days, double seconds);

    ETimeKind kind = ETimeKind::Unchosen;
    CSkyClock clock;
    double lastFrameWall = -1.0; // monotonic second of the last frame; below 0: none yet
    CFrame placed;
    CShownAngle shownSpin;
    CTimeWords words;
    // What the date field refused, shown in place of the rate until fieldErrorUntil; -1: nothing.
    int fieldError = -1;
    double fieldErrorUntil = 0.0;
    std::string shownMoment;
    double shownSecond = 0.0; // the whole second of UT (since the Julian epoch) shownMoment was made for
    std::string shownRate;
    // Where the equinox mark's outer end was drawn in the last pass (window pixels; a depth
    // of 2 or more: not drawn).
    double equinoxWinX = 0.0;
    double equinoxWinY = 0.0;
    double equinoxWinZ = 2.0;
};
