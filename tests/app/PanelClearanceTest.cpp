// The fact panel against the central planet in the window size the program opens
// with: the real start-up (interface files, rings, first body) in a 1024 x 768 window
// in the baked runtime tree, then each planet view. The planet's screen disc is what
// the program's camera, projection and start zoom make of the body it built: the body
// is drawn alone with the scene pass's transform and its pixels are read back from the
// depth buffer (lit or not). No part of the panel's laid-out rectangles may lie on it.
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "app/Viewer.h"
#include "common/TestGlWindow.h"
#include "g3d/G3DCommand.h"
#include "g3d/G3DInterface.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

const int kWidth = 1024;
const int kHeight = 768;

void Abort(const char* what)
{
    std::fprintf(stderr, "panel tests cannot run: %s\n", what);
    std::exit(1);
}

// A rectangle in GUI pixels (origin top-left, y downwards), with the name of its resource.
struct CPlacedRect
{
    std::string name;
    float x1, y1, x2, y2;
};

// The placed rectangles of everything shown below a link: boxes, frames, texts,
// pictures. Knots take their parent's whole area and are only followed.
void CollectShown(const CG3DResChild& link, std::vector<CPlacedRect>& out)
{
    const CG3DResource* child = link.child;
    if (child == nullptr || !(link.status & CG3DResChild::ACTIVE))
        return;
    if (child->type != ERES_KNOT && link.pos.width > 0 && link.pos.height > 0)
        out.push_back({link.name, link.pos.x, link.pos.y, link.pos.x + link.pos.width, link.pos.y + link.pos.height});
    for (const CG3DResChild& grandchild : child->children)
        CollectShown(grandchild, out);
}

// The central body's pixels: true where it covers the window, rows top first.
struct CDisc
{
    std::vector<bool> covered;
    int left = kWidth, right = -1, top = kHeight, bottom = -1;

    bool At(int x, int y) const { return covered[static_cast<size_t>(y) * kWidth + x]; }
};

class PanelClearance : public testing::Test
{
protected:
    static CGL_Window window;
    static CG3DGlobals globals;
    static CG3DInterface gui;
    static int windowId;

    // The program's start: the first reshape runs the scene's set-up.
    static void SetUpTestSuite()
    {
        const char* runtime = std::getenv("DIEASTRULEN_RUNTIME_DIR");
        if (runtime == nullptr || chdir(runtime) != 0)
            Abort("DIEASTRULEN_RUNTIME_DIR is not set or cannot be entered");
        windowId = testwindow::Open("panel clearance", kWidth, kHeight);
        gViewer.Attach(&window, &globals, &gui);
        window.events = &gViewer;
        window.Reshape(kWidth, kHeight);
        if (!gViewer.Initialised())
            Abort("the scene was not set up");
    }

    // The viewer keeps its bodies to the end of the process; the test frees them before
    // the window goes.
    static void TearDownTestSuite()
    {
        gViewer.Detach();
        testwindow::Close(windowId);
    }

    // Draws the central body alone as the scene pass places it and reads back where
    // it lies.
    static CDisc CentralBodyDisc()
    {
        const CSceneView& view = gViewer.SceneView();
        window.SetPerspectiveMode();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        window.camera.LookAt();
        glRotatef(view.angleX, 1.0f, 0.0f, 0.0f);
        glRotatef(view.angleY, 0.0f, 1.0f, 0.0f);
        glScalef(view.zoom, view.zoom, view.zoom);
        gViewer.Scene().Body()->DrawPatches();
        glFinish();
        std::vector<float> depth(static_cast<size_t>(kWidth) * kHeight);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        CDisc disc;
        disc.covered.assign(depth.size(), false);
        for (int glY = 0; glY < kHeight; ++glY)
            for (int x = 0; x < kWidth; ++x)
                if (depth[static_cast<size_t>(glY) * kWidth + x] < 1.0f)
                {
                    const int y = kHeight - 1 - glY;
                    disc.covered[static_cast<size_t>(y) * kWidth + x] = true;
                    disc.left = std::min(disc.left, x);
                    disc.right = std::max(disc.right, x);
                    disc.top = std::min(disc.top, y);
                    disc.bottom = std::max(disc.bottom, y);
                }
        return disc;
    }

    // Everything of the fact panel that the view shows.
    static std::vector<CPlacedRect> PanelRects(int index)
    {
        std::vector<CPlacedRect> rects;
        const char* panels[] = {"Infobox", PlanetPanelName(index)};
        for (const char* name : panels)
        {
            CG3DCommand record;
            record.name = name;
            gui.Command(EG3DcomSearchChild, &record);
            EXPECT_NE(record.link, nullptr) << name << " in view " << index;
            if (record.link != nullptr)
                CollectShown(*record.link, rects);
        }
        return rects;
    }
};

CGL_Window PanelClearance::window;
CG3DGlobals PanelClearance::globals;
CG3DInterface PanelClearance::gui;
int PanelClearance::windowId = 0;

// Pixels of the disc inside a rectangle, and the rectangle's horizontal gap to the disc.
std::string Overlap(const CDisc& disc, const CPlacedRect& r)
{
    int count = 0;
    const int x1 = std::max(0, static_cast<int>(std::floor(r.x1)));
    const int x2 = std::min(kWidth, static_cast<int>(std::ceil(r.x2)));
    const int y1 = std::max(0, static_cast<int>(std::floor(r.y1)));
    const int y2 = std::min(kHeight, static_cast<int>(std::ceil(r.y2)));
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            count += disc.At(x, y) ? 1 : 0;
    if (count == 0)
        return "";
    std::ostringstream s;
    s << r.name << " (" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ") covers " << count
      << " pixels of the planet, whose disc spans x " << disc.left << ".." << disc.right << ", y " << disc.top << ".."
      << disc.bottom;
    return s.str();
}

} // namespace

TEST_F(PanelClearance, StartsAtTheProgramsViewOfThePlanet)
{
    // The figures the disc depends on, as the program set them at start.
    EXPECT_FLOAT_EQ(gViewer.SceneView().zoom, 0.7f);
    EXPECT_EQ(window.width, kWidth);
    EXPECT_EQ(window.height, kHeight);
    EXPECT_EQ(globals.screenWidth, kWidth);
}

TEST_F(PanelClearance, PanelLeavesEveryPlanetClearAt1024x768)
{
    for (int index = 0; index < 8; ++index)
    {
        SCOPED_TRACE("view " + std::to_string(index));
        gViewer.Invoke({EAction::ShowBody, index});
        gui.Command(EG3DcomUpdate, nullptr);
        const CDisc disc = CentralBodyDisc();
        // A planet of radius 20 x 0.7 seen from 80 units with a 45 degree field:
        // about 165 pixels in radius, in the middle of the window.
        ASSERT_GT(disc.right, disc.left);
        EXPECT_NEAR((disc.left + disc.right) / 2.0, kWidth / 2.0, 2.0);
        EXPECT_NEAR((disc.right - disc.left) / 2.0, 165.0, 4.0);
        const std::vector<CPlacedRect> rects = PanelRects(index);
        EXPECT_FALSE(rects.empty());
        for (const CPlacedRect& r : rects)
        {
            const std::string overlap = Overlap(disc, r);
            EXPECT_EQ(overlap, "");
        }
    }
}
