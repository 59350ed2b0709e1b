#pragma once

#include "app/GL_Window.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DInterface.h"

#include <gtest/gtest.h>

#include <string>

// The tooltip link among the children of the interface's link named button; null
// when there is no such link or it has no tooltip.
const CG3DResChild* TooltipOf(const char* button);

// Makes folder `to` a mirror of the runtime folder that DIEASTRULEN_RUNTIME_DIR names (its
// folders made anew, links to its files), without its settings.txt and without the files
// whose name leaveOut (if any) picks, writes settings as the mirror's settings.txt and points
// DIEASTRULEN_RUNTIME_DIR at the mirror, for a start-up with settings of its own. False when
// the variable is not set.
bool MirrorRuntime(const std::string& to, const std::string& settings,
                   bool (*leaveOut)(const std::string& fileName) = nullptr);

// The viewer as it starts, for the whole test program: a window of its own, the
// viewer wired to it, a globals record and an interface, and the real
// start-up (interface files, fonts, rings, the first body) in the baked runtime
// folder that DIEASTRULEN_RUNTIME_DIR names. Without it the program ends with
// status 1 and a message.
class CStartedApplication : public testing::Environment
{
public:
    CStartedApplication(const char* title, int width, int height) : title(title), width(width), height(height) {}

    void SetUp() override;
    void TearDown() override;

    CGL_Window window;
    CG3DGlobals globals;
    CG3DInterface gui;

private:
    const char* title;
    int width, height;
    int windowId = 0;
};

// Gives the window back the size it had when the guard was made as the scope ends,
// also when a failed assertion ends a test half way, so that the next test starts
// at the size it expects.
class CWindowSizeKept
{
public:
    explicit CWindowSizeKept(CGL_Window& window) : window(window), width(window.width), height(window.height) {}
    ~CWindowSizeKept() { window.Reshape(width, height); }
    CWindowSizeKept(const CWindowSizeKept&) = delete;
    CWindowSizeKept& operator=(const CWindowSizeKept&) = delete;

private:
    CGL_Window& window;
    int width, height;
};
