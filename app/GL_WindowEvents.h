#pragma once

struct CGL_MouseState;

// What the window hands on to the application: each GLUT event it receives and the
// parts of a frame that draw the application's content. The window knows nothing
// else of the application; the application implements this and registers itself
// with the window before the first event.
class CGL_WindowEvents
{
public:
    // The window's size changed; its own viewport and projection are already set.
    virtual void OnReshape(int width, int height) = 0;
    // Once per frame before its 3D pass(es), with the modelview the identity.
    virtual void BeginFrame() = 0;
    // One 3D pass with the perspective projection and camera set up.
    virtual void DrawScene() = 0;
    // Once per frame after the scene pass(es): the Sun's animation tick.
    virtual void AnimateSun() = 0;
    // The 2D overlay in window pixels, origin bottom-left, with the current mouse.
    virtual void DrawOverlay(const CGL_MouseState& mouse) = 0;
    // Motion event at (x, y) in window pixels, with the left or right button held.
    virtual void OnPointerMotion(int x, int y, bool leftDown, bool rightDown) = 0;
    // A left button press.
    virtual void OnGuiClick() = 0;
    // A wheel step: out is true for the wheel turned towards the user.
    virtual void ZoomStep(bool out) = 0;
    // A character key; ctrl: the Control key was held.
    virtual void OnKey(char key, bool ctrl) = 0;
    // A GLUT special key (arrows, function keys).
    virtual void OnSpecialKey(int key) = 0;
    // The window manager asked the window to close.
    virtual void Quit() = 0;
    // The motion follows a clock, not the frames: arm the next frame's timer before
    // drawing this one, so that the frames come as fast as the timer allows.
    virtual bool PacedByClock() const = 0;

protected:
    // Never deleted through this interface.
    ~CGL_WindowEvents() = default;
};
