// Whole-file decoding speed of the image library: a 2048 x 1024 colour JPEG
// (the size of a planet surface) and a 1024 x 1024 run-length TGA (the size of
// a ring or halo texture). Both files are made at start with the library's own
// writers in a fresh temporary folder and removed at the end; set
// DIEASTRULEN_BENCH_KEEP to keep them (the folder is printed), for example to
// time djpeg on the same JPEG. BM_DjpegCommand runs djpeg on that file as a
// separate process, for comparison within the same run.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "graflib/GraflibJpeg.h"
#include "graflib/GraflibTga.h"
#include "graflib/ImageBuffers.h"

namespace {

std::filesystem::path gFolder;

std::string JpegPath()
{
    return (gFolder / "surface_2048x1024.jpg").string();
}
std::string TgaPath()
{
    return (gFolder / "ring_1024x1024_rle.tga").string();
}

// Smooth bands with fine noise, like a planet surface photograph: neither
// flat (trivial for the entropy decoder) nor pure noise.
unsigned char Surface(int x, int y, int channel)
{
    const double v = 128 + 60 * std::sin(x * 0.013 + channel) * std::cos(y * 0.021) +
                     30 * std::sin((x + 2 * y) * 0.11 + channel * 2) + ((x * 7919 + y * 104729 + channel * 31) % 23) -
                     11;
    return static_cast<unsigned char>(std::lround(std::fmin(255.0, std::fmax(0.0, v))));
}

void MakeJpeg()
{
    CGraflibJpeg jpeg; // quality 80, as the program writes
    const CImageBuffers buffers(jpeg);
    jpeg.width = 2048;
    jpeg.height = 1024;
    jpeg.bitsPerPixel = 24;
    jpeg.pixels = new unsigned char[jpeg.ImageBytes()];
    for (int y = 0; y < jpeg.height; ++y)
        for (int x = 0; x < jpeg.width; ++x)
            for (int c = 0; c < 3; ++c)
                jpeg.pixels[(static_cast<size_t>(y) * jpeg.width + x) * 3 + c] = Surface(x, y, c);
    jpeg.Write(JpegPath().c_str());
}

// Concentric rings of a few colours: long runs broken by literal stretches at
// every ring edge, as in a ring texture.
void MakeTga()
{
    CGraflibTga tga;
    const CImageBuffers buffers(tga);
    tga.width = 1024;
    tga.height = 1024;
    tga.bitsPerPixel = 24;
    tga.pixels = new unsigned char[tga.ImageBytes()];
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
        {
            const int r = static_cast<int>(std::hypot(x - 512, y - 512));
            unsigned char* p = tga.pixels + (static_cast<size_t>(y) * 1024 + x) * 3;
            const bool edge = r % 37 < 3;
            p[0] = static_cast<unsigned char>(edge ? (x * 13 + y) & 0xFF : 40 + r / 37 * 9);
            p[1] = static_cast<unsigned char>(edge ? (x + y * 7) & 0xFF : 90);
            p[2] = static_cast<unsigned char>(160 - r / 37 * 5);
        }
    tga.Write(TgaPath().c_str(), true);
}

void BM_JpegRead(benchmark::State& state)
{
    const std::string path = JpegPath();
    for (auto _ : state)
    {
        CGraflibJpeg jpeg;
        const CImageBuffers buffers(jpeg);
        jpeg.Read(path.c_str());
        benchmark::DoNotOptimize(jpeg.pixels);
    }
    state.SetBytesProcessed(state.iterations() * 2048LL * 1024 * 3);
}
BENCHMARK(BM_JpegRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DjpegCommand(benchmark::State& state)
{
    const std::string command = "djpeg -outfile /dev/null " + JpegPath();
    for (auto _ : state)
    {
        if (std::system(command.c_str()) != 0)
        {
            state.SkipWithError("djpeg failed or is not installed");
            break;
        }
    }
}
BENCHMARK(BM_DjpegCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TgaRunLengthRead(benchmark::State& state)
{
    const std::string path = TgaPath();
    for (auto _ : state)
    {
        CGraflibTga tga;
        const CImageBuffers buffers(tga);
        tga.Read(path.c_str());
        benchmark::DoNotOptimize(tga.pixels);
    }
    state.SetBytesProcessed(state.iterations() * 1024LL * 1024 * 3);
}
BENCHMARK(BM_TgaRunLengthRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    gFolder = std::filesystem::temp_directory_path() / ("dieastrulen_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(gFolder);
    std::printf("Benchmark files in %s\n", gFolder.string().c_str());
    MakeJpeg();
    MakeTga(); // prints the writer's progress line
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!std::getenv("DIEASTRULEN_BENCH_KEEP"))
        std::filesystem::remove_all(gFolder);
    return 0;
}
