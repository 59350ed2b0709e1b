// Frame cost of the main views, start-up to the first full frame, and the cost of a
// body switch beside decoding the same images with djpeg. Runs the real application
// object in a real GLUT window; start it under an X display in the runtime folder's
// parent build, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/scene_bench
//
// After the Google Benchmark figures it prints the frame-cost table: CPU time of one
// frame callback per view (median of 41 frames after 10 warm-up frames), with and
// without the interface, as a ratio to an empty frame (colour and depth clear + swap)
// measured the same way in the same window; start-up to the first full frame beside an empty GLUT
// program's first swap (both as fresh processes); and every body switch beside the
// in-process decode of its images. LP_NUM_THREADS is set to 0 unless given, so that
// Mesa's software rasteriser works in this thread and process CPU time is the
// frame's whole cost.
#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "base/HeapSettings.h"
#include "app/Viewer.h"
#include "bench/BenchViewer.h"
#include "app/Planet.h"
#include "g3d/G3DInterface.h"
#include "graflib/GraflibJpeg.h"
#include "graflib/GraflibTga.h"

#include <GL/freeglut.h>
#include <sys/resource.h>
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DIEASTRULEN_HAVE_CALLGRIND 1
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double gStartupMs = 0.0;
bool gHeapSettings = true; // as the program's main; --no-heap-settings leaves glibc's defaults

// The interface shown or hidden, as the space key does it.
void ShowInterface(bool shown)
{
    if (gViewer.InterfaceShown() != shown)
        gViewer.Invoke({EAction::ToggleInterface});
}

// Opens the window and pumps GLUT events until the first reshape has built the
// scene and one full frame has been drawn and finished.
void StartApplication(int argc, char** argv)
{
    const auto begin = std::chrono::steady_clock::now();
    if (gHeapSettings)
        KeepImageMemoryMapped(); // as the program's main does
    StartBenchViewer(argc, argv, 10);
    gBenchWindow->Display();
    glFinish();
    gStartupMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    // SCENE_BENCH_FULL_SCREEN: the frames are measured full screen, as on a projector.
    if (std::getenv("SCENE_BENCH_FULL_SCREEN") != nullptr)
    {
        gBenchWindow->ToggleFullScreen();
        const auto asked = std::chrono::steady_clock::now();
        while (gBenchWindow->width == 1024 && std::chrono::steady_clock::now() - asked < std::chrono::seconds(10))
            glutMainLoopEvent();
    }
}

void Frame(benchmark::State& state, int body, bool anaglyph)
{
    gBenchWindow->anaglyph = anaglyph;
    gViewer.Invoke({EAction::ShowBody, body});
    for (auto _ : state)
    {
        gBenchWindow->Display();
        glFinish();
    }
    gBenchWindow->anaglyph = false;
}

void BM_SelectSaturn(benchmark::State& state)
{
    for (auto _ : state)
    {
        gViewer.Invoke({EAction::ShowBody, 5});
        glFinish();
    }
}

// djpeg decoding every image that the Saturn view loads, to /dev/null.
void BM_DjpegSaturnImages(benchmark::State& state)
{
    std::string command;
    for (const CBodyInfo* row = gSaturnTable; row->textureFile != nullptr; ++row)
        command += std::string("djpeg -outfile /dev/null ") + row->textureFile + ";";
    for (auto _ : state)
    {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("djpeg failed");
    }
}

void BM_Startup(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(gStartupMs / 1000.0);
}

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1.0e6;
}

double WallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1.0e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Median CPU time of one call of work, after warm-up calls.
double MedianCpuMs(const std::function<void()>& work, int warmUp = 10, int runs = 41)
{
    for (int i = 0; i < warmUp; ++i)
        work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        const double begin = CpuMs();
        work();
        times.push_back(CpuMs() - begin);
    }
    return Median(times);
}

void ClearAndSwap(GLbitfield buffers)
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(buffers);
    glutSwapBuffers();
    glFinish();
}

