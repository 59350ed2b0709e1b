#pragma once

#include "gl/GL_Disk.h"
#include "gl/GL_ShapeCache.h"
#include "sky/SkyPlacement.h"

class CGL_MatObject;
class CGL_SceneLighting;
class CPlanet;
struct CBodyInfo;

// What the 3D scene holds: the body of the view with its satellites, the Sun's object (kept
// with its animation frames across planet views), the two rings and the Sun's halo, and the
// patch lists the bodies share. It draws them; the caller sets up the view's matrices.
// Objects it creates live until Release.
class CScene
{
public:
    CPlanet* Body() const { return current; } // drawn at the centre; null before the first build
    CPlanet* Sun() const { return sun; }

    // Builds body index (0..8; the caller checks it) with its satellites, grey for anaglyph.
    // True when a new body object was made (the caller then gives it its first zoom).
    bool Build(int index, bool grey);
    // The view's bodies as the sky places them (date time), made at the last Build.
    const CSkyView& SkyView() const { return skyView; }
    // Each satellite of the body where placement puts it.
    void Place(const CSkyPlacement& placement);
    // The rings' and the halo's textures and lists; missing files leave a disk untextured.
    void LoadDisks(bool grey);
    // Both rings loaded again (a switch of anaglyph).
    void ReloadRings(bool grey);
    // Every body object freed with its textures (the shapes stay).
    void Release();

    // The central planet turned by spin, or the Sun, unlit and tinted (grey in anaglyph). A Sun
    // that would show smaller than kLeastBodyPixels logical pixels (pixelsPerLogical window
    // pixels each) under GL's current matrices is enlarged to that size, never smaller than
    // the planets' markers. Without pixelsPerLogical, the interface's registered scale counts.
    // bodyScale: the Sun's size against its enlarged design (CSizeChoice::TrueScale to scale);
    // it is enlarged again where it would show smaller than a marker.
    void DrawCentre(int body, float spin, bool anaglyph, float pixelsPerLogical, float bodyScale = 1.0f) const;
    // The factor by which the last DrawCentre enlarged the Sun, which DrawHalo applies too;
    // 1 when it showed at its own size, and after a planet view's pass.
    float SunEnlargement() const { return sunEnlargement; }
    // Saturn's or Uranus's ring in its equatorial plane, lit as under modelview.
    void DrawRing(int body, const CGL_MatObject& modelview, const CGL_SceneLighting& lighting);
    // The Sun's halo facing the viewer, flickering, over everything, scaled by zoom and by
    // the Sun's enlargement.
    void DrawHalo(float zoom);
    // The Sun's next animation frame.
    void AnimateSun();

private:
    void ClearBody(CPlanet* body);
    bool PrepareBody(CPlanet*& body);
    bool BuildSun(const CBodyInfo* table, bool grey);
    bool BuildPlanet(const CBodyInfo* table, bool grey);

    CPlanet* current = nullptr;
    CPlanet* sun = nullptr;
    CGL_Disk saturnRing;   // radius 42, 256 segments
    CGL_Disk uranusRing;   // radius 40, 256 segments
    CGL_Disk sunHalo;      // radius 26, 256 segments
    CGL_ShapeCache shapes; // the bodies' patch lists, kept across body switches
    CSkyView skyView;
    mutable float sunEnlargement = 1.0f; // a record of the last pass, not of what is held
    mutable float sunScale = 1.0f;       // the Sun's size as last drawn against its design, halo alike
};

// Scale factor of the Sun halo's flicker for one rand() value: 1 to just under 1.01.
float HaloFlicker(int r);
