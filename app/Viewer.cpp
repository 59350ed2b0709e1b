// The viewer: start-up, body selection, languages, settings, and the interface's texts
// as the features reach them.
#include "app/Viewer.h"

#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/ResourceNames.h"
#include "app/Settings.h"
#include "base/ReportSink.h"
#include "g3d/G3DInterface.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceString.h"
#include "gl/GL_Texture.h"
#include "sky/CivilMoment.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

CViewer gViewer;

namespace {

// Keeps the lines reported while it is in place, to be reported later where they
// belong in the program's output. A designed end reports them first.
class CHeldReports : public CReportSink
{
public:
    CHeldReports() : scope(std::in_place, *this) {}

    void Line(const std::string& text) override { lines.push_back(text); }
    void End() override
    {
        Stop();
        Replay();
        ReportEnd();
    }
    // The sink in place before takes the lines again.
    void Stop() { scope.reset(); }
    // Reports the kept lines through the sink in place; call after Stop.
    void Replay()
    {
        for (const std::string& line : lines)
            ReportLine(line);
        lines.clear();
    }

private:
    std::vector<std::string> lines;
    std::optional<CReportScope> scope;
};

const char* const kWindowTitle = "Die Astrulen";
const int kWindowWidth = 1024;
const int kWindowHeight = 768;
const int kFramePeriodMs = 10;
const char* const kResourceFile = "Resource/resource0.r3d";
const float kCameraDistance = -80.0f;
const float kFirstZoom = 0.7f;
// The Sun view of date time looks down from ecliptic north as far as the tilt goes: the
// scene turned by this many degrees about x brings north towards the camera.
const float kFromAboveTilt = 85.0f;

} // namespace

// True when path opens for reading; otherwise prints "***** File not found: " and the path.
static bool FileExists(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
    {
        std::printf("***** File not found: %s\n", path);
        return false;
    }
    std::fclose(file);
    return true;
}

void CViewer::Run(int argc, char** argv, bool fullScreen)
{
    window = new CGL_Window;
    window->events = this;
    gui = new CG3DInterface;
    globals = new CG3DGlobals;
    window->Create(argc, argv, kWindowTitle, kWindowWidth, kWindowHeight, fullScreen);
    window->Run(kFramePeriodMs);
}

void CViewer::Attach(CGL_Window* w, CG3DGlobals* g, CG3DInterface* i)
{
    window = w;
    globals = g;
    gui = i;
}

void CViewer::Detach()
{
    scene.Release();
    initialised = false;
    window = nullptr;
    globals = nullptr;
    gui = nullptr;
}

bool CViewer::ApplyInterfaceScale(int width, int height)
{
    const CInterfaceScale scale = interfaceScale.Current(width, height);
    const bool changed = scale != globals->scale;
    globals->scale = scale;
    globals->screenWidth = scale.LogicalSize(width);
    globals->screenHeight = scale.LogicalSize(height);
    window->overlayScale = scale;
    if (changed)
    {
        gui->Rescale();     // nothing before the interface is first loaded
        pictures.Rewrite(); // the notice's box is fitted again to the new font's text
    }
    return changed;
}

void CViewer::OnReshape(int width, int height)
{
    const bool laidOut = ApplyInterfaceScale(width, height);
    if (initialised)
    {
        if (!laidOut)
            gui->Update();
        return;
    }
    InitScene();
    initialised = true;
}

void CViewer::InitScene()
{
    const CGL_TextureLoad load; // its faults reported once, and again on the next load
    // The settings come first, so that the interface loads its fonts and pictures
    // once, at the scale the user picked; what reading them reports keeps its place
    // after the rings.
    CHeldReports settingsReports;
    ReadSettings();
    settingsReports.Stop();
    ApplyInterfaceScale(window->width, window->height); // nothing is loaded yet
    if (!gui->Init(kResourceFile, globals))
    {
        ReportLine("***** gG3Dinterface->Init failed");
        ReportEnd();
    }
    // Doubles as the check that the program runs in the folder that holds its data.
    if (!FileExists(gSaturnRingFiles.colour) || !FileExists(gSaturnRingFiles.alpha))
        ReportEnd();
    scene.LoadDisks(window->anaglyph);
    settingsReports.Replay();
    std::size_t startCount = 0;
    const char* const* startOn = StartButtonsOn(startCount);
    for (std::size_t i = 0; i < startCount; ++i)
        SetButton(startOn[i], true);
    gui->Update();
    SelectBody(panels.body);
    moonNameLink = gui->SearchChild(guiname::kMoonLabel);
    if (dateTime.On())
        SetTimeKind(true);
}

// Each value comes from the user's file, else from the administrator's, else (the
// language) from the locale, else the default.
void CViewer::ReadSettings()
{
    const CSettings settings = ReadSettingsFiles();
    panels.body = settings.bodyIndex;
    globals->language = settings.language;
    interfaceScale.picked = settings.scaleHalves > 0;
    interfaceScale.automaticPicked = settings.scaleHalves < 0;
    interfaceScale.chosen = CInterfaceScale::FromHalves(std::max(settings.scaleHalves, 0));
    dateTime.SetKind(settings.timeKind);
    sizes.SetChoice(settings.sizes);
}

