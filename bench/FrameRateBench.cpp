// Frames a second of the real application in its real GLUT loop: the program's 10 ms
// frame timer, glutMainLoop sleeping between events as in the program, full screen.
// One process draws one view in one kind of time; it prints
//   frames <count> seconds <wall> fps <rate>
// counted over the given seconds after one second of warm-up. bench/frame_rate.sh
// runs a series of them for one or more builds.
//   frame_rate_bench VIEW KIND SECONDS
// VIEW: a row of scene_bench's frame table, 0 (Earth) to 9 (Sun red/cyan), or "empty":
// an empty GLUT program of the same size (colour and depth clear and swap a frame).
// KIND: "model" or "date". The empty program arms its 10 ms timer after each frame in
// "model" and before each frame in "date", as the program's window does.
// Frames are the buffer swaps the process makes: glutSwapBuffers is defined here,
// counts, and calls GLUT's own.
#include "app/GL_Window.h"
#include "app/Viewer.h"
#include "bench/BenchViewer.h"
#include "base/HeapSettings.h"
#include "g3d/G3DInterface.h"

#include <GL/freeglut.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long gSwaps = 0;
long gSwapsAtStart = 0;
Clock::time_point gStart;
double gSeconds = 0.0;
const int kPeriodMs = 10; // the program's frame timer
const int kWarmUpMs = 1000;

} // namespace

extern "C" void glutSwapBuffers(void)
{
    using SwapFunction = void (*)();
    static const SwapFunction real = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "glutSwapBuffers"));
    ++gSwaps;
    real();
}

namespace {

void StartCounting(int)
{
    gSwapsAtStart = gSwaps;
    gStart = Clock::now();
}

void Report(int)
{
    const double wall = std::chrono::duration<double>(Clock::now() - gStart).count();
    const long frames = gSwaps - gSwapsAtStart;
    std::printf("frames %ld seconds %.3f fps %.2f\n", frames, wall, frames / wall);
    std::fflush(stdout);
    _exit(0); // no settings written, no window closing of the application's
}

void ArmCounting()
{
    glutTimerFunc(kWarmUpMs, StartCounting, 0);
    glutTimerFunc(kWarmUpMs + static_cast<unsigned>(gSeconds * 1000.0), Report, 0);
}

// Waits, for at most 10 s, until the window has the screen's size.
void WaitFullScreen(const int& width)
{
    const int screen = glutGet(GLUT_SCREEN_WIDTH);
    const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
    while (width != screen && Clock::now() < end)
        glutMainLoopEvent();
}

bool gArmBefore = false;
int gEmptyWidth = 0;

void EmptyFrame()
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

void EmptyTimer(int)
{
    if (gArmBefore)
        glutTimerFunc(kPeriodMs, EmptyTimer, 0);
    EmptyFrame();
    if (!gArmBefore)
        glutTimerFunc(kPeriodMs, EmptyTimer, 0);
}

int RunEmpty(char** argv)
{
    int argc = 1;
    glutInit(&argc, argv);
    glutInitWindowSize(1024, 768);
    glutInitWindowPosition(0, 0);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutCreateWindow("empty");
    glutDisplayFunc(EmptyFrame);
    glutReshapeFunc([](int w, int h) {
        gEmptyWidth = w;
        glViewport(0, 0, w, h);
    });
    glutFullScreen();
    WaitFullScreen(gEmptyWidth);
    glutTimerFunc(kPeriodMs, EmptyTimer, 0);
    ArmCounting();
    glutMainLoop();
    return 1;
}

int RunViewer(char** argv, const CBenchView& view, bool date)
{
    KeepImageMemoryMapped(); // as the program's main does
    StartBenchViewer(1, argv, kPeriodMs);
    CGL_Window* window = gBenchWindow;
    window->ToggleFullScreen();
    WaitFullScreen(window->width);
    ChooseBenchView(view);
    if (date)
        gViewer.Invoke({EAction::ToggleTimeKind});
    std::fprintf(stderr, "%s, %s time, %d x %d\n", view.name, date ? "date" : "model", window->width, window->height);
    ArmCounting();
    glutMainLoop();
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: frame_rate_bench VIEW|empty model|date SECONDS\n");
        return 2;
    }
    if (chdir(DIEASTRULEN_RUNTIME_DIR) != 0)
    {
        std::fprintf(stderr, "***** cannot enter %s\n", DIEASTRULEN_RUNTIME_DIR);
        return 1;
    }
    const bool date = std::strcmp(argv[2], "date") == 0;
    gSeconds = std::atof(argv[3]);
    if (std::strcmp(argv[1], "empty") == 0)
    {
        gArmBefore = date;
        return RunEmpty(argv);
    }
    const int view = std::atoi(argv[1]);
    if (view < 0 || view >= kBenchViewCount || gSeconds <= 0.0)
        return 2;
    return RunViewer(argv, kBenchViews[view], date);
}
