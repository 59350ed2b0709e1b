#include "app/GL_Window.h"

#include "app/GL_WindowEvents.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>

CGL_Window* CGL_Window::sWindow = nullptr;

bool CGL_MouseState::StoreButton(int glutButton, int state, int px, int py)
{
    x = px;
    y = py;
    if (glutButton < 0 || glutButton >= kButtons)
        return false;
    button = glutButton;
    buttonState[glutButton] = state;
    return true;
}

namespace {

void ReshapeCallback(int w, int h)
{
    CGL_Window::sWindow->Reshape(w, h);
}

void DisplayCallback()
{
    CGL_Window::sWindow->Display();
}

void TimerCallback(int /*value*/)
{
    CGL_Window::sWindow->TimedFrame();
}

void WindowStatusCallback(int state)
{
    CGL_Window::sWindow->shown = state != GLUT_HIDDEN;
}

void MouseCallback(int button, int state, int x, int y)
{
    if (CGL_Window::sWindow->mouse.StoreButton(button, state, x, y))
        CGL_Window::sWindow->OnMouse();
}

// Also the passive-motion handler: the interface needs the hover position at all times.
void MotionCallback(int x, int y)
{
    CGL_Window::sWindow->mouse.x = x;
    CGL_Window::sWindow->mouse.y = y;
    CGL_Window::sWindow->OnMotion();
}

void KeyboardCallback(unsigned char key, int /*x*/, int /*y*/)
{
    CGL_Window::sWindow->events->OnKey(static_cast<char>(key), (glutGetModifiers() & GLUT_ACTIVE_CTRL) != 0);
}

void SpecialCallback(int key, int /*x*/, int /*y*/)
{
    CGL_Window::sWindow->events->OnSpecialKey(key);
}

// Set once the process has begun to end. freeglut destroys its windows in a handler of
// exit() and calls the close callback for each; that is no request of the user's, and a
// Quit from there would write the settings after a fault and call exit() again from
// inside exit(), replacing the status the process was ending with by a quit's.
bool gProcessEnding = false;

void NoteProcessEnding()
{
    gProcessEnding = true;
}

// The window manager asked the window to close: leave as the Quit button does, so
// the settings are written.
void CloseCallback()
{
    if (!gProcessEnding)
        CGL_Window::sWindow->events->Quit();
}

} // namespace

EFrameTimer FrameTimerArming(bool pacedByClock, bool shown)
{
    return pacedByClock && shown ? EFrameTimer::ArmBeforeDrawing : EFrameTimer::ArmAfterDrawing;
}

// Each timer event draws one frame and arms the timer once, as decided before drawing:
// the frame may change the kind of time, and a second timer would double the frames.
void CGL_Window::TimedFrame()
{
    const EFrameTimer arming = FrameTimerArming(events->PacedByClock(), shown);
    if (arming == EFrameTimer::ArmBeforeDrawing)
        glutTimerFunc(timerInterval, TimerCallback, 1);
    Display();
    if (arming == EFrameTimer::ArmAfterDrawing)
        glutTimerFunc(timerInterval, TimerCallback, 1);
}

bool CGL_Window::Create(int argc, char** argv, const char* title, int w, int h, bool fullScreen)
{
    int glutArgc = argc;
    glutInit(&glutArgc, argv);
    // Registered after glutInit registers its own clean-up, so it runs before that.
    std::atexit(NoteProcessEnding);
    glutInitWindowSize(w, h);
    glutInitWindowPosition(0, 0);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    windowId = glutCreateWindow(title);
    windowed = {0, 0, w, h};
    anaglyph = false;
    if (fullScreen)
        glutFullScreen();
    return true;
}

void CGL_Window::Run(int interval)
{
    RegisterCallbacks(interval);
    // Only the real program's window quits on close; test windows made with
    // RegisterCallbacks are destroyed without ending their process. The handler
    // ends the process itself; were it ever to return, the loop returns and main
    // ends as after a quit, rather than freeglut ending the process its own way.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutCloseFunc(CloseCallback);
    glutMainLoop();
}

