// The interface at each scale after the real start-up (interface files, fonts,
// bodies): the pointer, given in window pixels, hits what the scaled interface shows,
// and text drawn larger is as sharp as at scale 1; Page Up and Page Down step the
// scale as far as the window allows; a tooltip and the about box are measured again
// for a new scale or language. The test window is 1024 x 768; the viewer is told
// of larger windows, whose bottom-left corner the window shows.
//
//   Clicks at each scale, and at the edges of each button ..... AClick..., OneLogicalPixel...
//   Sharp text ................................................ TextAtScaleTwo...
//   The scale keys ............................................ PageUpAndPageDown...
//   Tooltip and about box after a change ...................... ATooltipShown..., TheAboutBox...
#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/ResourceNames.h"
#include "app/Viewer.h"
#include "common/StartedApplication.h"
#include "g3d/G3DCommand.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTooltipp.h"

// Only the GLUT key codes, no GLUT calls.
#include <GL/freeglut_std.h>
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

const CScaleCase kScales[] = {{1024, 768, 2}, {1920, 1080, 3}, {2560, 1440, 4}, {3200, 1800, 5}, {3840, 2160, 6}};

// Every test leaves the viewer as it found it, also when an assertion ends it half way:
// the window's size, the automatic scale, no about box, the start's language, the
// pointer off the interface.
class ScaledInterface : public testing::Test
{
protected:
    void SetUp() override
    {
        language = gGlobals.language;
        body = gViewer.Body();
    }

    void TearDown() override
    {
        if (gViewer.Time().On())
            gViewer.Invoke({EAction::ToggleTimeKind});
        if (gViewer.View().aboutOpen)
            gViewer.OnButton(guiname::kAboutOk, false);
        gViewer.Invoke({EAction::SetLanguage, language});
        if (gViewer.Body() != body)
            gViewer.Invoke({EAction::ShowBody, body});
        gViewer.Invoke({EAction::AutomaticScale});
        gWindow.Reshape(kWidth, kHeight);
        gGui.Update();
        gGui.Mouse(-1, -1);
    }

    int language = 0;
    int body = 0;
};

// The window pixel at the centre of a link's rectangle (logical pixels).
CGL_MouseState CentreOf(const CG3DResChild& link, int halves)
{
    CGL_MouseState mouse;
    mouse.x = static_cast<int>(std::lround((link.pos.x + link.pos.width / 2) * halves / 2.0f));
    mouse.y = static_cast<int>(std::lround((link.pos.y + link.pos.height / 2) * halves / 2.0f));
    return mouse;
}

// In the Sun view of date time, so that the time bar's buttons and the size button show too.
TEST_F(ScaledInterface, AClickAtEachButtonsCentreInWindowPixelsHitsItAtEveryScale)
{
    gViewer.Invoke({EAction::ToggleTimeKind});
    gViewer.Invoke({EAction::ShowBody, kSunIndex});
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
            gViewer.DrawOverlay(mouse); // the hover step, as a frame makes it
            CG3DCommand record;
            ASSERT_TRUE(gGui.Click(record)) << names[i].name << " at " << c.width << " x " << c.height;
            EXPECT_EQ(record.name, names[i].name) << "at " << c.width << " x " << c.height;
            ++buttons;
        }
        EXPECT_GE(buttons, 15);
    }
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
TEST_F(ScaledInterface, TextAtScaleTwoIsAsSharpAsAtScaleOne)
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
    std::printf("edge width of the text: %.2f pixels at scale 1, %.2f at scale 2\n", width[0], width[1]);
    ASSERT_GT(width[0], 0.0);
    EXPECT_LT(width[1], 1.4 * width[0]);
}

// Whether the hover step at window pixel (x, y) finds the resource `name`: what a click
// there would activate (CG3DInterface::Click acts on the last hover step's resource).
// The hover step alone leaves the buttons' states as they are.
bool HoverFinds(int x, int y, const std::string& name)
{
    CGL_MouseState mouse;
    mouse.x = x;
    mouse.y = y;
    gViewer.DrawOverlay(mouse);
    const CG3DResource* hovered = CG3DInterface::ResourceList()->hovered;
    return hovered != nullptr && hovered->name == name;
}

