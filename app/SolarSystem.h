#pragma once

#include "g3d/G3DGlobals.h"

class CGL_Window;
class CG3DInterface;
class CPlanet;
struct CGL_MouseState;

// The one application object: owns the window, the bodies, the interface-wide
// record and the interface object, and receives every event the window forwards.
// Objects it creates live until the process ends.
class CSolarSystem
{
public:
    bool fullScreen = false;
    CGL_Window* window = nullptr;
    CPlanet* currentBody = nullptr; // body drawn at the centre of the scene
    CPlanet* sunBody = nullptr;     // body object of the Sun view
    CG3DGlobals* globals = nullptr;
    CG3DInterface* gG3Dinterface = nullptr;
    int bodyIndex = 0;              // 0 Merkur .. 7 Neptun, 8 Sonne
    float zoom = 0.0f;              // 0.7 once a body object exists
    const char* infoBoxName = "";   // planet information panel now shown
    bool initialised = false;       // InitScene has run
    bool rotationOn = true;
    bool orbitsOn = true;
    bool guiVisible = true;

    // Creates window, interface and globals, opens the window and enters the
    // GLUT loop; does not return while the program runs.
    void Run(int argc, char** argv);
    // Called by the window on every size change, after its own viewport and projection.
    void OnReshape(int width, int height);
    void InitScene();
    void DrawScene();
    void DrawOverlay(const CGL_MouseState& mouse);
    void OnKey(char key);

    // Language and body from "./settings.txt"; defaults Erde and German.
    void ReadSettings();
    // Writes "./settings.txt"; an unwritable file is passed over silently.
    void WriteSettings() const;
};

// The static application object, constructed before main runs.
extern CSolarSystem gSolarSystem;

// True when path opens for reading; otherwise prints "***** File not found: " and the path.
bool FileExists(const char* path);