void CViewer::WriteSettings() const
{
    CSettings settings;
    settings.language = globals->language;
    settings.bodyIndex = panels.body;
    settings.scaleHalves = interfaceScale.picked            ? interfaceScale.chosen.Halves()
                           : interfaceScale.automaticPicked ? -1
                                                            : 0;
    settings.timeKind = dateTime.Kind();
    settings.sizes = sizes.Choice();
    WriteSettingsFile(settings);
}

// The old tree is freed once nothing of the interface refers to it, so the label
// link must not be kept across a reload.
void CViewer::ReloadInterface()
{
    const CGL_TextureLoad load;
    gui->Reload();
    moonNameLink = gui->SearchChild(guiname::kMoonLabel);
    dateTime.ShowTimeBar(*this);
    pictures.Rewrite(); // the new tree's notice holds no text yet
    sizes.Rewrite();
    ShowSizes();
}

// Builds the body and shows it with its fact panel; an open about box closes. Only a
// damaged settings file can ask for another index than 0..8; nothing is built then.
void CViewer::SelectBody(int index)
{
    const CGL_TextureLoad load;
    if (!IsBodyIndex(index))
    {
        std::printf("***** SelectBody: no body %d\n", index);
        return;
    }
    // Only a new body object sets the zoom, so later selections keep the user's zoom.
    if (scene.Build(index, window->anaglyph))
        view.zoom = kFirstZoom;
    dateTime.NewView();
    window->camera.eye.z = kCameraDistance;
    ShowView(ShowBody(View(), index));
    UpdatePlanetName();
}

// A body chosen by the user: in date time each view opens with its own first view.
void CViewer::SwitchBody(int index)
{
    SelectBody(index);
    if (dateTime.On())
        OpenDateView();
}

// The Sun view from above (ecliptic north towards the viewer, as far as the tilt goes, the
// planets going counter-clockwise, the vernal equinox on the left, clear of the fact panel), its
// outermost orbit fitted between the bars; a planet view at the first zoom with its day side
// towards the viewer, ecliptic north up.
void CViewer::OpenDateView()
{
    CSceneView next = view;
    next.angleY = 0.0f;
    next.angleZ = 0.0f;
    if (panels.body == kSunIndex)
    {
        next.angleX = -kFromAboveTilt;
        next.zoom = ZoomToFit(OutermostOrbit(), kCameraDistance, CGL_Window::kFieldOfViewDegrees, window->width,
                              window->height, FreeBand());
    }
    else
    {
        next.zoom = kFirstZoom;
        dateTime.DaySideView(panels.body, next.angleX, next.angleY, next.angleZ);
    }
    view = next;
}

// The band between the body bar at the top and the tool bar and the date time's bars at
// the bottom, from their last layout, in window pixels; the whole window where a bar is
// missing.
CFreeBand CViewer::FreeBand()
{
    const float factor = window->overlayScale.Factor();
    CFreeBand band{0.0f, static_cast<float>(window->height)};
    if (const CG3DResChild* top = gui->SearchChild(guiname::kBodyBar))
        band.top = std::max(band.top, factor * (top->pos.y + top->pos.height));
    for (const char* name : {guiname::kToolBar, guiname::kTimeKind, guiname::kTimeBar})
    {
        const CG3DResChild* bar = gui->SearchChild(name);
        if (bar != nullptr && bar->pos.height > 0.0f)
            band.bottom = std::min(band.bottom, factor * bar->pos.y);
    }
    return band;
}

// Every panel and mark shown or hidden by name as the view says; the body object must
// already be the view's body.
void CViewer::ShowView(const CViewState& next)
{
    panels = next;
    ForEachShownByName(next, [this](const char* name, bool shown) { gui->SetShown(name, shown); });
    ShowSizes();
}

// Every text follows at once: the layout pass measures the strings in the new
// language, and the body's name is written anew.
void CViewer::SetLanguage(int language)
{
    globals->language = language;
    ShowSizes();
    gui->Update();
    UpdatePlanetName();
}

// The size button's words; laid out again when they change.
void CViewer::ShowSizes()
{
    const bool enlarged = scene.SunEnlargement() > 1.0f;
    if (sizes.UpdateText(*this, globals->language, enlarged))
        gui->Update();
}

void CViewer::UpdatePlanetName()
{
    gui->SetText(guiname::kPlanetName, BodyDisplayName(panels.body, globals->language));
}

// Bodies and rings are loaded again, grey while anaglyph is on.
void CViewer::SetAnaglyph(bool on)
{
    const CGL_TextureLoad load; // the body and both rings: one load
    window->anaglyph = on;
    SelectBody(panels.body);
    scene.ReloadRings(on);
}

std::vector<std::string> CViewer::Words(const char* name, int language) const
{
    const CG3DResChild* link = gui->SearchChild(name);
    const CG3DResource* r = link != nullptr ? link->child : nullptr;
    if (r == nullptr || r->type != ERES_STRING)
        return std::vector<std::string>();
    return SplitWordList(static_cast<const CG3DResourceString*>(r)->TextIn(language));
}

void CViewer::SetText(const char* name, const std::string& text)
{
    gui->SetText(name, text.c_str());
}

void CViewer::SetShown(const char* name, bool shown)
{
    gui->SetShown(name, shown);
}

void CViewer::SetButton(const char* name, bool on)
{
    gui->SetButton(name, on);
}
