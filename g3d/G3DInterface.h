#pragma once

struct CG3DGlobals;
class CG3DResourceList;

// Front object through which the application drives the on-screen interface.
// It has no state of its own; every command works on the process-wide resource list.
class CG3DInterface
{
public:
    // Registers globals, then loads the resource file. Returns true, also when the
    // file cannot be opened.
    bool Init(const char* fileName, CG3DGlobals* globals);
    // One command code with its data; see the command table in G3DCommand.h.
    int Command(int command, void* data);
    // The process-wide resource list: null before the first load. The hover step's
    // second result is its `hovered`.
    static CG3DResourceList* ResourceList();
};
