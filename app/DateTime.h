#pragma once

#include "app/Actions.h"
#include "app/Settings.h"
#include "sky/SkyCache.h"
#include "sky/SkyClock.h"
#include "sky/SkyPlacement.h"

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
    ETimeKind Kind() const { return kind; }
    void SetKind(ETimeKind k) { kind = k; }
    bool On() const { return kind == ETimeKind::Date; }
    const CSkyClock& Clock() const { return clock; }
    // Where the bodies of the view stood in the last frame; the scene draws them there.
    const CSkyPlacement& Placed() const { return placement; }

    // Date time from the present moment at real time; the time bar's texts written anew.
    void Start(double present);
    // The time bar shown in date time only, its buttons marked, its texts written anew.
    void ShowTimeBar(CInterfaceTexts& texts);
    // The clock's actions (slower, hold, faster, present); false for any other.
    bool ClockAction(EAction action, double present);
    // A held clock released or a running one held, as the motion button asks.
    void SetRunning(bool running, double present);
    // Enter in the date field with text: a valid moment is jumped to and held (true), any
    // other text is refused with a line where the rate stands for a few seconds (false).
    bool SubmitField(const std::string& text, double monotonicNow);

    // One frame: the clock at the system clock's present, and every body of view where it
    // stands at the clock's moment; monotonicNow gives the frame's length, for the shown
    // angles of bodies too fast to show (the first frame of a view has length 0).
    const CSkyPlacement& Frame(const CSkyView& view, double monotonicNow, double present);
    // Another view: its shown angles start afresh.
    void NewView() { angles = CShownAngles(); }
    // Model time goes on from where date time left the moons.
    static void Leave(CPlanet* body);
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
    bool ViewFromEarth(int body, float& tilt, float& turn, float& roll);
    // The first view of planet view body in date time: the camera on the Sun's side, the Sun
    // kDaySideDegrees to the side behind the viewer (so that about nine tenths of the disc
    // shows lit), ecliptic north up; false for the Sun.
    bool DaySideView(int body, float& tilt, float& turn, float& roll);
    static constexpr double kDaySideDegrees = 40.0;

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

    ETimeKind kind = ETimeKind::Unchosen;
    CSkyClock clock;
    double lastFrameWall = -1.0; // monotonic second of the last frame; below 0: none yet
    CSkyCache cache;
    CShownAngles angles; // of the view's bodies, from frame to frame
    CSkyPlacement placement;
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