void CGL_Window::RegisterCallbacks(int interval)
{
    sWindow = this;
    timerInterval = interval;
    glutReshapeFunc(ReshapeCallback);
    glutDisplayFunc(DisplayCallback);
    glutWindowStatusFunc(WindowStatusCallback);
    glutTimerFunc(interval, TimerCallback, 10);
    glutMouseFunc(MouseCallback);
    glutMotionFunc(MotionCallback);
    glutPassiveMotionFunc(MotionCallback);
    glutKeyboardFunc(KeyboardCallback);
    glutSpecialFunc(SpecialCallback);
}

namespace {

// w = 0: a directional light from the left and in front, fixed to the viewer (the
// modelview is the identity between frames).
const float kLightPosition[] = {-3000.0f, 0.0f, 6000.0f, 0.0f};
const float kWhite[] = {1.0f, 1.0f, 1.0f, 1.0f};
const float kAmbient[] = {0.2f, 0.2f, 0.2f, 1.0f};

} // namespace

void CGL_Window::SetSunLighting(bool sun)
{
    sunLighting = sun;
    InitLighting();
}

// In date time the night side of a body keeps only a little light, so that day and night
// show; the scene moves the light to the Sun's direction in every pass.
void CGL_Window::InitLighting()
{
    static const float kShininess[] = {30.0f};
    static const float kNone[] = {0.0f, 0.0f, 0.0f, 1.0f};
    static const float kNight[] = {0.06f, 0.06f, 0.06f, 1.0f};

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glShadeModel(GL_SMOOTH);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SHININESS, kShininess);
    if (sunLighting)
        lighting.SetLight(kLightPosition, kNone, kWhite, kNight);
    else
        lighting.SetLight(kLightPosition, kAmbient, kWhite, kAmbient);
}

// A height of 0 (a minimised window) keeps the last aspect instead of dividing by zero.
void CGL_Window::UpdateAspect()
{
    if (height > 0)
        aspect = static_cast<float>(width) / static_cast<float>(height);
}

void CGL_Window::Reshape(int w, int h)
{
    width = w;
    height = h;
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    InitLighting();
    glViewport(0, 0, width, height);
    UpdateAspect();
    SetPerspectiveMode();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    events->OnReshape(w, h);
}

void CGL_Window::SetPerspectiveMode()
{
    UpdateAspect();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfViewDegrees, aspect, 0.1, 2000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLineWidth(1.0f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // The bodies are closed spheres: their back faces never show. Culling them
    // from the first frame keeps every view's cost the same, whichever was shown
    // before; the ring and the halo switch it off for themselves.
    glEnable(GL_CULL_FACE);
}

// One unit per logical pixel of the overlay (overlayScale.Factor() window pixels), origin at
// the bottom-left corner; lines as wide as one logical pixel. The overlay draws flat
// shapes in whatever winding, so nothing is culled.
void CGL_Window::SetOrthoMode()
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const float factor = overlayScale.Factor();
    gluOrtho2D(0, width / factor, 0, height / factor);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLineWidth(factor);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
}

// One 3D pass from the camera's current position; the scene advances its motion.
void CGL_Window::ScenePass()
{
    glLoadIdentity();
    glClear(GL_DEPTH_BUFFER_BIT);
    camera.LookAt();
    glDisable(GL_BLEND);
    events->DrawScene();
}

