#pragma once

#include "app/GL_WindowEvents.h"
#include "app/ScaleChoice.h"
#include "app/LabelPlacement.h"
#include "app/SavedPicture.h"
#include "sky/ShownAngle.h"
#include "sky/SkyClock.h"
#include "app/SolarSystemSettings.h"
#include "g3d/G3DGlobals.h"
#include "gl/GL_Disk.h"
#include "gl/GL_MatObject.h"
#include "gl/GL_ShapeCache.h"

#include <string>
#include <vector>

class CGL_Window;
class CG3DInterface;
class CG3DResChild;
class CPlanet;
struct CBodyInfo;
struct CGL_MouseState;
struct CKeyAction;
struct CViewState;

// The one application object: owns the window, the bodies, the interface-wide
// record and the interface object, and receives every event the window forwards.
// Objects it creates live until the process ends.
class CSolarSystem : public CGL_WindowEvents
{
public:
    bool fullScreen = false;
    CGL_Window* window = nullptr;
    CPlanet* currentBody = nullptr; // body drawn at the centre of the scene
    CPlanet* sunBody = nullptr;     // body object of the Sun view
    CG3DGlobals* globals = nullptr;
    CG3DInterface* gG3Dinterface = nullptr;
    CGL_Disk saturnRing;      // radius 42, 256 segments
    CGL_Disk uranusRing;      // radius 40, 256 segments
    CGL_Disk sunHalo;         // radius 26, 256 segments
    CGL_ShapeCache shapes;    // the bodies' patch lists, kept across body switches
    int bodyIndex = 0;        // 0 Merkur .. 7 Neptun, 8 Sonne
    float zoom = 0.0f;        // 0.7 once a body object exists
    bool initialised = false; // InitScene has run
    bool rotationOn = true;
    bool orbitsOn = true;
    bool guiVisible = true;
    bool blanked = false;                 // b or '.': the window black, as slide programs do
    bool panelWanted = true;              // the user's choice: fact panel shown (clicks on the shown body's button)
    bool aboutOpen = false;               // the about box is open
    CG3DResChild* moonNameLink = nullptr; // the "MondName" String that draws the labels; null when missing
    CScaleChoice interfaceScale;          // how much larger than its layout the interface is drawn
    CLabelPlacement moonLabels;           // the moon labels' buffers, kept from frame to frame

    // View state, degrees: the scene is turned by angleX about x, then by angleY
    // about y, and scaled by zoom. The planet turns by planetSpin.
    float angleX = 0.0f;
    float angleY = 0.0f;
    float planetSpin = 0.0f;
    float angleZ = 0.0f; // roll about the line of sight, outermost; set only by the view from the Earth

