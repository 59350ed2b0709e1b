// Frame cost of the main views, start-up to the first full frame, and the cost of a
// body switch beside decoding the same images with djpeg. Runs the real application
// object in a real GLUT window; start it under an X display in the runtime folder's
// parent build, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/scene_bench
#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/SolarSystem.h"
#include "g3d/G3DInterface.h"

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

double gStartupMs = 0.0;

// Opens the window and pumps GLUT events until the first reshape has built the
// scene and one full frame has been drawn and finished.
void StartApplication(int argc, char** argv)
{
    const auto begin = std::chrono::steady_clock::now();
    CSolarSystem& app = gSolarSystem;
    app.window = new CGL_Window;
    app.gG3Dinterface = new CG3DInterface;
    app.globals = new CG3DGlobals;
    app.window->Create(argc, argv, "Die Astrulen", 1024, 768, false);
    app.window->RegisterCallbacks(10);
    while (!app.initialised)
        glutMainLoopEvent();
    app.window->Display();
    glFinish();
    gStartupMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void Frame(benchmark::State& state, int body, bool anaglyph)
{
    CSolarSystem& app = gSolarSystem;
    app.window->anaglyph = anaglyph;
    app.SelectBody(body);
    for (auto _ : state)
    {
        app.window->Display();
        glFinish();
    }
    app.window->anaglyph = false;
}

void BM_SelectSaturn(benchmark::State& state)
{
    for (auto _ : state)
    {
        gSolarSystem.SelectBody(5);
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
    if (chdir(DIEASTRULEN_RUNTIME_DIR) != 0)
    {
        std::printf("***** cannot enter %s\n", DIEASTRULEN_RUNTIME_DIR);
        return 0;
    }
    StartApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