// Red/cyan stereo: two passes into the same colour buffer, the left eye (x - 2)
// into green and blue, the right eye (x + 2) into red. Each pass's material
// reflects only its own colour.
void CGL_Window::AnaglyphPasses()
{
    static const float kCyan[] = {0.0f, 1.0f, 1.0f, 1.0f};
    static const float kRed[] = {1.0f, 0.0f, 0.0f, 1.0f};
    const float eyeX = camera.eye.x;
    const float centreX = camera.centre.x;

    camera.eye.x = eyeX - 2.0f;
    camera.centre.x = centreX - 0.3f;
    lighting.SetFrontAmbientAndDiffuse(kCyan);
    glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_FALSE);
    ScenePass();

    camera.eye.x = eyeX + 2.0f;
    camera.centre.x = centreX + 0.3f;
    glColor3f(1.0f, 0.0f, 0.0f);
    lighting.SetFrontAmbientAndDiffuse(kRed);
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_FALSE);
    ScenePass();

    camera.eye.x = eyeX;
    camera.centre.x = centreX;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void CGL_Window::Display()
{
    RenderFrame();
    glutSwapBuffers();
}

void CGL_Window::RenderFrame()
{
    static const float kWhite[] = {1.0f, 1.0f, 1.0f, 1.0f};

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SetPerspectiveMode();
    lighting.SetFrontDiffuse(kWhite);
    events->BeginFrame();
    if (anaglyph)
        AnaglyphPasses();
    else
        ScenePass();
    events->AnimateSun();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    SetOrthoMode();
    lighting.SetFrontAmbientAndDiffuse(kWhite);
    events->DrawOverlay(mouse);
}

void CGL_Window::OnMotion()
{
    events->OnPointerMotion(mouse.x, mouse.y, mouse.buttonState[0] == GLUT_DOWN, mouse.buttonState[2] == GLUT_DOWN);
}

// A left press activates the interface resource under the pointer; if the button
// stays down while the mouse moves, OnMotion turns the view as well.
void CGL_Window::OnMouse()
{
    if (mouse.buttonState[mouse.button] != GLUT_DOWN)
        return;
    switch (mouse.button)
    {
    case 0: events->OnGuiClick(); break;
    case 3: events->ZoomStep(false); break;
    case 4: events->ZoomStep(true); break;
    default: break;
    }
}

// Leaving full screen puts the window back where it was and at its size, with or
// without a window manager. Without one, freeglut's own full screen misplaces a
// window that was moved (by the offset of the move); moving it to the screen's
// corner first avoids that, and a window manager's full screen ignores the move.
bool CGL_Window::FullScreen() const
{
    return glutGet(GLUT_FULL_SCREEN) != 0;
}

void CGL_Window::ToggleFullScreen()
{
    if (glutGet(GLUT_FULL_SCREEN))
    {
        glutLeaveFullScreen();
        glutPositionWindow(windowed.x, windowed.y);
        glutReshapeWindow(windowed.width, windowed.height);
        return;
    }
    windowed = {glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y), glutGet(GLUT_WINDOW_WIDTH),
                glutGet(GLUT_WINDOW_HEIGHT)};
    glutPositionWindow(0, 0);
    glutFullScreen();
}

std::vector<unsigned char> CGL_Window::ReadFrame() const
{
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
    if (pixels.empty())
        return pixels;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1); // rows tightly packed, whatever the width
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glPopClientAttrib();
    // GL's rows run bottom-up: the rows swapped in place, top with bottom.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
    return pixels;
}

// Diagnostic dump of the GL implementation; a file that cannot be created is passed
// over silently, and a null GL string stops the output there.
void CGL_Window::WriteGLInfo(const char* path) const
{
    std::ofstream out(path);
    if (!out)
        return;
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    const GLenum names[] = {GL_VENDOR, GL_RENDERER, GL_VERSION};
    const char* labels[] = {"VENDOR:     ", "RENDERER:   ", "VERSION:    "};
    for (int i = 0; i < 3; ++i)
    {
        const GLubyte* value = glGetString(names[i]);
        if (value == nullptr)
            return;
        out << labels[i] << reinterpret_cast<const char*>(value) << '\n';
    }
    out << "MAXTEXTURE: " << maxTexture << '\n';
}
