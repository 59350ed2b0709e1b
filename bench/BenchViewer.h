#pragma once

class CGL_Window;
class CG3DInterface;

// The viewer as the benchmarks start and show it, shared by scene_bench and frame_rate_bench.

// A view as the user reaches it: the body, red/cyan, and the view angles a drag sets.
struct CBenchView
{
    const char* name;
    int body;
    bool anaglyph;
    float angleX;
    float angleY;
};

// The benchmarks' views, Earth to Sun red/cyan.
extern const CBenchView kBenchViews[];
extern const int kBenchViewCount;

// The window and the interface the viewer is wired to by StartBenchViewer; they live to the end.
extern CGL_Window* gBenchWindow;
extern CG3DInterface* gBenchGui;

// The viewer wired to a new 1024 x 768 window as the program starts it, the GLUT events
// pumped until the first reshape has set the scene up.
void StartBenchViewer(int argc, char** argv, int periodMs);
// Chooses view as the interface does (the anaglyph button clicked to its state, the body
// shown), at zoom 0.7 with the pointer at a fixed place.
void ChooseBenchView(const CBenchView& view);
