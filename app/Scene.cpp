// The scene's bodies, rings and halo: built for a view, drawn, freed.
#include "app/Scene.h"

#include "app/BodyInfo.h"
#include "app/Planet.h"
#include "g3d/resources/G3DResource.h"
#include "graflib/Graflib.h"
#include "gl/GL_DirectionalLight.h"
#include "gl/GL_MatObject.h"
#include "gl/GL_SceneLighting.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>

namespace {

const int kRingSegments = 256;
const int kNoiseFrameDelay = 4; // timer ticks per animation frame
const int kSaturnIndex = 5;
const int kUranusIndex = 6;
const float kRingTilt = 270.0f; // degrees about x, from the disk's XY plane to the equator

// Every body's material colour: (122, 219, 251, 255) / 255.
const float kBodyColour[4] = {122.0f / 255.0f, 219.0f / 255.0f, 251.0f / 255.0f, 1.0f};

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

// Appends one satellite per table row after row 0, each with random whole-degree
// start angles from the never-seeded rand().
void BuildSatellites(CPlanet& body, const CBodyInfo* table, bool grey, CGL_ShapeCache& shapes)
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

// Loads a ring or halo texture (grey in anaglyph mode) and compiles the disk's list.
// Missing files leave the disk without a texture.
void LoadDisk(CGL_Disk& disk, const CDiskFiles& files, float radius, bool grey)
{
    disk.LoadTextureTga2D(files.colour, files.alpha, false, grey);
    disk.segments = kRingSegments;
    disk.radius = radius;
    disk.CreateList();
}

void ReloadRing(CGL_Disk& ring, const CDiskFiles& files, bool grey)
{
    ring.DeleteTexture();
    ring.DeleteList();
    ring.LoadTextureTga2D(files.colour, files.alpha, false, grey);
    ring.CreateList();
}

// Draws a ring or halo disk texture-blended. lit: lighting is on (a ring), with
// the scene's light when it could be described (else null); off for the halo.
void DrawBlendedDisk(CGL_Disk& disk, bool lit, const CGL_DirectionalLight* light)
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (lit)
        disk.DrawLit(light);
    else
        disk.DrawUnlit();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

} // namespace

float HaloFlicker(int r)
{
    return 1.0f + static_cast<float>(r / 2147483648.0 / 100.0);
}

void CScene::LoadDisks(bool grey)
{
    LoadDisk(saturnRing, gSaturnRingFiles, 42.0f, grey);
    LoadDisk(uranusRing, gUranusRingFiles, 40.0f, grey);
    LoadDisk(sunHalo, gSunHaloFiles, 26.0f, grey);
}

void CScene::ReloadRings(bool grey)
{
    {
        const CGL_TextureLoad load;
        ReloadRing(saturnRing, gSaturnRingFiles, grey);
    }
    const CGL_TextureLoad load;
    ReloadRing(uranusRing, gUranusRingFiles, grey);
}

