#include "bench/BenchViewer.h"

#include "app/GL_Window.h"
#include "app/Viewer.h"
#include "g3d/G3DInterface.h"

#include <GL/freeglut.h>

const CBenchView kBenchViews[] = {
    {"Earth", 2, false, 0.0f, 0.0f},
    {"Saturn edge-on", 5, false, 0.0f, 0.0f},
    {"Saturn tilted", 5, false, 55.0f, 20.0f},
    {"Uranus", 6, false, 10.0f, 0.0f},
    {"Sun", 8, false, 0.0f, 0.0f},
    {"Earth red/cyan", 2, true, 0.0f, 0.0f},
    {"Saturn edge-on red/cyan", 5, true, 0.0f, 0.0f},
    {"Saturn tilted red/cyan", 5, true, 55.0f, 20.0f},
    {"Uranus red/cyan", 6, true, 10.0f, 0.0f},
    {"Sun red/cyan", 8, true, 0.0f, 0.0f},
};
const int kBenchViewCount = static_cast<int>(sizeof kBenchViews / sizeof kBenchViews[0]);

CGL_Window* gBenchWindow = nullptr;
CG3DInterface* gBenchGui = nullptr;

void StartBenchViewer(int argc, char** argv, int periodMs)
{
    gBenchWindow = new CGL_Window;
    gBenchWindow->events = &gViewer;
    gBenchGui = new CG3DInterface;
    gViewer.Attach(gBenchWindow, new CG3DGlobals, gBenchGui);
    gBenchWindow->Create(argc, argv, "Die Astrulen", 1024, 768, false);
    gBenchWindow->RegisterCallbacks(periodMs);
    while (!gViewer.Initialised())
        glutMainLoopEvent();
}

void ChooseBenchView(const CBenchView& view)
{
    gBenchGui->SetButton("AnaglyphBt", view.anaglyph);
    // As a click on the anaglyph button: the body and the rings loaded again.
    gViewer.OnButton("AnaglyphBt", view.anaglyph);
    gViewer.Invoke({EAction::ShowBody, view.body});
    CSceneView fixed;
    fixed.angleX = view.angleX;
    fixed.angleY = view.angleY;
    fixed.zoom = 0.7f;
    gViewer.SetSceneView(fixed);
    gBenchWindow->mouse.x = 500;
    gBenchWindow->mouse.y = 420;
}
