// Preloaded into the real program by the end-to-end tests that watch its memory: a
// thread writes the heap bytes the program holds, in kB, to the file named by
// HEAP_PROBE_FILE every 100 ms. The figure is written to a side file and renamed
// over, so a reader never sees half a number. Without HEAP_PROBE_FILE it does nothing.
#include "common/HeldMemory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

void WriteFigure(const std::string& path)
{
    const std::string side = path + ".new";
    FILE* out = std::fopen(side.c_str(), "w");
    if (out == nullptr)
        return;
    std::fprintf(out, "%zu\n", HeldHeapBytes() / 1024);
    std::fclose(out);
    std::rename(side.c_str(), path.c_str());
}

__attribute__((constructor)) void StartProbe()
{
    const char* file = std::getenv("HEAP_PROBE_FILE");
    if (file == nullptr || *file == '\0')
        return;
    std::thread([path = std::string(file)] {
        for (;;)
        {
            WriteFigure(path);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }).detach();
}

} // namespace
