// The interface at each scale after the real start-up (interface files, fonts,
// bodies): the pointer, given in window pixels, hits what the scaled interface shows,
// and text drawn larger is as sharp as at scale 1. The test window is 1024 x 768; the
// application is told of larger windows, whose bottom-left corner the window shows.
#include "app/GL_Window.h"
#include "app/ResourceNames.h"
#include "app/SolarSystem.h"
#include "common/StartedApplication.h"
#include "g3d/G3DCommand.h"
#include "g3d/G3DInterface.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

const int kWidth = 1024;
const int kHeight = 768;

CStartedApplication* const gStarted = static_cast<CStartedApplication*>(
    testing::AddGlobalTestEnvironment(new CStartedApplication("scaled interface", kWidth, kHeight)));
CGL_Window& gWindow = gStarted->window;
CG3DGlobals& gGlobals = gStarted->globals;
CG3DInterface& gGui = gStarted->gui;

struct CScaleCase
{
    int width, height;
    int halves; // the scale the window gets, in halves
};

const CScaleCase kScales[] = {{1024, 768, 2}, {1920, 1080, 3}, {2560, 1440, 4}, {3840, 2160, 6}};

// The window pixel at the centre of a link's rectangle (logical pixels).
CGL_MouseState CentreOf(const CG3DResChild& link, int halves)
{
    CGL_MouseState mouse;
    mouse.x = static_cast<int>(std::lround((link.pos.x + link.pos.width / 2) * halves / 2.0f));
    mouse.y = static_cast<int>(std::lround((link.pos.y + link.pos.height / 2) * halves / 2.0f));
    return mouse;
}

TEST(ScaledInterface, AClickAtEachButtonsCentreInWindowPixelsHitsItAtEveryScale)
{
    std::size_t count = 0;
    const CGuiName* names = GuiNames(count);
    for (const CScaleCase& c : kScales)
    {
        gWindow.Reshape(c.width, c.height);
        ASSERT_EQ(gGlobals.scale.Halves(), c.halves) << c.width << " x " << c.height;
        EXPECT_EQ(gGlobals.screenWidth, c.width * 2 / c.halves);
        int buttons = 0;
        for (std::size_t i = 0; i < count; ++i)
        {
            if (names[i].type != ERES_BUTTON || std::string(names[i].name) == guiname::kAboutOk)
                continue;
            const CG3DResChild* link = gGui.SearchChild(names[i].name);
            ASSERT_NE(link, nullptr) << names[i].name;
            const CGL_MouseState mouse = CentreOf(*link, c.halves);
            gSolarSystem.DrawOverlay(mouse); // the hover step, as a frame makes it
            CG3DCommand record;
            ASSERT_TRUE(gGui.Click(record)) << names[i].name << " at " << c.width << " x " << c.height;
            EXPECT_EQ(record.name, names[i].name) << "at " << c.width << " x " << c.height;
            ++buttons;
        }
        EXPECT_GE(buttons, 15);
    }
    gWindow.Reshape(kWidth, kHeight);
}

// Mean width, in pixels, of the soft edges of the text inside a window rectangle: the
// runs of pixels between the background's brightness and the ink's along each row.
double EdgeWidth(int x, int y, int w, int h)
{
    std::vector<unsigned char> rgb(3 * static_cast<size_t>(w) * h);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    std::vector<int> light(static_cast<size_t>(w) * h);
    int lo = 255, hi = 0;
    for (size_t i = 0; i < light.size(); ++i)
    {
        light[i] = (rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3;
        lo = std::min(lo, light[i]);
        hi = std::max(hi, light[i]);
    }
    int runs = 0, soft = 0;
    for (int row = 0; row < h; ++row)
    {
        bool inRun = false;
        for (int col = 0; col < w; ++col)
        {
            const int v = light[static_cast<size_t>(row) * w + col];
            const bool between = v > lo + (hi - lo) / 5 && v < hi - (hi - lo) / 5;
            soft += between ? 1 : 0;
            runs += between && !inRun ? 1 : 0;
            inRun = between;
        }
    }
    return runs > 0 ? static_cast<double>(soft) / runs : 0.0;
}

// The label of the motion button, in the tool bar at the bottom left, drawn at scale
// 1 and at scale 2: glyphs rasterised for the larger size keep edges about as narrow,
// where a magnified 1x bitmap would have them twice as wide.
TEST(ScaledInterface, TextAtScaleTwoIsAsSharpAsAtScaleOne)
{
    double width[2] = {0.0, 0.0};
    const CScaleCase cases[] = {{1024, 768, 2}, {2560, 1440, 4}};
    for (int k = 0; k < 2; ++k)
    {
        const CScaleCase& c = cases[k];
        gWindow.Reshape(c.width, c.height);
        ASSERT_EQ(gGlobals.scale.Halves(), c.halves);
        gWindow.RenderFrame();
        const CG3DResChild* label = gGui.SearchChild("TextRotationBt");
        ASSERT_NE(label, nullptr);
        const float s = c.halves / 2.0f;
        const int x = static_cast<int>(label->pos.x * s);
        const int w = static_cast<int>(label->pos.width * s);
        const int h = static_cast<int>(label->pos.height * s);
        const int glY = static_cast<int>((gGlobals.screenHeight - label->pos.y - label->pos.height) * s);
        ASSERT_LE(x + w, kWidth);
        ASSERT_LE(glY + h, kHeight);
        width[k] = EdgeWidth(x, glY, w, h);
    }
    gWindow.Reshape(kWidth, kHeight);
    std::printf("edge width of the text: %.2f pixels at scale 1, %.2f at scale 2\n", width[0], width[1]);
    ASSERT_GT(width[0], 0.0);
    EXPECT_LT(width[1], 1.4 * width[0]);
}

} // namespace
