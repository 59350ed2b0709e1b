// The drawn frames of the main views, pixel for pixel, against reference frames kept
// in tests/data/scene/. The frames are made deterministic: the random halo flicker
// comes from a seeded rand(), and the Sun's animation frame, the satellites' angles,
// the view and the pointer are set before each frame.
//
// Run with SCENE_PIXEL_WRITE=folder to write the frames as the new references
// (RLE TGA); pack them with `tar cJf scene_frames.tar.xz *.tga` in that folder.
#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/Viewer.h"
#include "g3d/G3DInterface.h"
#include "graflib/GraflibTga.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

const int kWidth = 1024;
const int kHeight = 768;
const int kSeed = 4711;

// One view as the user reaches it: the body, red/cyan on or off, and the tilt and
// turn that a drag leaves in the view angles.
struct CViewCase
{
    const char* name;
    int body;
    bool anaglyph;
    float angleX;
    float angleY;
};

const CViewCase kViews[] = {
    {"earth", 2, false, 0.0f, 0.0f},
    {"saturn_edge", 5, false, 0.0f, 0.0f},
    {"saturn_tilted", 5, false, 55.0f, 20.0f},
    {"uranus", 6, false, 10.0f, 0.0f},
    {"sun", 8, false, 0.0f, 0.0f},
    {"earth_rc", 2, true, 0.0f, 0.0f},
    {"saturn_edge_rc", 5, true, 0.0f, 0.0f},
    {"saturn_tilted_rc", 5, true, 55.0f, 20.0f},
    {"uranus_rc", 6, true, 10.0f, 0.0f},
    {"sun_rc", 8, true, 0.0f, 0.0f},
};

void Abort(const char* what)
{
    std::fprintf(stderr, "scene pixel tests cannot run: %s\n", what);
    std::exit(1);
}

// The window, interface and globals the viewer is wired to; they live to the end.
CGL_Window* gWindow = nullptr;
CG3DInterface* gGui = nullptr;
CG3DGlobals* gGlobals = nullptr;

// The real viewer in a real 1024 x 768 GLUT window, started as the program
// starts it, up to the end of its initialisation.
class PixelEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        const char* runtime = std::getenv("DIEASTRULEN_RUNTIME_DIR");
        if (runtime == nullptr || chdir(runtime) != 0)
            Abort("DIEASTRULEN_RUNTIME_DIR is not set or cannot be entered");
        gWindow = new CGL_Window;
        gWindow->events = &gViewer;
        gGui = new CG3DInterface;
        gGlobals = new CG3DGlobals;
        gViewer.Attach(gWindow, gGlobals, gGui);
        int argc = 1;
        char name[] = "scene_pixel_tests";
        char* argv[] = {name, nullptr};
        gWindow->Create(argc, argv, "Die Astrulen", kWidth, kHeight, false);
        gWindow->RegisterCallbacks(10);
        while (!gViewer.Initialised())
            glutMainLoopEvent();
        if (gWindow->width != kWidth || gWindow->height != kHeight)
            Abort("the window did not get 1024 x 768 pixels");
    }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new PixelEnvironment);

// Puts every moving part where the case wants it, so that two runs draw the same.
void FixMotion(const CViewCase& view)
{
    CSceneView fixed;
    fixed.angleX = view.angleX;
    fixed.angleY = view.angleY;
    fixed.zoom = 0.7f;
    fixed.planetSpin = 30.0f;
    gViewer.SetSceneView(fixed);
    gWindow->mouse.x = 500;
    gWindow->mouse.y = 420;
    CPlanet* body = gViewer.Scene().Body();
    for (std::size_t i = 0; i < body->satellites.size(); ++i)
    {
        CMond& moon = body->satellites[i];
        moon.orbitAngle = 25.0f + 47.0f * static_cast<float>(i);
        moon.spinAngle = 11.0f * static_cast<float>(i);
    }
    if (gViewer.Body() == kSunIndex)
        gViewer.Scene().Sun()->SetAnimation(7, 32, 4);
    std::srand(kSeed);
}

// Chooses the view as the interface's buttons do, and draws two frames: the first
// leaves the matrices that the second's labels are projected with.
std::vector<unsigned char> DrawView(const CViewCase& view)
{
    gGlobals->language = 0;
    gGui->SetButton("AnaglyphBt", view.anaglyph);
    // As a click on the anaglyph button: the body and the rings loaded again.
    gViewer.OnButton("AnaglyphBt", view.anaglyph);
    gViewer.Invoke({EAction::ShowBody, view.body});
    gGui->Command(EG3DcomUpdate, nullptr);

    FixMotion(view);
    gWindow->RenderFrame();
    glutSwapBuffers();
    FixMotion(view);
    gWindow->RenderFrame();
    glFinish();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glutSwapBuffers();
    return rgb;
}

