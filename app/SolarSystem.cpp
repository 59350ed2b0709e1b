#include "app/SolarSystem.h"

#include "app/GL_Window.h"
#include "g3d/G3DInterface.h"

#include <cstdio>

CSolarSystem gSolarSystem;

namespace {

const char* const kWindowTitle = "Die Astrulen";
const int kWindowWidth = 1024;
const int kWindowHeight = 768;
const int kFramePeriodMs = 10;

} // namespace

bool FileExists(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::printf("***** File not found: %s\n", path);
        return false;
    }
    std::fclose(file);
    return true;
}

void CSolarSystem::Run(int argc, char** argv)
{
    window = new CGL_Window;
    gG3Dinterface = new CG3DInterface;
    globals = new CG3DGlobals;
    window->Create(argc, argv, kWindowTitle, kWindowWidth, kWindowHeight, fullScreen);
    window->Run(kFramePeriodMs);
}

void CSolarSystem::OnReshape(int width, int height)
{
    globals->screenWidth = width;
    globals->screenHeight = height;
    if (initialised) {
        // FIXME: lay the interface out again for the new size once it exists.
        return;
    }
    InitScene();
    initialised = true;
}

void CSolarSystem::InitScene()
{
    // FIXME: interface, rings, halo, settings and the first body.
}

void CSolarSystem::DrawScene()
{
    if (!initialised)
        return;
}

void CSolarSystem::DrawOverlay(const CGL_MouseState& /*mouse*/)
{
    if (!initialised)
        return;
}

void CSolarSystem::OnKey(char /*key*/)
{
}