// At 1.5 a logical pixel covers one window pixel or two, so a button's edges fall
// between window pixels in both ways. A button's edges belong to it (bounds included):
// for each edge, the window pixel of the logical pixel one inside it hits the button,
// the window pixel just outside the logical edge pixel does not.
TEST_F(ScaledInterface, OneLogicalPixelInsideEachButtonEdgeHitsItAtOneAndAHalf)
{
    gViewer.Invoke({EAction::ToggleTimeKind});      // date time: the time bar's buttons too
    gViewer.Invoke({EAction::ShowBody, kSunIndex}); // and the Sun view's size button
    gWindow.Reshape(1920, 1080);
    const CInterfaceScale scale = gGlobals.scale;
    ASSERT_EQ(scale.Halves(), 3);
    std::size_t count = 0;
    const CGuiName* names = GuiNames(count);
    int buttons = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (names[i].type != ERES_BUTTON || std::string(names[i].name) == guiname::kAboutOk)
            continue;
        const CG3DResChild* link = gGui.SearchChild(names[i].name);
        ASSERT_NE(link, nullptr) << names[i].name;
        // The logical pixels of the button's first and last columns and rows.
        const int left = static_cast<int>(std::ceil(link->pos.x));
        const int right = static_cast<int>(std::floor(link->pos.x + link->pos.width));
        const int top = static_cast<int>(std::ceil(link->pos.y));
        const int bottom = static_cast<int>(std::floor(link->pos.y + link->pos.height));
        ASSERT_GT(right - left, 2) << names[i].name;
        ASSERT_GT(bottom - top, 2) << names[i].name;
        const int midX = scale.ToWindow((left + right) / 2);
        const int midY = scale.ToWindow((top + bottom) / 2);
        const struct
        {
            const char* edge;
            int insideX, insideY, outsideX, outsideY; // window pixels
        } edges[] = {
            {"left", scale.ToWindow(left + 1), midY, scale.ToWindow(left) - 1, midY},
            {"right", scale.ToWindow(right) - 1, midY, scale.ToWindow(right + 1), midY},
            {"top", midX, scale.ToWindow(top + 1), midX, scale.ToWindow(top) - 1},
            {"bottom", midX, scale.ToWindow(bottom) - 1, midX, scale.ToWindow(bottom + 1)},
        };
        for (const auto& e : edges)
        {
            EXPECT_TRUE(HoverFinds(e.insideX, e.insideY, names[i].name))
                << names[i].name << ", " << e.edge << " edge, inside at " << e.insideX << ", " << e.insideY;
            EXPECT_FALSE(HoverFinds(e.outsideX, e.outsideY, names[i].name))
                << names[i].name << ", " << e.edge << " edge, outside at " << e.outsideX << ", " << e.outsideY;
        }
        ++buttons;
    }
    EXPECT_GE(buttons, 15);
}

// Every font of the interface as loaded now for halves.
void ExpectFontsAt(int halves, const std::string& step)
{
    int fonts = 0;
    for (const CG3DResource* r : CG3DInterface::ResourceList()->resources)
    {
        if (r->type != ERES_FONT)
            continue;
        EXPECT_EQ(static_cast<const CG3DResourceFont*>(r)->scale.Halves(), halves) << r->name << ", " << step;
        ++fonts;
    }
    EXPECT_GT(fonts, 0);
}

