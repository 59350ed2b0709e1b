// Date time from the real start-up of a user whose settings choose it: the clock's keys
// and buttons, the time bar's texts, the date field, the ends of the shown range, the
// view from the Earth, and the settings line. The runtime folder is mirrored (links to
// its files) with settings of its own; the time zone is UTC, so that the texts are fixed.
#include "sky/CivilMoment.h"
#include "sky/Ephemeris.h"
#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/ResourceNames.h"
#include "app/Viewer.h"
#include "common/ScratchDir.h"
#include "common/StartedApplication.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTextfield.h"
#include "gl/GL_MatObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const double kSecond = 1.0 / 86400.0;

class CMirroredRuntime : public testing::Environment
{
public:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        ASSERT_TRUE(MirrorRuntime(mirror.Path(), "LANG\tDE\nPLNT\t4\nTIME\tDATE\n"));
    }

    testfiles::ScratchDir mirror;
};

CMirroredRuntime* const gMirror =
    static_cast<CMirroredRuntime*>(testing::AddGlobalTestEnvironment(new CMirroredRuntime));
CStartedApplication* const gStarted = static_cast<CStartedApplication*>(
    testing::AddGlobalTestEnvironment(new CStartedApplication("date time", 1024, 768)));

// The text the viewer last wrote into a STRING of the time bar.
std::string TextOf(const char* name)
{
    const CG3DResChild* link = gStarted->gui.SearchChild(name);
    if (link == nullptr || link->child == nullptr)
        return "(missing)";
    return static_cast<const CG3DResourceString*>(link->child)->text[LANGUAGE_GERMAN];
}

bool Shown(const char* name)
{
    const CG3DResChild* link = gStarted->gui.SearchChild(name);
    return link != nullptr && (link->status & CG3DResChild::ACTIVE) != 0;
}

// The wall clocks the frames of these tests run on: monotonic seconds and the system
// clock's present as a Julian Day, moved on only by Frame, so that a frame's length is
// exactly what the test asks for however slowly the test itself runs.
struct CTestClocks
{
    double monotonic = MonotonicSeconds();
    double present = PresentJulianDay();
};

CTestClocks& Clocks()
{
    static CTestClocks clocks;
    return clocks;
}

// One frame's worth of date time after `seconds` of wall clock. Every frame of these
// tests goes through here, so that the viewer never sees the clocks go back.
void Frame(double seconds = 0.0)
{
    CTestClocks& clocks = Clocks();
    clocks.monotonic += seconds;
    clocks.present += seconds * kSecond;
    gViewer.BeginFrameAt(clocks.monotonic, clocks.present);
}

const CSkyClock& Clock()
{
    return gViewer.Time().Clock();
}

void Keys(const char* keys)
{
    for (const char* k = keys; *k != 0; ++k)
        gViewer.OnKey(*k);
}

// Types text into the time bar's date field, as after a click on it, and ends it with Enter.
void TypeMoment(const char* text)
{
    CG3DResourceList* list = CG3DInterface::ResourceList();
    const CG3DResChild* link = gStarted->gui.SearchChild(guiname::kTimeField);
    ASSERT_NE(link, nullptr);
    auto* field = static_cast<CG3DResourceTextfield*>(link->child);
    field->text.clear();
    field->focused = true;
    list->focus = field;
    Keys(text);
    gViewer.OnKey('\r');
}

// Every test begins in date time at the present moment at real time, in German.
class DateTime : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!gViewer.Time().On())
            gViewer.Invoke({EAction::ToggleTimeKind});
        gViewer.Invoke({EAction::SetLanguage, LANGUAGE_GERMAN});
        gViewer.Invoke({EAction::ClockPresent});
        Frame();
    }
};

TEST_F(DateTime, TheSettingsLineStartsItAtThePresentAtRealTimeWithTheTimeBarShown)
{
    EXPECT_NEAR(Clock().Moment(), PresentJulianDay(), 5.0 * kSecond);
    EXPECT_EQ(Clock().Rung(), CSkyClock::kRealTimeRung);
    EXPECT_TRUE(Shown(guiname::kTimeBar));
    EXPECT_EQ(TextOf(guiname::kTimeRate), "Echtzeit");
    EXPECT_NE(TextOf(guiname::kTimeMoment).find(" UTC"), std::string::npos) << TextOf(guiname::kTimeMoment);
}