// The floor: the least frame of a program with this window's buffers, which clears
// both as every frame of the viewer does. Clearing the depth buffer too costs llvmpipe
// a few tenths of a millisecond at 1024 x 768, all of it memory traffic.
void EmptyFrame()
{
    ClearAndSwap(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// For comparison with tables made against a colour-only clear.
void ColourOnlyFrame()
{
    ClearAndSwap(GL_COLOR_BUFFER_BIT);
}

void FullFrame()
{
    gBenchWindow->Display();
    glFinish();
}

// CPU per frame of one view with the interface on and off, in model time and in date time
// (the clock running at real time: every frame places the bodies anew).
void FrameRow(const CBenchView& view, double floorMs)
{
    ChooseBenchView(view);
    ShowInterface(true);
    const double on = MedianCpuMs(FullFrame);
    ShowInterface(false);
    const double off = MedianCpuMs(FullFrame);
    ShowInterface(true);
    gViewer.Invoke({EAction::ToggleTimeKind});
    const double date = MedianCpuMs(FullFrame);
    ShowInterface(false);
    const double dateOff = MedianCpuMs(FullFrame);
    ShowInterface(true);
    gViewer.Invoke({EAction::ToggleTimeKind});
    std::printf("%-26s %10.2f %8.2f %10.2f %8.2f %10.2f %8.3f %10.2f %8.3f\n", view.name, on, on / floorMs, off,
                off / floorMs, date, date / on, dateOff, dateOff / off);
}

void FrameTable()
{
    const double floorMs = MedianCpuMs(EmptyFrame);
    std::printf("\nCPU time per frame, ms (median of 41 after 10 warm-up frames), LP_NUM_THREADS=%s, %d x %d\n",
                std::getenv("LP_NUM_THREADS"), gBenchWindow->width, gBenchWindow->height);
    std::printf("%-26s %10s %8s %10s %8s %10s %8s %10s %8s\n", "view", "gui on", "x floor", "gui off", "x floor",
                "date, on", "x model", "date, off", "x model");
    std::printf("%-26s %10.2f %8.2f\n", "empty frame (floor)", floorMs, 1.0);
    const double colourOnlyMs = MedianCpuMs(ColourOnlyFrame);
    std::printf("%-26s %10.2f %8.2f\n", "  colour clear only", colourOnlyMs, colourOnlyMs / floorMs);
    for (int view = 0; view < kBenchViewCount; ++view)
        FrameRow(kBenchViews[view], floorMs);
    ChooseBenchView(kBenchViews[0]);
}

// Decodes every image a body switch loads, as the loaders read them (colour JPEGs
// padded to RGBA), and frees them.
void DecodeBodyImages(int body)
{
    const CBodyInfo* table = BodyTable(body);
    if (body == kSunIndex)
    {
        for (int i = 0; i < 32; ++i)
        {
            CGraflibTga tga;
            tga.Read(("sonne/noise" + std::to_string(i) + ".tga").c_str());
            delete[] tga.pixels;
            delete[] tga.colorMap;
        }
        ++table; // the Sun's own row names no image of its own
    }
    for (const CBodyInfo* row = table; row->textureFile != nullptr; ++row)
    {
        CGraflibJpeg jpeg;
        jpeg.padColour = true;
        jpeg.Read(row->textureFile);
        delete[] jpeg.pixels;
    }
}

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Pages faulted in by one switch to body, the median of 11 after 2 warm-up runs: a
// switch that reuses the memory the last one freed faults in none.
long SwitchFaults(int body)
{
    std::vector<double> faults;
    for (int i = 0; i < 13; ++i)
    {
        gViewer.Invoke({EAction::ShowBody, body == 4 ? 2 : 4}); // away and back
        const long before = MinorFaults();
        gViewer.Invoke({EAction::ShowBody, body});
        glFinish();
        if (i >= 2)
            faults.push_back(static_cast<double>(MinorFaults() - before));
    }
    return static_cast<long>(Median(faults));
}

void SwitchTable()
{
    std::printf("\nBody switch, ms CPU (median of 11 after 2 warm-up runs), heap settings %s\n",
                gHeapSettings ? "on" : "off");
    std::printf("%-10s %12s %12s %8s %14s\n", "body", "SelectBody", "decode", "ratio", "minor faults");
    for (int body = 0; body < kBodyCount; ++body)
    {
        const double select = MedianCpuMs(
            [body]() {
                gViewer.Invoke({EAction::ShowBody, body});
                glFinish();
            },
            2, 11);
        const double decode = MedianCpuMs([body]() { DecodeBodyImages(body); }, 2, 11);
        std::printf("%-10s %12.2f %12.2f %8.2f %14ld\n", BodyDisplayName(body, 0), select, decode, select / decode,
                    SwitchFaults(body));
    }
    gViewer.Invoke({EAction::ShowBody, 2});
}

// Starts this program again in one of its start-up modes; it reports the wall time
// from before the start to its first finished frame, and its own CPU time by then.
bool TimeStartup(const char* self, const char* mode, double& wallMs, double& cpuMs)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const double begin = WallMs();
    const pid_t pid = fork();
    if (pid == 0)
    {
        dup2(fds[1], 1);
        close(fds[0]);
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(1);
    }
    close(fds[1]);
    // The application prints its own messages before the figures, which come last.
    std::string output;
    char chunk[256];
    ssize_t n = 0;
    while ((n = read(fds[0], chunk, sizeof chunk)) > 0)
        output.append(chunk, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const size_t last = output.find_last_of('\n', output.size() >= 2 ? output.size() - 2 : 0);
    const std::string line = last == std::string::npos ? output : output.substr(last + 1);
    double stamp = 0.0;
    if (std::sscanf(line.c_str(), "%lf %lf", &stamp, &cpuMs) != 2)
        return false;
    wallMs = stamp - begin;
    return true;
}

void StartupTable(const char* self)
{
    std::vector<double> appWall, appCpu, emptyWall, emptyCpu;
    for (int i = 0; i < 7; ++i)
    {
        double wall = 0.0, cpu = 0.0;
        if (TimeStartup(self, "--first-frame-app", wall, cpu))
        {
            appWall.push_back(wall);
            appCpu.push_back(cpu);
        }
        if (TimeStartup(self, "--first-frame-empty", wall, cpu))
        {
            emptyWall.push_back(wall);
            emptyCpu.push_back(cpu);
        }
    }
    std::printf("\nStart-up to the first finished frame, ms (median of 7 fresh processes)\n");
    std::printf("%-22s %10s %10s\n", "", "wall", "CPU");
    std::printf("%-22s %10.1f %10.1f\n", "empty GLUT program", Median(emptyWall), Median(emptyCpu));
    std::printf("%-22s %10.1f %10.1f\n", "dieastrulen", Median(appWall), Median(appCpu));
    std::printf("%-22s %10.2f %10.2f\n", "ratio", Median(appWall) / Median(emptyWall),
                Median(appCpu) / Median(emptyCpu));
}

// Under valgrind's callgrind: the statistics of 10 frames of one view (interface on
// or off), or of the empty frame for view -1, or of 8 body switches (Jupiter and
// Earth in turn) for view -2, each after warm-up. Instruction counts do not depend
// on what else the machine does; bench/frame_instructions.sh reads them.
int InstructionsChild(int argc, char** argv, int view, bool gui, bool dateTime)
{
#ifdef DIEASTRULEN_HAVE_CALLGRIND
    StartApplication(argc, argv);
    const int viewCount = kBenchViewCount;
    if (view < -2 || view >= viewCount)
        return 1;
    if (view >= 0)
        ChooseBenchView(kBenchViews[view]);
    if (dateTime)
        gViewer.Invoke({EAction::ToggleTimeKind});
    ShowInterface(gui);
    std::printf("view: %s\n", view >= 0 ? kBenchViews[view].name : view == -1 ? "empty frame (floor)" : "body switch");
    const auto select = [](int body) {
        gViewer.Invoke({EAction::ShowBody, body});
        glFinish();
    };
    const std::function<void()> work = view == -2   ? std::function<void()>([&]() { select(4), select(2); })
                                       : view == -1 ? std::function<void()>(EmptyFrame)
                                                    : std::function<void()>(FullFrame);
    for (int i = 0; i < 5; ++i)
        work();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < (view == -2 ? 4 : 10); ++i)
        work();
    CALLGRIND_DUMP_STATS;
    return 0;
#else
    (void)argc, (void)argv, (void)view, (void)gui, (void)dateTime;
    std::printf("***** scene_bench was built without valgrind's callgrind.h\n");
    return 1;
#endif
}

// The child side of StartupTable: prints "wall-clock-ms cpu-ms" after the first frame.
int FirstFrameChild(int argc, char** argv, bool application)
{
    if (application)
    {
        StartApplication(argc - 1, argv);
    }
    else
    {
        int glutArgc = 1;
        glutInit(&glutArgc, argv);
        glutInitWindowSize(1024, 768);
        glutInitWindowPosition(0, 0);
        glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
        glutCreateWindow("empty");
        static bool shown = false;
        glutDisplayFunc([]() { shown = true; });
        while (!shown)
            glutMainLoopEvent();
        EmptyFrame();
    }
    std::printf("%.3f %.3f\n", WallMs(), CpuMs());
    std::fflush(stdout);
    return 0;
}
} // namespace

