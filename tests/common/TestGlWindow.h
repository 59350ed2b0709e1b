#pragma once

// One GLUT window with a GL context for a whole test program, under the X display
// of the test run (Mesa's software renderer under Xvfb is enough).
namespace testwindow {

// Opens the window; without a display the program ends with status 1 and a
// message, since a failed test environment would otherwise only skip the tests.
int Open(const char* title, int width, int height);

// Closes the window and GLUT, so the GL driver frees what it holds before a
// leak checker looks.
void Close(int window);

// The overlay's drawing state over a width x height window: one unit per pixel,
// origin bottom-left, no lighting or depth test, cleared to black.
void ClearToOverlay(int width, int height);

// One pixel read back from the window's colour buffer, 0 to 255 a component.
struct Rgba
{
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

// The pixel at GL window position (x, y): origin bottom-left, y upwards. Waits
// for the drawing to finish first.
Rgba GlPixel(int x, int y);

// The pixel at GUI position (x, y) of the window: origin top-left, y downwards.
Rgba GuiPixel(int x, int y);

} // namespace testwindow