// l and j walk the ladder to its ends and stay there; k holds and releases at the rung it
// had; l from a hold steps from the held rung; n goes back to the present at real time.
// The time bar names each rate, and the motion button shows whether the clock runs.
TEST_F(DateTime, TheClockKeysWalkTheLadderAndTheTimeBarNamesEachRate)
{
    const struct
    {
        const char* keys;
        int rung;
        bool held;
        const char* rate;
    } steps[] = {
        {"l", 9, false, "1 Minute pro Sekunde"},
        {"lllll", 14, false, "1 Jahr pro Sekunde"},
        {"l", 14, false, "1 Jahr pro Sekunde"},
        {"jjjjjjj", 7, false, "angehalten"},
        {"j", 6, false,
         "Echtzeit r\xfc"
         "ckw\xe4rts"},
        {"jjjjjjj", 0, false,
         "1 Jahr pro Sekunde r\xfc"
         "ckw\xe4rts"},
        {"k", 0, true, "angehalten"},
        {"k", 0, false,
         "1 Jahr pro Sekunde r\xfc"
         "ckw\xe4rts"},
        {"kl", 1, false,
         "1 Monat pro Sekunde r\xfc"
         "ckw\xe4rts"},
        {"n", 8, false, "Echtzeit"},
    };
    for (const auto& s : steps)
    {
        Keys(s.keys);
        Frame();
        EXPECT_EQ(Clock().Rung(), s.rung) << s.keys;
        EXPECT_EQ(Clock().Held(), s.held) << s.keys;
        EXPECT_EQ(TextOf(guiname::kTimeRate), s.rate) << s.keys;
    }
}

// The time bar's buttons do what the keys do; the motion button holds and releases.
TEST_F(DateTime, TheTimeBarsButtonsAndTheMotionButtonDriveTheClock)
{
    gViewer.OnButton(guiname::kTimeFaster, false);
    EXPECT_EQ(Clock().Rung(), 9);
    gViewer.OnButton(guiname::kTimeSlower, false);
    gViewer.OnButton(guiname::kTimeSlower, false);
    EXPECT_EQ(Clock().Rung(), 7);
    gViewer.OnButton(guiname::kTimeHold, false);
    EXPECT_TRUE(Clock().Held());
    gViewer.OnButton(guiname::kRotation, true); // the motion button pressed on again
    EXPECT_FALSE(Clock().Held());
    gViewer.OnButton(guiname::kRotation, false);
    EXPECT_TRUE(Clock().Held());
    EXPECT_TRUE(gViewer.Moving()) << "model time's motion stays as it was";
    gViewer.OnButton(guiname::kTimePresent, false);
    EXPECT_EQ(Clock().Rung(), CSkyClock::kRealTimeRung);
    EXPECT_FALSE(Clock().Held());
}

// A day per second moves the moment by the wall-clock time, not by frames.
TEST_F(DateTime, TheMomentFollowsTheWallClockAtTheChosenRate)
{
    Keys("lll"); // from real time to one day per second
    const double before = Clock().Moment();
    Frame(2.0);
    // The frame's length is the test's clocks' step alone, however slowly the test runs.
    EXPECT_NEAR(Clock().Moment() - before, 2.0, 0.1);
}

// A typed moment is jumped to and held, in the local time; one that does not exist or
// lies outside the range is refused with a line in the language where the rate stands.
TEST_F(DateTime, TheDateFieldJumpsToATypedMomentOrSaysWhyNot)
{
    TypeMoment("1610-01-13 17:00");
    CCivilMoment galileo;
    galileo.year = 1610;
    galileo.month = 1;
    galileo.day = 13;
    galileo.hour = 17;
    EXPECT_NEAR(Clock().Moment(), JulianDayOf(galileo), 1e-6);
    EXPECT_TRUE(Clock().Held());
    Frame();
    EXPECT_EQ(TextOf(guiname::kTimeMoment), "13. Januar 1610, 17:00 UTC");
    EXPECT_EQ(CG3DInterface::ResourceList()->focus, nullptr) << "Enter ends the typing";

    const struct
    {
        const char* text;
        const char* line;
    } refused[] = {
        {"16.12.2026 14:30", "Bitte so eingeben: 2026-12-16 14:30"},
        {"2023-02-29 10:00", "Diesen Tag gibt es nicht"},
        {"1582-10-10 12:00", "Diesen Tag gibt es nicht"},
        {"0999-12-31 23:00", "Nur Daten von 1000 bis 2999"},
        {"3000-01-01 00:00", "Nur Daten von 1000 bis 2999"},
    };
    for (const auto& r : refused)
    {
        TypeMoment(r.text);
        Frame();
        EXPECT_NEAR(Clock().Moment(), JulianDayOf(galileo), 1e-6) << r.text;
        EXPECT_EQ(TextOf(guiname::kTimeRate), r.line) << r.text;
    }
    gViewer.Invoke({EAction::SetLanguage, LANGUAGE_SPANISH});
    Frame();
    EXPECT_EQ(TextOf(guiname::kTimeRate), "Solo fechas de 1000 a 2999");
    EXPECT_EQ(TextOf(guiname::kTimeMoment), "13 de enero de 1610, 17:00 UTC");
}

