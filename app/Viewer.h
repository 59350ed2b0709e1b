#pragma once

#include "app/Actions.h"
#include "app/DateTime.h"
#include "app/GL_WindowEvents.h"
#include "app/InterfaceTexts.h"
#include "app/MoonLabels.h"
#include "app/Pictures.h"
#include "app/Presenter.h"
#include "app/ScaleChoice.h"
#include "app/Scene.h"
#include "app/SceneView.h"
#include "app/SizeChoice.h"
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
    // Opens the window and enters the GLUT loop; does not return while the program runs.
    void Run(int argc, char** argv, bool fullScreen);
    // The window, globals and interface to use (tests, benchmarks; not owned); the first
    // reshape sets the scene up. Detach frees the bodies and forgets the three.
    void Attach(CGL_Window* window, CG3DGlobals* globals, CG3DInterface* gui);
    void Detach();
    bool Initialised() const { return initialised; }
    void AssumeSetUp() { initialised = true; } // tests drawing the scene without the interface

    // The one entry point of every user action: keys, buttons, the remote, lessons.
    void Invoke(const CActionCall& call);
    // A clicked interface button by its resource name; on: it is now selected.
    void OnButton(const char* name, bool on);
    // A frame's start at the given clocks (monotonic seconds; the present, a Julian Day).
    void BeginFrameAt(double monotonicNow, double present);

    // What the view shows.
    int Body() const { return panels.body; }
    CViewState View() const { return panels; }
    const CSceneView& SceneView() const { return view; }
    void SetSceneView(const CSceneView& next) { view = next; } // a lesson's step, a test's start
    const CDateTime& Time() const { return dateTime; }
    CScene& Scene() { return scene; }
    const CScaleChoice& InterfaceScale() const { return interfaceScale; }
    bool InterfaceShown() const { return guiVisible; }
    bool Moving() const { return rotationOn; }
    bool OrbitsShown() const { return orbitsOn; }
    // The label boxes of this frame's moons (MoonLabels::Place); empty without a label font.
    const std::vector<CLabelBox>& PlaceMoonLabels();
    const CG3DResChild* MoonLabelLink() const { return moonNameLink; } // in the tree loaded now
    void DrawMoonLabels();
    // The interface scale of a window of width x height pixels; true when it changed.
    bool ApplyInterfaceScale(int width, int height);
    // Replaces "./settings.txt" whole or not at all; a failure prints one "*****" line.
    void WriteSettings() const;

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
    void Quit() override; // writes the settings and ends with exitstatus::kDone, written or not
    bool PacedByClock() const override { return dateTime.On(); }

private:
    // The interface's texts, as the features reach them (CInterfaceTexts).
    std::vector<std::string> Words(const char* name, int language) const override;
    void SetText(const char* name, const std::string& text) override;
    void SetShown(const char* name, bool shown) override;
    void SetButton(const char* name, bool on) override;

    void InitScene();
    void ReadSettings();
    void SelectBody(int index);
    void SwitchBody(int index);
    void OpenDateView();
    CFreeBand FreeBand();
    void ShowView(const CViewState& next);
    void SetLanguage(int language);
    void UpdatePlanetName();
    void ReloadInterface();
    void SetAnaglyph(bool on);
    void ShowSizes();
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
    CSizeChoice sizes;
    CScaleChoice interfaceScale;          // how much larger than its layout the interface is drawn
    CG3DResChild* moonNameLink = nullptr; // the "MondName" String whose font draws the labels; null when missing
    bool initialised = false;             // InitScene has run
    bool rotationOn = true;
    bool orbitsOn = true;
    bool guiVisible = true;
    int lastMouse[2] = {0, 0}; // x, y of the last motion event, window pixels
};

// The static viewer, constructed before main runs.
extern CViewer gViewer;
