#pragma once

#include "g3d/resources/InterfaceScale.h"

#include <memory>
#include <string>

class CG3DResourceList;
struct CG3DGlobals;

// One window-free load of a resource file, as the viewer loads it in a window of the
// given size. The globals stay registered while the load exists; loads nest and must
// end in the reverse order of their start.
class CWindowFreeLoad
{
public:
    // width x height: the window in logical pixels; scale: the interface scale for
    // which fonts and pictures are loaded.
    CWindowFreeLoad(const std::string& path, int width, int height, CInterfaceScale scale = CInterfaceScale());
    ~CWindowFreeLoad();
    CWindowFreeLoad(const CWindowFreeLoad&) = delete;
    CWindowFreeLoad& operator=(const CWindowFreeLoad&) = delete;

    bool ok = false;    // the load found no fault
    std::string output; // what the load printed
    CG3DResourceList& List() { return *list; }
    CG3DGlobals& Globals() { return *globals; } // the window, scale and language of this load

private:
    std::unique_ptr<CG3DGlobals> globals;
    CG3DGlobals* previousGlobals;
    int previousLineCount;
    std::unique_ptr<CG3DResourceList> list;
};