BENCHMARK_CAPTURE(Frame, Earth, 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Saturn, 5, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Sun, 8, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, EarthAnaglyph, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, SaturnAnaglyph, 5, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, SunAnaglyph, 8, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectSaturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DjpegSaturnImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("LP_NUM_THREADS", "0", 0);
    if (chdir(DIEASTRULEN_RUNTIME_DIR) != 0)
    {
        std::printf("***** cannot enter %s\n", DIEASTRULEN_RUNTIME_DIR);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--first-frame-app") == 0)
        return FirstFrameChild(argc, argv, true);
    if (argc == 2 && std::strcmp(argv[1], "--first-frame-empty") == 0)
        return FirstFrameChild(argc, argv, false);
    if (argc == 4 && std::strcmp(argv[1], "--instructions-of") == 0)
    {
        // The mode: on or off (the interface), date-on or date-off (the same in date time).
        const std::string mode = argv[3];
        return InstructionsChild(1, argv, std::atoi(argv[2]), mode != "off" && mode != "date-off",
                                 mode.rfind("date-", 0) == 0);
    }
    // Only the body switches, with or without the program's heap settings.
    if (argc >= 2 && std::strcmp(argv[1], "--switches") == 0)
    {
        gHeapSettings = !(argc == 3 && std::strcmp(argv[2], "--no-heap-settings") == 0);
        StartApplication(1, argv);
        SwitchTable();
        return 0;
    }
    // The start-up processes run first, before this one holds a window.
    const bool tablesOnly = argc == 2 && std::strcmp(argv[1], "--tables") == 0;
    StartupTable("/proc/self/exe");
    StartApplication(tablesOnly ? 1 : argc, argv);
    if (!tablesOnly)
    {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
    FrameTable();
    SwitchTable();
    return 0;
}
