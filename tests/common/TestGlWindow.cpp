#include "TestGlWindow.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace testwindow {

namespace {

// The GL driver (Mesa's *_dri.so) is normally unloaded at exit before the leak
// checker of a sanitizer build reports; the driver's own allocations then show
// no module name and slip past the driver suppressions. Marking the loaded
// driver "never unload" keeps its name in those reports.
int KeepDriverLoaded(dl_phdr_info* info, size_t, void*)
{
    if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "_dri.so") != nullptr)
        dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

} // namespace

int Open(const char* title, int width, int height)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        std::fprintf(stderr, "GL tests need an X display, and DISPLAY is not set (run them under xvfb-run)\n");
        std::exit(1);
    }
    // freeglut itself prints "failed to open display" and ends the program when
    // the display cannot be reached.
    int argc = 1;
    char name[] = "gl_tests";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutInitWindowSize(width, height);
    const int window = glutCreateWindow(title);
    dl_iterate_phdr(KeepDriverLoaded, nullptr);
    return window;
}

void ClearToOverlay(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, width, 0, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

Rgba GlPixel(int x, int y)
{
    unsigned char p[4] = {};
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return Rgba{p[0], p[1], p[2], p[3]};
}

Rgba GuiPixel(int x, int y)
{
    return GlPixel(x, glutGet(GLUT_WINDOW_HEIGHT) - 1 - y);
}

void Close(int window)
{
    if (window != 0)
    {
        glutDestroyWindow(window);
        glutExit();
    }
}

} // namespace testwindow