// Running past either end of the range, the clock stops exactly there and holds, and the
// time bar says why.
TEST_F(DateTime, AtEitherEndOfTheRangeTheClockHoldsAndTheTimeBarSaysWhy)
{
    TypeMoment("1000-01-05 00:00");
    Keys("jjjjjjjj"); // from the hold at real time down to one year per second backwards
    ASSERT_EQ(Clock().Rung(), 0);
    Frame(1.0);
    EXPECT_EQ(Clock().Moment(), kFirstShownDay);
    EXPECT_TRUE(Clock().Held());
    EXPECT_EQ(TextOf(guiname::kTimeRate), "angehalten: Anfang des Jahres 1000 erreicht");
    EXPECT_EQ(TextOf(guiname::kTimeMoment), "1. Januar 1000, 00:00 UTC");

    TypeMoment("2999-12-30 12:00");
    Keys("llllllllllllll"); // from the hold at a year per second backwards to a year per second forwards
    ASSERT_EQ(Clock().Rung(), 14);
    Frame(1.0);
    EXPECT_EQ(Clock().Moment(), kLastShownDay);
    EXPECT_TRUE(Clock().Held());
    EXPECT_EQ(TextOf(guiname::kTimeRate), "angehalten: Ende des Jahres 2999 erreicht");
}

// v turns a planet view so that the Earth's direction points at the camera (which looks
// along +z from -z) with ecliptic north up on the screen.
TEST_F(DateTime, TheViewFromTheEarthLooksAtThePlanetFromTheEarthWithEclipticNorthUp)
{
    ASSERT_EQ(gViewer.Body(), 4);
    TypeMoment("1610-01-13 17:00");
    Keys("v");
    const CPlanetSky sky = PlanetSkyAt(4, Clock().Moment());
    CGL_MatObject turn;
    turn.RotateZ(gViewer.SceneView().angleZ);
    turn.RotateX(gViewer.SceneView().angleX);
    turn.RotateY(gViewer.SceneView().angleY);
    CGL_Vector earth, north;
    turn.TransformPoint(
        CGL_Vector(static_cast<float>(sky.earth.x), static_cast<float>(sky.earth.y), static_cast<float>(sky.earth.z)),
        earth);
    turn.TransformPoint(CGL_Vector(static_cast<float>(sky.eclipticNorth.x), static_cast<float>(sky.eclipticNorth.y),
                                   static_cast<float>(sky.eclipticNorth.z)),
                        north);
    EXPECT_NEAR(earth.z, -1.0f, 1e-4f);
    EXPECT_NEAR(north.x, 0.0f, 1e-4f);
    EXPECT_GT(north.y, 0.9f);
    Keys("t"); // leaving date time unrolls the view
    EXPECT_EQ(gViewer.SceneView().angleZ, 0.0f);
    Keys("t");
}

namespace {

// A direction of the scene (before zoom) as the viewer's turn shows it: z < 0 points at the camera.
CGL_Vector Shown(const CSkyVector& v)
{
    const CSceneView& view = gViewer.SceneView();
    CGL_MatObject turn;
    turn.RotateZ(view.angleZ);
    turn.RotateX(view.angleX);
    turn.RotateY(view.angleY);
    CGL_Vector shown;
    turn.TransformPoint(CGL_Vector(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)), shown);
    return shown;
}

} // namespace