// The keys as the key table gives them, after the real start-up: each press of Ctrl with +
// or - steps the scale by one half, never beyond what the window allows nor below 1, and
// the overlay takes the new logical size with fonts loaded for the new scale. The window's
// automatic scale is where the presses begin.
TEST_F(ScaledInterface, CtrlPlusAndCtrlMinusStepTheScaleWithinWhatTheWindowAllows)
{
    const int up = '+', down = '-';
    const struct
    {
        int width, height;
        int start;                                // halves, automatic
        std::vector<std::pair<int, int>> presses; // key, halves after it
    } cases[] = {
        {1024, 768, 2, {{up, 2}, {down, 2}}},                                 // 1 only
        {1920, 1080, 3, {{up, 4}, {up, 4}, {down, 3}, {down, 2}, {down, 2}}}, // up to 2
        {2560, 1440, 4, {{up, 5}, {up, 5}, {down, 4}, {down, 3}, {down, 2}}}, // up to 2.5
        {3840, 2160, 6, {{up, 6}, {down, 5}, {down, 4}, {up, 5}, {up, 6}}},   // up to 3
        {1280, 1024, 2, {{up, 2}}},                                           // 1.5 leaves 682 rows
    };
    for (const auto& c : cases)
    {
        gViewer.Invoke({EAction::AutomaticScale});
        gWindow.Reshape(c.width, c.height);
        ASSERT_EQ(gGlobals.scale.Halves(), c.start) << c.width << " x " << c.height;
        int press = 0;
        for (const auto& [key, halves] : c.presses)
        {
            const std::string step = std::to_string(c.width) + " x " + std::to_string(c.height) + ", press " +
                                     std::to_string(++press) + (key == up ? " (Ctrl +)" : " (Ctrl -)");
            gViewer.OnKey(static_cast<char>(key), true);
            ASSERT_EQ(gGlobals.scale.Halves(), halves) << step;
            EXPECT_EQ(gWindow.overlayScale, gGlobals.scale) << step;
            EXPECT_EQ(gGlobals.screenWidth, gGlobals.scale.LogicalSize(c.width)) << step;
            EXPECT_EQ(gGlobals.screenHeight, gGlobals.scale.LogicalSize(c.height)) << step;
            EXPECT_GE(gGlobals.screenWidth, halves == 2 ? 0 : 960) << step;
            EXPECT_GE(gGlobals.screenHeight, halves == 2 ? 0 : 540) << step;
            const CG3DResourceRoot& root = *CG3DInterface::ResourceList()->root;
            EXPECT_EQ(root.rect.Width(), gGlobals.screenWidth) << step;
            EXPECT_EQ(root.rect.Height(), gGlobals.screenHeight) << step;
            ExpectFontsAt(halves, step);
        }
    }
}

// The tooltip link of a button, null when it has none.
// The window pixel at the logical centre of a link.
CGL_MouseState WindowCentreOf(const CG3DResChild& link)
{
    CGL_MouseState mouse;
    mouse.x = gGlobals.scale.ToWindow(static_cast<int>(link.pos.x + link.pos.width / 2));
    mouse.y = gGlobals.scale.ToWindow(static_cast<int>(link.pos.y + link.pos.height / 2));
    return mouse;
}

// The pointer rests on the about button until its tooltip shows; Page Up then and the
// pointer follows the button: the tooltip drawn next is measured in the font loaded
// for the new scale, its box as wide as the text's texels in logical pixels (rounded
// up) and 8 more on each side, as high as the line and 2 more, and inside the overlay.
TEST_F(ScaledInterface, ATooltipShownWhileTheScaleChangesFitsItsTextInTheNewFont)
{
    gWindow.Reshape(2560, 1440);
    ASSERT_EQ(gGlobals.scale.Halves(), 4);
    const CG3DResChild* button = gGui.SearchChild(guiname::kAbout);
    const CG3DResChild* tooltip = TooltipOf(guiname::kAbout);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(tooltip, nullptr);
    for (int step = 0; step < 1000 && (tooltip->status & CG3DResChild::ACTIVE) == 0; ++step)
        gViewer.DrawOverlay(WindowCentreOf(*button));
    ASSERT_TRUE(tooltip->status & CG3DResChild::ACTIVE) << "the tooltip never showed";
    const auto* tip = static_cast<const CG3DResourceTooltipp*>(tooltip->child);
    ASSERT_NE(tip->text, nullptr);
    ASSERT_NE(tip->text->font, nullptr);

    gViewer.OnKey('+', true);
    ASSERT_EQ(gGlobals.scale.Halves(), 5);
    gViewer.DrawOverlay(WindowCentreOf(*button));
    ASSERT_TRUE(tooltip->status & CG3DResChild::ACTIVE) << "the tooltip went away";
    const CG3DResourceFont& font = *tip->text->font;
    ASSERT_EQ(font.scale.Halves(), 5);
    long long texels = 0;
    for (const unsigned char c : tip->text->DisplayedText())
        texels += font.glyphRect[c][2] - font.glyphRect[c][0];
    const long long lineTexels = font.glyphRect[' '][3] - font.glyphRect[' '][1];
    ASSERT_GT(texels, 0);
    const auto logical = [](long long n) { return static_cast<int>((2 * n + 4) / 5); }; // n / 2.5, rounded up
    EXPECT_EQ(tip->frect.Width(), logical(texels) + 16) << tip->text->DisplayedText();
    EXPECT_EQ(tip->frect.Height(), logical(lineTexels) + 2);
    EXPECT_LE(tooltip->pos.x + tip->frect.Width() - 8, gGlobals.screenWidth);
    EXPECT_LE(tooltip->pos.y + tip->frect.Height(), gGlobals.screenHeight);
}