// TGA stores blue, green, red with the bottom row first, as GL reads them back.
void WriteFrame(const std::string& path, const std::vector<unsigned char>& rgb)
{
    CGraflibTga tga;
    tga.width = kWidth;
    tga.height = kHeight;
    tga.bitsPerPixel = 24;
    tga.pixels = new unsigned char[rgb.size()];
    for (int y = 0; y < kHeight; ++y)
    {
        const unsigned char* from = &rgb[static_cast<std::size_t>(kHeight - 1 - y) * kWidth * 3];
        unsigned char* to = tga.pixels + static_cast<std::size_t>(y) * kWidth * 3;
        for (int x = 0; x < kWidth; ++x)
        {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    EXPECT_NE(tga.Write(path.c_str(), true), 0) << path;
    delete[] tga.pixels;
    tga.pixels = nullptr;
}

// The reference in the same layout as the frame read back; empty when it cannot be read.
std::vector<unsigned char> ReadFrame(const std::string& path)
{
    std::vector<unsigned char> rgb;
    CGraflibTga tga;
    if (!tga.Read(path.c_str()) || tga.pixels == nullptr || tga.width != kWidth || tga.height != kHeight ||
        tga.bitsPerPixel != 24)
    {
        delete[] tga.pixels;
        delete[] tga.colorMap;
        return rgb;
    }
    rgb.resize(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
    {
        const unsigned char* from = tga.pixels + static_cast<std::size_t>(y) * kWidth * 3;
        unsigned char* to = &rgb[static_cast<std::size_t>(kHeight - 1 - y) * kWidth * 3];
        for (int x = 0; x < kWidth; ++x)
        {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    delete[] tga.pixels;
    delete[] tga.colorMap;
    return rgb;
}

struct CFrameDifference
{
    int pixels = 0;     // pixels with any channel different
    int maxChannel = 0; // largest difference of one channel, levels
    int beyondOne = 0;  // pixels with a channel more than one level off
};

// The reference frames come from the x86-64 build. The i386 build's Mesa rasterises
// a few pixels where a body's edge meets its ring or a seam differently (1 to 4 of
// the 786432 in each view); that many may be further off there, no more.
#ifndef SCENE_PIXEL_OUTLIERS
#define SCENE_PIXEL_OUTLIERS 0
#endif
const int kOutliers = SCENE_PIXEL_OUTLIERS;

CFrameDifference Compare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    CFrameDifference d;
    for (std::size_t p = 0; p + 2 < a.size(); p += 3)
    {
        int worst = 0;
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(a[p + c] - b[p + c]));
        d.pixels += worst > 0 ? 1 : 0;
        d.beyondOne += worst > 1 ? 1 : 0;
        d.maxChannel = std::max(d.maxChannel, worst);
    }
    return d;
}

class ScenePixels : public testing::TestWithParam<CViewCase>
{
};

TEST_P(ScenePixels, FrameMatchesReferenceWithinOneLevel)
{
    const CViewCase& view = GetParam();
    const std::vector<unsigned char> frame = DrawView(view);
    const std::string file = std::string(view.name) + ".tga";
    if (const char* out = std::getenv("SCENE_PIXEL_WRITE"))
    {
        WriteFrame(std::string(out) + "/" + file, frame);
        return;
    }
    const char* references = std::getenv("SCENE_PIXEL_REFERENCES");
    ASSERT_NE(references, nullptr) << "SCENE_PIXEL_REFERENCES names no folder";
    const std::vector<unsigned char> reference = ReadFrame(std::string(references) + "/" + file);
    ASSERT_EQ(reference.size(), frame.size()) << "no usable reference " << file;
    const CFrameDifference d = Compare(frame, reference);
    std::printf("%s: %d pixels differ, by at most %d levels\n", view.name, d.pixels, d.maxChannel);
    if (d.beyondOne > kOutliers)
    {
        if (const char* shots = std::getenv("SCENE_TEST_SHOTS"))
            WriteFrame(std::string(shots) + "/" + view.name + "_new.tga", frame);
    }
    EXPECT_LE(d.beyondOne, kOutliers) << d.pixels << " pixels differ, by at most " << d.maxChannel << " levels";
}

INSTANTIATE_TEST_SUITE_P(Views, ScenePixels, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<CViewCase>& info) { return std::string(info.param.name); });

} // namespace