// In date time a planet view opens with its day side towards the class: the Sun 40 degrees
// from the line of sight behind the viewer, to the side, ecliptic north up; for every planet,
// at moments of all seasons and hours.
TEST_F(DateTime, APlanetViewOpensWithTheSunFortyDegreesBehindTheViewerAndNorthUp)
{
    for (const char* moment : {"2027-01-05 02:07", "2027-06-21 14:00", "1610-01-13 17:00", "2999-03-20 09:30"})
    {
        TypeMoment(moment);
        for (int body = 0; body < 8; ++body)
        {
            gViewer.Invoke({EAction::ShowBody, body});
            const CPlanetSky sky = PlanetSkyAt(body, Clock().Moment());
            const CGL_Vector sun = Shown(sky.sun);
            const CGL_Vector north = Shown(sky.eclipticNorth);
            const double fromSightLine = std::acos(std::max(-1.0f, std::min(1.0f, -sun.z))) * 180.0 / 3.14159265358979;
            // The camera's direction is the Sun's turned about ecliptic north, and the Sun stands
            // within a few degrees of the ecliptic as each planet sees it.
            EXPECT_NEAR(fromSightLine, 40.0, 0.5) << moment << " body " << body;
            EXPECT_NEAR(sun.y, 0.0f, 0.05f) << "to the side: " << moment << " body " << body;
            EXPECT_NEAR(north.x, 0.0f, 1e-3f) << moment << " body " << body;
            EXPECT_GT(north.y, 0.0f) << moment << " body " << body;
            EXPECT_FLOAT_EQ(gViewer.SceneView().zoom, 0.7f);
        }
    }
    gViewer.Invoke({EAction::ShowBody, 4});
}

// The Sun view of date time opens from above, looking down from ecliptic north, its outermost
// orbit between the bars; a planet chosen next opens at its own first zoom.
TEST_F(DateTime, TheSunViewOpensFromAboveWithNeptunesOrbitBetweenTheBars)
{
    gViewer.Invoke({EAction::ShowBody, kSunIndex});
    const CGL_Vector north = Shown(CSkyVector{0.0, 1.0, 0.0});
    EXPECT_LT(north.z, -0.99f) << "ecliptic north points at the camera";
    const CGL_Window& window = gStarted->window;
    const double f = 1.0 / std::tan(0.5 * CGL_Window::kFieldOfViewDegrees * 3.14159265358979 / 180.0);
    const double radius = OutermostOrbit() * gViewer.SceneView().zoom * f * 0.5 * window.height / 80.0;
    const CG3DResChild* bodyBar = gStarted->gui.SearchChild(guiname::kBodyBar);
    const CG3DResChild* timeBar = gStarted->gui.SearchChild(guiname::kTimeBar);
    ASSERT_TRUE(bodyBar != nullptr && timeBar != nullptr);
    const double top = bodyBar->pos.y + bodyBar->pos.height; // scale 1 at 1024 x 768
    const double bottom = timeBar->pos.y;
    EXPECT_GE(2.0 * radius, 0.8 * (bottom - top));
    EXPECT_LT(0.5 * window.height - radius, 0.5 * window.height) << "centred";
    EXPECT_GT(0.5 * window.height - radius, top);
    EXPECT_LT(0.5 * window.height + radius, bottom);
    gViewer.Invoke({EAction::ShowBody, 4});
    EXPECT_FLOAT_EQ(gViewer.SceneView().zoom, 0.7f);
}

// In model time the clock's keys do nothing and the time bar is hidden; the settings keep
// the kind of time chosen last.
TEST_F(DateTime, ModelTimeIgnoresTheClockKeysAndTheSettingsKeepTheChoice)
{
    std::remove("settings.txt");
    gViewer.WriteSettings();
    std::ifstream dateFile("settings.txt");
    std::stringstream dateText;
    dateText << dateFile.rdbuf();
    EXPECT_EQ(dateText.str(), "LANG\tDE\nPLNT\t4\nTIME\tDATE\n");

    Keys("t");
    ASSERT_FALSE(gViewer.Time().On());
    EXPECT_FALSE(Shown(guiname::kTimeBar));
    const double moment = Clock().Moment();
    const float angleX = gViewer.SceneView().angleX;
    Keys("jjkllnv");
    EXPECT_EQ(Clock().Moment(), moment);
    EXPECT_EQ(Clock().Rung(), CSkyClock::kRealTimeRung);
    EXPECT_EQ(gViewer.SceneView().angleX, angleX);
    gViewer.WriteSettings();
    std::ifstream modelFile("settings.txt");
    std::stringstream modelText;
    modelText << modelFile.rdbuf();
    EXPECT_EQ(modelText.str(), "LANG\tDE\nPLNT\t4\nTIME\tMODEL\n");
}

} // namespace
