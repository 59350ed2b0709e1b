#include "common/StartedApplication.h"

#include "app/Viewer.h"
#include "common/TestGlWindow.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

void Abort(const char* title, const char* what)
{
    std::fprintf(stderr, "%s: the tests cannot run: %s\n", title, what);
    std::exit(1);
}

} // namespace

void CStartedApplication::SetUp()
{
    const char* runtime = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    if (runtime == nullptr || chdir(runtime) != 0)
        Abort(title, "DIEASTRULEN_RUNTIME_DIR is not set or cannot be entered");
    windowId = testwindow::Open(title, width, height);
    gViewer.Attach(&window, &globals, &gui);
    window.events = &gViewer;
    window.Reshape(width, height);
    if (!gViewer.Initialised())
        Abort(title, "the scene was not set up");
}

bool MirrorRuntime(const std::string& to, const std::string& settings, bool (*leaveOut)(const std::string& fileName))
{
    namespace fs = std::filesystem;
    const char* runtime = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    if (runtime == nullptr)
        return false;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(runtime))
    {
        const fs::path relative = fs::relative(entry.path(), runtime);
        const fs::path copy = fs::path(to) / relative;
        if (entry.is_directory())
            fs::create_directories(copy);
        else if (relative != "settings.txt" && (leaveOut == nullptr || !leaveOut(relative.filename().string())))
            fs::create_symlink(entry.path(), copy);
    }
    std::ofstream(fs::path(to) / "settings.txt") << settings;
    setenv("DIEASTRULEN_RUNTIME_DIR", to.c_str(), 1);
    return true;
}

// The bodies go before the window, so a leak check sees nothing of them.
void CStartedApplication::TearDown()
{
    gViewer.Detach();
    testwindow::Close(windowId);
}

// Looks at the direct children only and returns the first tooltip; the pointer refers to the
// interface's own entry.
const CG3DResChild* TooltipOf(const char* button)
{
    const CG3DResChild* link = CG3DInterface::ResourceList()->SearchChild(button);
    if (link == nullptr || link->child == nullptr)
        return nullptr;
    for (const CG3DResChild& child : link->child->children)
        if (child.child != nullptr && child.child->type == ERES_TOOLTIPP)
            return &child;
    return nullptr;
}
