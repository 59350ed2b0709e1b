// Moon labels in the real start-up (interface files, fonts, bodies) at 1024 x 768:
// over many frames of the views with the most moons, with motion on, no two labels
// drawn share a pixel, none lies under the fact panel, and labels are left out only
// where they would. The window is then given the sizes of larger scales: a label keeps
// its logical size. Once a view is shown, placing a frame's labels allocates nothing.
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "app/Viewer.h"
#include "app/ViewState.h"
#include "common/StartedApplication.h"
#include "g3d/G3DInterface.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>
#include <unistd.h>

// Every operator new of the test program is counted, so a test can see whether a
// step allocates. Not under AddressSanitizer: it brings every form of new and delete
// itself, and a GL driver that allocates with one of its forms and frees with one of
// these would be reported as a mismatch. The count is checked in the normal builds.
static std::size_t gAllocations = 0;
#if defined(__SANITIZE_ADDRESS__)
const bool kAllocationsCounted = false;
#else
const bool kAllocationsCounted = true;

void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif

namespace {

const int kWidth = 1024;
const int kHeight = 768;

CStartedApplication* const gStarted = static_cast<CStartedApplication*>(
    testing::AddGlobalTestEnvironment(new CStartedApplication("moon labels", kWidth, kHeight)));
CGL_Window& gWindow = gStarted->window;

bool Overlap(const CLabelRect& a, const CLabelRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct CLabelCount
{
    int frames = 0;
    int shown = 0;
    int leftOut = 0;
    int sharedPixels = 0;
    int underPanel = 0; // labels drawn sharing a pixel with the fact panel
};

// Where a view's moons start: their orbit angles, degrees, in table order. Seen
// edge-on, Saturn's Tethys stands beside the planet just where far-away Iapetus
// appears (their labels would read as one word), and Jupiter's moons come together
// halfway through the run; the moons then move on as the program moves them.
struct CStart
{
    int body;
    std::vector<float> orbitAngles;
};

const CStart kStarts[] = {
    {5, {0.0f, 120.0f, 60.0f, 200.0f, 247.0f}},
    {4, {89.24f, 222.62f, 69.81f, 58.54f}},
};

// The fact panel's background, the first thing the planets' panel draws, in the
// overlay's logical pixels, GL orientation.
CLabelRect PanelRect()
{
    const CG3DResChild* panel = gStarted->gui.SearchChild(guiname::kPlanetPanel);
    const CG3DPos& p = panel->child->children.front().pos;
    return CLabelRect{p.x, static_cast<float>(gStarted->globals.screenHeight) - p.y - p.height, p.width, p.height};
}

// Draws frames of a view with motion on, its fact panel shown or not, and counts
// what each frame's labels did.
CLabelCount RunView(const CStart& start, int frames, bool panel)
{
    gViewer.Invoke({EAction::ShowBody, start.body});
    if (!panel)
        gViewer.Invoke({EAction::PressBody, start.body}); // the button of the body shown hides its panel
    EXPECT_EQ(gViewer.View().panelWanted, panel) << "body " << start.body;
    gViewer.Invoke({EAction::SetMotion, 1});
    // Nothing here turns the view: the moons are seen edge-on, as the starts assume.
    EXPECT_EQ(gViewer.SceneView().angleX, 0.0f);
    EXPECT_EQ(gViewer.SceneView().angleY, 0.0f);
    CPlanet* body = gViewer.Scene().Body();
    for (std::size_t i = 0; i < start.orbitAngles.size() && i < body->satellites.size(); ++i)
        body->satellites[i].orbitAngle = start.orbitAngles[i];
    CLabelCount count;
    for (int f = 0; f < frames; ++f)
    {
        gWindow.RenderFrame();
        const CLabelRect panelRect = PanelRect();
        std::vector<CLabelBox> drawn;
        for (const CLabelBox& box : gViewer.PlaceMoonLabels())
        {
            if (!box.shown)
            {
                ++count.leftOut;
                continue;
            }
            for (const CLabelBox& other : drawn)
                count.sharedPixels += Overlap(other, box) ? 1 : 0;
            count.underPanel += panel && Overlap(panelRect, box) ? 1 : 0;
            drawn.push_back(box);
            ++count.shown;
        }
        ++count.frames;
    }
    return count;
}

// Without the panel, which would leave out most of Jupiter's labels at this size.
TEST(MoonLabels, NoTwoLabelsShareAPixelOverThreeHundredFramesOfSaturnAndJupiter)
{
    for (const CStart& start : kStarts)
    {
        const CLabelCount c = RunView(start, 300, false);
        std::printf("body %d: %d frames, %d labels drawn, %d left out\n", start.body, c.frames, c.shown, c.leftOut);
        EXPECT_EQ(c.sharedPixels, 0) << "body " << start.body;
        EXPECT_GT(c.shown, c.frames) << "body " << start.body << ": labels should show";
        EXPECT_GT(c.leftOut, 0) << "body " << start.body << ": no two labels met, the rule went untested";
    }
}

// Seen edge-on, the moons' labels lie on one line across the panel.
TEST(MoonLabels, NoLabelIsDrawnUnderTheFactPanel)
{
    for (const CStart& start : kStarts)
    {
        const CLabelCount c = RunView(start, 300, true);
        std::printf("body %d with its panel: %d labels drawn, %d left out\n", start.body, c.shown, c.leftOut);
        EXPECT_EQ(c.underPanel, 0) << "body " << start.body;
        EXPECT_EQ(c.sharedPixels, 0) << "body " << start.body;
        EXPECT_GT(c.shown, 0) << "body " << start.body << ": labels should show";
    }
}

TEST(MoonLabels, PlacingAFramesLabelsAllocatesNothingOnceTheViewIsShown)
{
    if (!kAllocationsCounted)
        GTEST_SKIP() << "AddressSanitizer keeps its own operator new";
    for (const CStart& start : kStarts)
    {
        RunView(start, 2, true); // the buffers grow, the names are looked up
        std::size_t allocations = 0;
        for (int f = 0; f < 100; ++f)
        {
            gWindow.RenderFrame();
            const std::size_t before = gAllocations;
            gViewer.PlaceMoonLabels();
            allocations += gAllocations - before;
        }
        EXPECT_EQ(allocations, 0u) << "body " << start.body;
    }
}

// Each labelled moon's box in the frame just drawn, by its place in the table.
std::map<std::size_t, CLabelBox> BoxesByMoon()
{
    std::map<std::size_t, CLabelBox> boxes;
    for (const CLabelBox& box : gViewer.PlaceMoonLabels())
        boxes[box.moon] = box;
    return boxes;
}

struct CScaleCase
{
    int width, height;
    int halves; // the interface scale the window gets
};

// The fonts made for a scale are rasterised for it, so a name's logical size may
// differ from scale 1 by the rounding of its glyphs: under 2 pixels for these names.
// A box measured in texels of such a font would be half as tall again at 1.5.
TEST(MoonLabels, ALabelHasTheSameLogicalSizeAtEveryScale)
{
    const CWindowSizeKept kept(gWindow);
    const CStart& saturn = kStarts[0];
    RunView(saturn, 2, false); // the first frame projects the moons
    const std::map<std::size_t, CLabelBox> atOne = BoxesByMoon();
    ASSERT_GE(atOne.size(), 3u) << "too few labels to compare";
    const CScaleCase scales[] = {{1920, 1080, 3}, {2560, 1440, 4}};
    for (const CScaleCase& c : scales)
    {
        gWindow.Reshape(c.width, c.height);
        ASSERT_EQ(gStarted->globals.scale.Halves(), c.halves) << c.width << " x " << c.height;
        RunView(saturn, 2, false); // the first frame projects the moons
        for (const auto& [moon, box] : BoxesByMoon())
        {
            const auto one = atOne.find(moon);
            if (one == atOne.end())
                continue;
            EXPECT_LT(std::fabs(box.width - one->second.width), 2.0f) << "moon " << moon << " at " << c.width;
            EXPECT_LT(std::fabs(box.height - one->second.height), 2.0f) << "moon " << moon << " at " << c.width;
        }
    }
}

} // namespace
