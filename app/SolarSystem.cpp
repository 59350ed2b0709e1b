// The application object: start-up, body building and body selection.
#include "app/SolarSystem.h"

#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "app/ViewState.h"
#include "g3d/G3DInterface.h"
#include "graflib/Graflib.h"
#include "base/ReportSink.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

CSolarSystem gSolarSystem;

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
const int kRingSegments = 256;
const int kNoiseFrameDelay = 4; // timer ticks per animation frame

// Every body's material colour: (122, 219, 251, 255) / 255.
const float kBodyColour[4] = {122.0f / 255.0f, 219.0f / 255.0f, 251.0f / 255.0f, 1.0f};
const float kCameraDistance = -80.0f;

// One 1 x 1 white texture per patch, so that a body whose image could not be read
// is drawn plainly in its lit material instead of vanishing. Release deletes them
// like real patch textures.
unsigned int* PlainTextures(int count)
{
    static const unsigned char kWhite[3] = {255, 255, 255};
    unsigned int* names = new unsigned int[count];
    glGenTextures(count, names);
    for (int i = 0; i < count; ++i)
    {
        glBindTexture(GL_TEXTURE_2D, names[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, kWhite);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return names;
}

// Patch textures of a body image. An image that is missing or cannot be decoded is
// reported, and the body gets plain textures: the view goes on without it.
unsigned int* LoadBodyTextures(CGL_Texture& loader, const char* path, int xPatches, int yPatches, bool grey)
{
    unsigned int* names = nullptr;
    try
    {
        names = loader.LoadSplitTextures(path, xPatches, yPatches, grey);
    }
    catch (const CGraflibException&)
    {
        names = nullptr;
    }
    if (names == nullptr)
        std::printf("***** cannot read image %s\n", path);
    // A loader that made no textures has reported why and hands back names that are all 0.
    if (names != nullptr && names[0] == 0)
    {
        delete[] names;
        names = nullptr;
    }
    if (names == nullptr)
        names = PlainTextures(xPatches * yPatches);
    return names;
}

} // namespace

bool FileExists(const char* path)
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

void CSolarSystem::Run(int argc, char** argv)
{
    window = new CGL_Window;
    window->events = this;
    gG3Dinterface = new CG3DInterface;
    globals = new CG3DGlobals;
    window->Create(argc, argv, kWindowTitle, kWindowWidth, kWindowHeight, fullScreen);
    window->Run(kFramePeriodMs);
}

bool CSolarSystem::ApplyInterfaceScale(int width, int height)
{
    const CInterfaceScale scale = interfaceScale.Current(width, height);
    const bool changed = scale != globals->scale;
    globals->scale = scale;
    globals->screenWidth = scale.LogicalSize(width);
    globals->screenHeight = scale.LogicalSize(height);
    window->overlayScale = scale;
    if (changed)
    {
        gG3Dinterface->Rescale(); // nothing before the interface is first loaded
        noticeLanguage = -1;      // the notice's box is fitted again to the new font's text
    }
    return changed;
}

void CSolarSystem::OnReshape(int width, int height)
{
    const bool laidOut = ApplyInterfaceScale(width, height);
    if (initialised)
    {
        if (!laidOut)
            gG3Dinterface->Update();
        return;
    }
    InitScene();
    initialised = true;
}

// Loads a ring or halo texture (grey in anaglyph mode) and compiles the disk's list.
// Missing files leave the disk without a texture.
static void LoadDisk(CGL_Disk& disk, const CDiskFiles& files, float radius, bool grey)
{
    disk.LoadTextureTga2D(files.colour, files.alpha, false, grey);
    disk.segments = kRingSegments;
    disk.radius = radius;
    disk.CreateList();
}

void CSolarSystem::InitScene()
{
    const CGL_TextureLoad load; // its faults reported once, and again on the next load
    // The settings come first, so that the interface loads its fonts and pictures
    // once, at the scale the user picked; what reading them reports keeps its place
    // after the rings.
    CHeldReports settingsReports;
    ReadSettings();
    settingsReports.Stop();
    ApplyInterfaceScale(window->width, window->height); // nothing is loaded yet
    if (!gG3Dinterface->Init(kResourceFile, globals))
    {
        ReportLine("***** gG3Dinterface->Init failed");
        ReportEnd();
    }
    // Doubles as the check that the program runs in the folder that holds its data.
    if (!FileExists(gSaturnRingFiles.colour) || !FileExists(gSaturnRingFiles.alpha))
        ReportEnd();
    LoadDisk(saturnRing, gSaturnRingFiles, 42.0f, window->anaglyph);
    LoadDisk(uranusRing, gUranusRingFiles, 40.0f, window->anaglyph);
    LoadDisk(sunHalo, gSunHaloFiles, 26.0f, window->anaglyph);
    settingsReports.Replay();
    std::size_t startCount = 0;
    const char* const* startOn = StartButtonsOn(startCount);
    for (std::size_t i = 0; i < startCount; ++i)
        SetButtonState(startOn[i], true);
    gG3Dinterface->Update();
    SelectBody(bodyIndex);
    FindMoonLabel();
    if (DateTime())
        StartDateTime();
}

void CSolarSystem::FindMoonLabel()
{
    moonNameLink = gG3Dinterface->SearchChild(guiname::kMoonLabel);
}

// The old tree is freed once nothing of the interface refers to it, so the label
// link must not be kept across a reload.
void CSolarSystem::ReloadInterface()
{
    const CGL_TextureLoad load;
    gG3Dinterface->Reload();
    FindMoonLabel();
    ShowTimeBar();
    noticeLanguage = -1; // the new tree's notice holds no text yet
}

static void ReloadRing(CGL_Disk& ring, const CDiskFiles& files, bool grey)
{
    ring.DeleteTexture();
    ring.DeleteList();
    ring.LoadTextureTga2D(files.colour, files.alpha, false, grey);
    ring.CreateList();
}

void CSolarSystem::ReloadSaturnRing()
{
    const CGL_TextureLoad load;
    ReloadRing(saturnRing, gSaturnRingFiles, window->anaglyph);
}

void CSolarSystem::ReloadUranusRing()
{
    const CGL_TextureLoad load;
    ReloadRing(uranusRing, gUranusRingFiles, window->anaglyph);
}

void CSolarSystem::SelectBody(int index)
{
    const CGL_TextureLoad load;
    // Only a damaged settings file can ask for another index; nothing is built then.
    if (!IsBodyIndex(index))
    {
        std::printf("***** SelectBody: no body %d\n", index);
        return;
    }
    if (index == kSunIndex)
        BuildSun(gSonneTable);
    else
        BuildPlanet(BodyTable(index));
    ShowView(ShowBody(View(), index));
    UpdatePlanetName();
}

CViewState CSolarSystem::View() const
{
    return CViewState{bodyIndex, panelWanted, aboutOpen};
}

// Every panel and mark shown or hidden by name as the view says; the body object must
// already be the view's body.
void CSolarSystem::ShowView(const CViewState& view)
{
    bodyIndex = view.body;
    panelWanted = view.panelWanted;
    aboutOpen = view.aboutOpen;
    ForEachShownByName(view, [this](const char* name, bool shown) { gG3Dinterface->SetShown(name, shown); });
}

// Every text follows at once: the layout pass measures the strings in the new
// language, and the body's name is written anew.
void CSolarSystem::SetLanguage(int language)
{
    globals->language = language;
    gG3Dinterface->Update();
    UpdatePlanetName();
}

void CSolarSystem::UpdatePlanetName()
{
    SetStringText(guiname::kPlanetName, BodyDisplayName(bodyIndex, globals->language));
}

void CSolarSystem::SetStringText(const char* name, const char* text)
{
    gG3Dinterface->SetText(name, text);
}

void CSolarSystem::SetButtonState(const char* name, bool on)
{
    gG3Dinterface->SetButton(name, on);
}

// The texture-name arrays came from the loader and belong to the body; the Sun's
// noise frames are the exception: BuildSun frees them, so they survive a planet view.
// The patch lists belong to the shape cache and stay.
void CSolarSystem::ClearBody(CPlanet* body)
{
    for (CMond& moon : body->satellites)
    {
        moon.displayList = 0;
        moon.Release();
        glDeleteTextures(1, &moon.meanTextureName);
        moon.meanTextureName = 0;
        moon.orbit.DeleteList();
        delete[] moon.patchTextures;
    }
    body->displayList = 0;
    body->Release();
    glDeleteTextures(1, &body->meanTextureName);
    body->meanTextureName = 0;
    if (body->patchTextures != body->noiseTextures)
        delete[] body->patchTextures;
    body->patchTextures = nullptr;
    body->satellites.clear();
}

// Appends one satellite per table row after row 0, each with random whole-degree
// start angles from the never-seeded rand().
static void BuildSatellites(CPlanet& body, const CBodyInfo* table, bool grey, CGL_ShapeCache& shapes)
{
    for (const CBodyInfo* row = table + 1; row->textureFile != nullptr; ++row)
    {
        CMond moon;
        moon.orbitAngle = static_cast<float>(std::rand() % 360);
        moon.spinAngle = static_cast<float>(std::rand() % 360);
        moon.SetShape(20, 10, kBodyColour, 20.0f * row->radius, 20.0f * row->radius);
        unsigned int* names = LoadBodyTextures(moon, row->textureFile, 2, 1, grey);
        moon.SetOrbit(row->orbitRadius);
        moon.SetPatchTextures(names, 2, 1);
        shapes.Attach(moon);
        moon.info = row;
        body.satellites.push_back(moon);
    }
}

// Clears a body object for its rebuild, or creates it; only a new object sets the
// zoom, so later selections keep the user's zoom.
void CSolarSystem::PrepareBody(CPlanet*& body)
{
    if (body != nullptr)
    {
        ClearBody(body);
    }
    else
    {
        body = new CPlanet;
        zoom = 0.7f;
    }
}

void CSolarSystem::BuildSun(const CBodyInfo* table)
{
    // The first Sun view after a planet view takes over the planet's object rather
    // than leaving it unreferenced; as the object of a first Sun view it starts at
    // zoom 0.7.
    if (sunBody == nullptr && currentBody != nullptr)
    {
        sunBody = currentBody;
        ClearBody(sunBody);
        zoom = 0.7f;
    }
    else
    {
        PrepareBody(sunBody);
    }
    const float radius = 20.2f * table[0].radius;
    sunBody->SetShape(60, 30, kBodyColour, radius, radius);
    if (sunBody->noiseTextures != nullptr)
    {
        glDeleteTextures(kNoiseFrames, sunBody->noiseTextures);
        delete[] sunBody->noiseTextures;
    }
    // One texture record carries all frames: a frame that fails to load repeats the
    // texture of the frame before it.
    sunBody->noiseTextures = new unsigned int[kNoiseFrames];
    CGL_Texture frame;
    for (int i = 0; i < kNoiseFrames; ++i)
    {
        frame.LoadTextureTga8Bit2D(SunFramePath(i).c_str());
        sunBody->noiseTextures[i] = frame.textureName;
    }
    sunBody->SetPatchTextures(sunBody->noiseTextures, 6, 3);
    shapes.Attach(*sunBody);
    window->camera.eye.z = kCameraDistance;
    currentBody = sunBody;
    BuildSatellites(*sunBody, table, window->anaglyph, shapes);
    sunBody->SetAnimation(0, kNoiseFrames, kNoiseFrameDelay);
}

void CSolarSystem::BuildPlanet(const CBodyInfo* table)
{
    PrepareBody(currentBody);
    currentBody->SetAnimation(0, 0, 0);
    const float radius = 20.0f * table[0].radius;
    currentBody->SetShape(60, 30, kBodyColour, radius, radius);
    unsigned int* names = LoadBodyTextures(*currentBody, table[0].textureFile, 6, 3, window->anaglyph);
    currentBody->SetPatchTextures(names, 6, 3);
    shapes.Attach(*currentBody);
    window->camera.eye.z = kCameraDistance;
    BuildSatellites(*currentBody, table, window->anaglyph, shapes);
}