// Whether inner lies within outer (logical pixels).
bool Within(const CG3DPos& inner, const CG3DPos& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The about box open while the language changes, by key and by button, at scales 1 to 3:
// every line shows its text in the new language, and every line and the OK button's
// label stay inside the box, the box inside the overlay.
TEST_F(ScaledInterface, TheAboutBoxFollowsALanguageChangeAndStillFits)
{
    const struct
    {
        const char* how;
        void (*change)();
        int language;
    } changes[] = {
        {"key e", [] { gViewer.OnKey('e'); }, LANGUAGE_ENGLISH},
        {"French button", [] { gViewer.OnButton(guiname::kFrench, false); }, LANGUAGE_FRENCH},
        {"Spanish button", [] { gViewer.OnButton(guiname::kSpanish, false); }, LANGUAGE_SPANISH},
        {"key d", [] { gViewer.OnKey('d'); }, LANGUAGE_GERMAN},
    };
    for (const CScaleCase& c : kScales)
    {
        gWindow.Reshape(c.width, c.height);
        ASSERT_EQ(gGlobals.scale.Halves(), c.halves) << c.width << " x " << c.height;
        gViewer.OnButton(guiname::kAbout, false);
        ASSERT_TRUE(gViewer.View().aboutOpen);
        for (const auto& change : changes)
        {
            const std::string step =
                std::string(change.how) + " at " + std::to_string(c.width) + " x " + std::to_string(c.height);
            change.change();
            ASSERT_EQ(gGlobals.language, change.language) << step;
            ASSERT_TRUE(gViewer.View().aboutOpen) << step;
            gWindow.RenderFrame();
            const CG3DResChild* box = gGui.SearchChild(guiname::kAboutBox);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->status & CG3DResChild::ACTIVE) << step;
            EXPECT_TRUE(Within(box->pos, CG3DPos{0, 0, 1, 1, static_cast<float>(gGlobals.screenWidth),
                                                 static_cast<float>(gGlobals.screenHeight)}))
                << step;
            int lines = 0;
            for (const CG3DResChild& line : box->child->children)
            {
                if (line.child == nullptr || line.child->type != ERES_STRING)
                    continue;
                const auto* text = static_cast<const CG3DResourceString*>(line.child);
                EXPECT_EQ(text->DisplayedText(), text->text[change.language]) << line.name << ", " << step;
                EXPECT_TRUE(Within(line.pos, box->pos))
                    << line.name << " \"" << text->DisplayedText() << "\", " << step;
                ++lines;
            }
            EXPECT_GE(lines, 15) << step;
            const CG3DResChild* ok = gGui.SearchChild(guiname::kAboutOk);
            const CG3DResChild* label = gGui.SearchChild("TextOkButton");
            ASSERT_NE(ok, nullptr);
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(Within(ok->pos, box->pos)) << step;
            EXPECT_TRUE(Within(label->pos, ok->pos)) << step;
        }
        gViewer.OnButton(guiname::kAboutOk, false);
    }
}

} // namespace
