#include "g3d/G3DInterface.h"

#include "g3d/G3DCommand.h"
#include "g3d/TokenLine.h"

#include <string>
#include <vector>

namespace {

// The interface-wide record registered by the application; it outlives the interface.
CG3DGlobals* gGlobals = nullptr;

// Reads the resource file with its includes, relative to the file's own directory.
// FIXME: the lines are not yet turned into interface resources, so the interface
// stays empty and every later command answers 0.
void LoadResourceFile(const char* path)
{
    const std::string full = path != nullptr ? path : "";
    const std::size_t slash = full.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : full.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    std::vector<CTokenLine> lines;
    ReadTokenFile(lines, directory, name);
}

} // namespace

bool CG3DInterface::Init(const char* fileName, CG3DGlobals* globals)
{
    Command(EG3DcomSetGlobals, globals);
    Command(EG3DcomLoad, const_cast<char*>(fileName));
    return true;
}

int CG3DInterface::Command(int command, void* data)
{
    switch (command) {
    case EG3DcomSetGlobals:
        gGlobals = static_cast<CG3DGlobals*>(data);
        return 0;
    case EG3DcomLoad:
        LoadResourceFile(static_cast<const char*>(data));
        return 0;
    default:
        // Nothing is loaded: there is nothing to draw, hover, click, find or change.
        return 0;
    }
}