namespace {

// The sky's view of the body built: its satellites' drawn orbits and map turns, in the
// body table's order, which is the sky's (the tests hold the two to each other).
CSkyView SkyViewOf(const CPlanet& body, int index)
{
    CSkyView view;
    view.body = index == kSunIndex ? kSunView : index;
    view.centreMapLongitudeAtX = body.MapLongitudeAtX();
    for (const CMond& moon : body.satellites)
        view.satellites.push_back(CSkyViewSatellite{moon.info->orbitRadius, moon.MapLongitudeAtX()});
    return view;
}

CGL_Vector Vector(const CScenePoint& p)
{
    return CGL_Vector(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

} // namespace

bool CScene::Build(int index, bool grey)
{
    const bool made = index == kSunIndex ? BuildSun(gSonneTable, grey) : BuildPlanet(BodyTable(index), grey);
    skyView = SkyViewOf(*current, index);
    return made;
}

void CScene::Place(const CSkyPlacement& placement)
{
    if (current == nullptr)
        return;
    for (std::size_t i = 0; i < current->satellites.size() && i < placement.satellites.size(); ++i)
    {
        CMond& moon = current->satellites[i];
        const CPlacedSatellite& placed = placement.satellites[i];
        moon.placed = placed.placed;
        if (!moon.placed)
            continue;
        moon.position = Vector(placed.position);
        moon.orbitNormal = Vector(placed.orbitNormal);
        moon.spinAngle = static_cast<float>(placed.spin);
        moon.path.resize(placed.path.size());
        for (std::size_t k = 0; k < placed.path.size(); ++k)
            moon.path[k] = Vector(placed.path[k]);
        moon.pathTurn = static_cast<float>(placed.pathTurn);
    }
}

// The texture-name arrays came from the loader and belong to the body; the Sun's
// noise frames are the exception: BuildSun frees them, so they survive a planet view.
// The patch lists belong to the shape cache and stay.
void CScene::ClearBody(CPlanet* body)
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

// Clears a body object for its rebuild, or creates it; true for a new object.
bool CScene::PrepareBody(CPlanet*& body)
{
    if (body != nullptr)
    {
        ClearBody(body);
        return false;
    }
    body = new CPlanet;
    return true;
}

bool CScene::BuildSun(const CBodyInfo* table, bool grey)
{
    // The first Sun view after a planet view takes over the planet's object rather
    // than leaving it unreferenced; it counts as a new object.
    bool made = true;
    if (sun == nullptr && current != nullptr)
    {
        sun = current;
        ClearBody(sun);
    }
    else
    {
        made = PrepareBody(sun);
    }
    const float radius = 20.2f * table[0].radius;
    sun->SetShape(60, 30, kBodyColour, radius, radius);
    if (sun->noiseTextures != nullptr)
    {
        glDeleteTextures(kNoiseFrames, sun->noiseTextures);
        delete[] sun->noiseTextures;
    }
    // One texture record carries all frames: a frame that fails to load repeats the
    // texture of the frame before it.
    sun->noiseTextures = new unsigned int[kNoiseFrames];
    CGL_Texture frame;
    for (int i = 0; i < kNoiseFrames; ++i)
    {
        frame.LoadTextureTga8Bit2D(SunFramePath(i).c_str());
        sun->noiseTextures[i] = frame.textureName;
    }
    sun->SetPatchTextures(sun->noiseTextures, 6, 3);
    shapes.Attach(*sun);
    current = sun;
    BuildSatellites(*sun, table, grey, shapes);
    sun->SetAnimation(0, kNoiseFrames, kNoiseFrameDelay);
    return made;
}

bool CScene::BuildPlanet(const CBodyInfo* table, bool grey)
{
    const bool made = PrepareBody(current);
    current->SetAnimation(0, 0, 0);
    const float radius = 20.0f * table[0].radius;
    current->SetShape(60, 30, kBodyColour, radius, radius);
    unsigned int* names = LoadBodyTextures(*current, table[0].textureFile, 6, 3, grey);
    current->SetPatchTextures(names, 6, 3);
    shapes.Attach(*current);
    BuildSatellites(*current, table, grey, shapes);
    return made;
}

void CScene::Release()
{
    if (current != nullptr && current != sun)
    {
        ClearBody(current);
        delete current;
    }
    if (sun != nullptr)
    {
        ClearBody(sun);
        // The Sun's animation frames outlive ClearBody.
        if (sun->noiseTextures != nullptr)
            glDeleteTextures(kNoiseFrames, sun->noiseTextures);
        delete[] sun->noiseTextures;
        delete sun;
    }
    current = sun = nullptr;
}

void CScene::DrawCentre(int body, float spin, bool anaglyph, float pixelsPerLogical, float bodyScale) const
{
    sunEnlargement = 1.0f;
    sunScale = 1.0f;
    if (body != kSunIndex && current != nullptr)
    {
        glPushMatrix();
        glRotatef(spin, 0.0f, 1.0f, 0.0f);
        current->DrawPatches();
        glPopMatrix();
    }
    else if (body == kSunIndex && sun != nullptr)
    {
        const CGL_ProjectionState now = CurrentProjection();
        sunEnlargement = MarkerEnlargement(
            ShownDiameter(bodyScale * sun->radiusXZ, now.modelView, now.projection, now.viewport[3], pixelsPerLogical));
        sunScale = bodyScale * sunEnlargement;
        // The Sun is unlit, its grey noise tinted orange (neutral grey in anaglyph).
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
        if (anaglyph)
            glColor3f(0.8f, 0.8f, 0.8f);
        else
            glColor3f(1.0f, 0.8f, 0.5f);
        glPushMatrix();
        glScalef(sunScale, sunScale, sunScale);
        sun->DrawPatches();
        glPopMatrix();
        glColor3f(1.0f, 1.0f, 1.0f);
        glEnable(GL_LIGHTING);
    }
}

// The ring's modelview: the scene's, the ring laid into the equatorial plane; the same
// products as the GL calls form, so the ring's lit colours need no read-back.
void CScene::DrawRing(int body, const CGL_MatObject& modelview, const CGL_SceneLighting& lighting)
{
    if (body != kSaturnIndex && body != kUranusIndex)
        return;
    // The disk is built in the XY plane; this lays it into the equatorial plane.
    glRotatef(kRingTilt, 1.0f, 0.0f, 0.0f);
    CGL_MatObject ring = modelview;
    ring.RotateX(kRingTilt);
    CGL_DirectionalLight light;
    const bool described = lighting.LightFor(ring, light);
    glDisable(GL_CULL_FACE);
    DrawBlendedDisk(body == kSaturnIndex ? saturnRing : uranusRing, true, described ? &light : nullptr);
    glEnable(GL_CULL_FACE);
}

void CScene::DrawHalo(float zoom)
{
    // Outside the view rotation, so the halo always faces the viewer; without
    // depth test, so it lies over the Sun and any planet in front of it.
    const int r1 = std::rand();
    const int r2 = std::rand();
    // The viewer looks at the halo's back face (the camera stands at -z).
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glPushMatrix();
    const float scale = zoom * sunScale;
    glScalef(scale * HaloFlicker(r1), scale * HaloFlicker(r2), scale);
    DrawBlendedDisk(sunHalo, false, nullptr);
    glPopMatrix();
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

void CScene::AnimateSun()
{
    if (sun != nullptr)
        sun->NextTextureFrame();
}
