#pragma once

#include "g3d/resources/InterfaceScale.h"
#include "gl/GL_Camera.h"
#include "gl/GL_SceneLighting.h"

#include <vector>

class CGL_WindowEvents;

// Mouse record kept current by the GLUT callbacks and handed, unchanged, to the
// interface in every overlay pass. x and y are GLUT window pixels, origin top-left.
struct CGL_MouseState
{
    static const int kButtons = 5; // 0 left, 1 middle, 2 right, 3 wheel up, 4 wheel down

    int x = 0;
    int y = 0;
    int button = 0;                              // GLUT index of the last button event
    int buttonState[kButtons] = {1, 1, 1, 1, 1}; // 0 GLUT_DOWN, 1 GLUT_UP per button

    // Stores a GLUT mouse event. A button index outside 0..4 only moves the pointer
    // and gives false: the event is not handled further.
    bool StoreButton(int glutButton, int state, int px, int py);
};

// When a frame's timer arms the next frame's: before drawing the frame, so that the
// frames are one period apart while drawing takes less and a slow frame is followed
// at once by the next; or after, so that each frame waits one period on top of its
// drawing. Before only for motion that follows a clock (pacedByClock) and only while
// the window is shown: a hidden window draws no faster than one frame a period after
// the last one's end, whatever its frames cost.
enum class EFrameTimer
{
    ArmBeforeDrawing,
    ArmAfterDrawing
};
EFrameTimer FrameTimerArming(bool pacedByClock, bool shown);

// The one GLUT window: creates it, owns the state its callbacks need, switches
// between the 3D scene mode and the 2D overlay mode, and forwards every event to
// the application through `events`, which must be set before the first event.
class CGL_Window
{
public:
    static constexpr float kFieldOfViewDegrees = 45.0f; // the perspective's vertical angle

    CGL_WindowEvents* events = nullptr; // the application; not owned
    int timerInterval = 0;
    bool shown = true; // false while GLUT reports the window hidden (unmapped, iconified)
    CGL_MouseState mouse;
    CGL_Camera camera;
    CGL_SceneLighting lighting; // the light and front material this window's frames set
    bool anaglyph = false;
    bool sunLighting = false;     // SetSunLighting
    CInterfaceScale overlayScale; // the overlay's logical pixels in window pixels, set by the application
    int windowId = 0;
    int width = 0;
    int height = 0;
    float aspect = 1.0f;

    // Place and size to go back to when full screen ends: the created window's,
    // then those it had when full screen last began.
    struct CPlacement
    {
        int x, y, width, height;
    };
    CPlacement windowed = {0, 0, 0, 0};

    bool Create(int argc, char** argv, const char* title, int w, int h, bool fullScreen);
    // Registers the callbacks and the close handler, enters the GLUT loop; does not
    // return (closing the window quits through the application).
    void Run(int interval);
    // Sets the static window pointer and registers every callback and the timer,
    // without entering the GLUT loop.
    void RegisterCallbacks(int interval);
    // Sets the lighting the scene asked for (SetSunLighting); the modelview must be the identity.
    void InitLighting();
    // sun: the lighting of date time (no ambient light but a faint scene ambient, the scene
    // places the light itself), else model time's light fixed to the viewer; applied at once
    // and kept through every reshape. The modelview must be the identity.
    void SetSunLighting(bool sun);
    void Reshape(int w, int h);
    void SetPerspectiveMode();
    void SetOrthoMode();
    void Display(); // one frame, then the buffer swap
    // One timer event: a frame, and the timer of the next one armed once, before or
    // after drawing as FrameTimerArming says.
    void TimedFrame();
    // One frame into the back buffer: the 3D pass(es), the Sun's animation tick
    // and the overlay.
    void RenderFrame();
    void OnMotion();
    void OnMouse();
    // Full screen on, or off again with the window's earlier size and place.
    void ToggleFullScreen();
    bool FullScreen() const;
    void WriteGLInfo(const char* path) const;
    // The back buffer as drawn so far: width x height pixels of red, green and blue,
    // rows top-down (GL's are bottom-up).
    std::vector<unsigned char> ReadFrame() const;

    // The window the GLUT callbacks reach; set by Run.
    static CGL_Window* sWindow;

private:
    void UpdateAspect();
    void ScenePass();
    void AnaglyphPasses();
};
