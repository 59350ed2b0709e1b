#pragma once

#include "app/Actions.h"
#include "app/DateTime.h"
#include "app/GL_WindowEvents.h"
#include "app/InterfaceTexts.h"
#include "app/LabelPlacement.h"
#include "app/MoonLabels.h"
#include "app/Pictures.h"
#include "app/Presenter.h"
#include "app/ScaleChoice.h"
#include "app/Scene.h"
#include "app/SceneView.h"
#include "app/ViewState.h"

#include <vector>

class CGL_Window;
class CG3DGlobals;
class CG3DInterface;
class CG3DResChild;

// The viewer: owns the window, the scene and the features, and routes every event the
// window forwards. It is the only object that knows them all: each feature gets what it
// needs (the clocks, the language, the interface's texts) and the viewer writes what they
// return into the interface and the scene. Every user action goes through Invoke.
class CViewer : public CGL_WindowEvents, private CInterfaceTexts
{
public:
    // Creates window, interface and globals, opens the window and enters the GLUT loop;
    // does not return while the program runs.
    void Run(int argc, char** argv, bool fullScreen);
    // The window, globals and interface to use instead (tests, benchmarks; not owned); the
    // first reshape sets the scene up. Detach frees the bodies and forgets them.
    void Attach(CGL_Window* window, CG3DGlobals* globals, CG3DInterface* gui);
    void Detach();
    bool Initialised() const { return initialised; }

    // The one entry point of every user action: keys, buttons, the remote, lessons.
    void Invoke(const CActionCall& call);
    // A clicked interface button by its resource name; on: it is now selected.
    void OnButton(const char* name, bool on);
    // The frame's start at the given clocks (monotonic seconds, the system clock's present
    // as a Julian Day): date time's clock moved on, the bodies placed, the time bar written.
    void BeginFrameAt(double monotonicNow, double present);

    // What the view shows, for tests and the features' callers.
    int Body() const { return panels.body; }
    CViewState View() const { return panels; }
    const CSceneView& SceneView() const { return view; }
    const CDateTime& Time() const { return dateTime; }
    CScene& Scene() { return scene; }
    const CScaleChoice& InterfaceScale() const { return interfaceScale; }
    bool InterfaceShown() const { return guiVisible; }
    bool Moving() const { return rotationOn; }
    bool OrbitsShown() const { return orbitsOn; }
    bool Blanked() const { return presenter.Blanked(); }
    // The label boxes of this frame's moons (MoonLabels::Place); empty without a label font.
    const std::vector<CLabelBox>& PlaceMoonLabels();
    // The link whose font draws the moon labels, in the tree loaded now; null when missing.
    const CG3DResChild* MoonLabelLink() const { return moonNameLink; }
    void DrawMoonLabels();
    // Takes the interface scale of a window of width x height pixels; true when it changed
    // (and the interface, if loaded, was laid out again).
    bool ApplyInterfaceScale(int width, int height);
    // Replaces "./settings.txt" whole or not at all; a failure prints one "*****" line.
    void WriteSettings() const;

    // The window's events.
    void OnReshape(int width, int height) override;
    void BeginFrame() override;
    void DrawScene() override;
    void AnimateSun() override;
    void DrawOverlay(const CGL_MouseState& mouse) override;
    void OnPointerMotion(int x, int y, bool leftDown, bool rightDown) override;
    void OnGuiClick() override;
    void ZoomStep(bool out) override;
    void OnKey(char key, bool ctrl = false) override;
    void OnSpecialKey(int key) override;
    // Writes the settings and ends the program with exitstatus::kDone, also when they
    // could not be written (the user chose to leave).
    void Quit() override;

private:
    // The interface's texts, as the features reach them.
    std::vector<std::string> Words(const char* name, int language) const override;
    void SetText(const char* name, const std::string& text) override;
    void SetShown(const char* name, bool shown) override;
    void SetButton(const char* name, bool on) override;

    void InitScene();
    void ReadSettings();
    void SelectBody(int index);
    void ShowView(const CViewState& next);
    void SetLanguage(int language);
    void UpdatePlanetName();
    void ReloadInterface();
    void SetAnaglyph(bool on);
    void SetTimeKind(bool date);
    void ClockAction(EAction action);
    void ShowMotionState();
    bool SubmitTypedMoment(char key);
    void InvokeView(const CActionCall& call);
    void InvokeWindow(const CActionCall& call);
    void DrawPictureNotice();

    CGL_Window* window = nullptr;
    CG3DGlobals* globals = nullptr;
    CG3DInterface* gui = nullptr;
    CScene scene;
    CSceneView view;
    CViewState panels; // body shown, fact panel wanted, about box open
    CDateTime dateTime;
    CPictures pictures;
    CMoonLabels moonLabels;
    CPresenter presenter;
    CScaleChoice interfaceScale;          // how much larger than its layout the interface is drawn
    CG3DResChild* moonNameLink = nullptr; // the "MondName" String whose font draws the labels; null when missing
    bool initialised = false;             // InitScene has run
    bool rotationOn = true;
    bool orbitsOn = true;
    bool guiVisible = true;
    int lastMouseX = 0; // pointer position of the last motion event, window pixels
    int lastMouseY = 0;
};

// The static viewer, constructed before main runs.
extern CViewer gViewer;

// True when path opens for reading; otherwise prints "***** File not found: " and the path.
bool FileExists(const char* path);