    // Date time: the clock, the wall-clock second of the last frame (below 0: none yet),
    // where the light comes from (scene coordinates; w 0 a direction, w 1 a point), and
    // the central body's turn as shown.
    ETimeKind timeKind = ETimeKind::Unchosen;
    CSkyClock skyClock;
    double lastFrameWall = -1.0;
    float sunLight[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    CShownAngle shownSpin;
    // The time bar's words in the language they were read for (-1: none yet), and the texts
    // it shows, written again only when they change.
    struct CTimeWords
    {
        int language = -1;
        std::string pattern;
        std::vector<std::string> months;
        std::vector<std::string> rates;
        std::string equinox;
        std::vector<std::string> fieldErrors; // a malformed text, no such day, out of range
    } timeWords;
    // What the date field refused, shown in place of the rate until fieldErrorUntil
    // (CLOCK_MONOTONIC seconds); -1: nothing.
    int fieldError = -1;
    double fieldErrorUntil = 0.0;
    std::string shownMoment;
    std::string shownRate;
    // Where the vernal-equinox mark's outer end was drawn in the last pass (window pixels;
    // a depth of 2 or more: not drawn).
    double equinoxWinX = 0.0;
    double equinoxWinY = 0.0;
    double equinoxWinZ = 2.0;
    // The key p: the pictures wanted in the next frame (one per press: presses that come
    // before one frame, as on a slow machine, still give a file each), and the notice of
    // the last one, shown until noticeUntil (CLOCK_MONOTONIC seconds). Its words are those
    // of the language shown, so the notice follows a language switch.
    int picturesWanted = 0;
    CSavedPicture lastPicture;
    std::string lastPictureShownPath; // its path as the notice shows it ("~/...", Latin-1)
    double noticeUntil = 0.0;
    int noticeLanguage = -1; // the language the notice was written in; -1: to be written
    int lastMouseX = 0;      // pointer position of the last motion event, window pixels
    int lastMouseY = 0;

    // Creates window, interface and globals, opens the window and enters the
    // GLUT loop; does not return while the program runs.
    void Run(int argc, char** argv);
    // Called by the window on every size change, after its own viewport and projection.
    void OnReshape(int width, int height) override;
    // Takes the interface scale that the window of width x height pixels gets: the
    // overlay's logical size in the globals, the window's overlay scale, and, once
    // the interface is loaded, its fonts and pictures for a changed scale, which
    // lays it out again. True when the scale changed (and the interface, if loaded,
    // was laid out).
    bool ApplyInterfaceScale(int width, int height);
    void InitScene();

    // Body selection: index 0..8 (others are refused with a message). Builds the body
    // and shows it with its fact panel; an open about box closes.
    void SelectBody(int index);
    // The interface's view: body shown, panel wanted, about box open.
    CViewState View() const;
    // Makes view the interface's view; its body must be the one built.
    void ShowView(const CViewState& view);
    void SetLanguage(int language); // a key or a language button: every text in that language
    void UpdatePlanetName();
    void SetStringText(const char* name, const char* text);
    void SetButtonState(const char* name, bool on);
    void BuildSun(const CBodyInfo* table);
    void BuildPlanet(const CBodyInfo* table);
    void ClearBody(CPlanet* body);
    void PrepareBody(CPlanet*& body);
    void ReloadSaturnRing();
    void ReloadUranusRing();
    // Reads the resource file again; the moon labels then use the new tree.
    void ReloadInterface();
    // Points the moon-name record at the "MondName" String of the current tree.
    void FindMoonLabel();

    // Date time.
    bool DateTime() const { return timeKind == ETimeKind::Date; }
    // t: model time or date time; date time starts at the present moment at real time.
    void SwitchTime();
    void StartDateTime();
    void LeaveDateTime();
    // The clock's keys; nothing in model time.
    void ClockKey(const CKeyAction& action);
    // The motion button's mark: motion on in model time, the clock running in date time.
    void ShowMotionState();
    // Moves the clock on by the wall-clock time since the last frame and places the bodies.
    void BeginFrame() override;
    // Every body of the view where it stands at the clock's moment; seconds: the frame's length.
    void PlaceBodies(double seconds);
    void PlacePlanets(double moment, double days, double seconds);
    void PlaceMoons(double moment, double days, double seconds);
    // The time bar shown in date time only, its texts written anew.
    void ShowTimeBar();
    // Reads the words of date time in the current language, once per language and tree.
    void ReadTimeWords();
    // Enter in the time bar's date field: a valid moment is jumped to and held, any other
    // text is refused with a line where the rate stands. False for every other key.
    bool SubmitTypedMoment(char key);
    // The moment and the rate in the current language, when they changed.
    void UpdateTimeBar();
    // The words of a '|' list of a never-shown STRING in a language (German where its own is empty).
    std::vector<std::string> ListWords(const char* name, int language) const;
    // The Sun view's mark of longitude 0 (the scene's x axis) outside the outermost orbit.
    void DrawEquinoxMark();
    // Its label, in the overlay.
    void DrawEquinoxLabel();
    // v: a planet view turned as the Earth sees it, ecliptic north up.
    void ViewFromEarth();

    // The key p, in the frame after it: the frame as drawn so far (with or without the
    // interface, as shown) written to the pictures folder once for each press; a failure
    // prints one "*****" line each. Either way the notice shows for three seconds.
    void TakePictures();
    // The notice alone, over everything else, while it lasts.
    void DrawPictureNotice();

    // Drawing.
    void DrawScene() override;
    // The modelview under which DrawScene draws the scene: the camera's, the view's turn and zoom.
    CGL_MatObject SceneModelview() const;
    CGL_MatObject RingModelview() const;
    void AnimateSun() override;
    void DrawOverlay(const CGL_MouseState& mouse) override;
    void DrawSatelliteNames();
    // The label boxes of the moons whose labels would show, in table order; a label
    // that would cover a nearer moon's or lie under the interface is marked as left
    // out. Valid until the next call.
    const std::vector<CLabelBox>& PlaceSatelliteNames();

    // Navigation.
    void RotateView(int dx, int dy);
    // Adds degrees to the tilt about x (clamped to +-85) and to the turn about y.
    void TurnView(float tilt, float turn);
    void ZoomDrag(int dy);
    void ZoomStep(bool out) override;
    void ClampZoom();
    void OnKey(char key, bool ctrl = false) override;
    // Page Down and Page Up: the next or the previous body in the body bar's order, round.
    void StepBody(int direction);
    // A GLUT special key (arrows, function keys); the interface never sees these.
    void OnSpecialKey(int key) override;
    void DoKeyAction(const CKeyAction& action);
    void OnGuiClick() override;
    // Acts on an activated interface button by its name; `on` is true when the
    // button is now in its selected state. Keys that stand for a button come here too.
    void OnGuiCommand(const char* name, bool on);
    // Writes the settings and ends the program with exitstatus::kDone, also when they
    // could not be written (the user chose to leave): the Quit button, its keys, and
    // closing the window.
    void Quit() override;
    // Motion event at (x, y) with the left or right button held: turns or zooms.
    void OnPointerMotion(int x, int y, bool leftDown, bool rightDown) override;

    // Language and body from "./settings.txt"; defaults Erde and German.
    void ReadSettings();
    // Replaces "./settings.txt" whole or not at all; a failure prints one "*****" line with the reason.
    void WriteSettings() const;
};

// The static application object, constructed before main runs.
extern CSolarSystem gSolarSystem;

// Scale factor of the Sun halo's flicker for one rand() value: 1 to just under 1.01.
float HaloFlicker(int r);

// True when path opens for reading; otherwise prints "***** File not found: " and the path.
bool FileExists(const char* path);
