// Legibility of the installed interface: every text the program can show keeps a
// contrast ratio of at least 4.5 : 1 (the WCAG AA figure for normal text) against what
// lies under it. The resource files are loaded and laid out at 1024 x 768 by the
// program's own interface; a text's background is every box fill drawn before it under
// its rectangle, blended at the fill's alpha over the scene. The scene is the black sky
// or, with the planet zoomed in or the panel over it in a small window, a bright
// surface: both count.

#include "common/TestGlWindow.h"
#include "g3d/G3DCommand.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceDialog.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTooltipp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kWidth = 1024;
const int kHeight = 768;
const double kMinimumRatio = 4.5;

std::string RuntimePath(const std::string& relative)
{
    const char* root = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    return std::string(root && *root ? root : RESOURCE_RUNTIME_DIR) + "/" + relative;
}

// ---- colour arithmetic -------------------------------------------------------------------

using CRgb = std::array<double, 3>;

// Relative luminance of an sRGB colour with components from 0 to 1.
double Luminance(const CRgb& c)
{
    double linear[3];
    for (int i = 0; i < 3; ++i)
    {
        const double v = std::clamp(c[i], 0.0, 1.0);
        linear[i] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double ContrastRatio(const CRgb& a, const CRgb& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An RGBA colour drawn with the overlay's blending (source alpha, one minus source
// alpha) over what is there.
CRgb Over(const float* rgba, const CRgb& below)
{
    CRgb out;
    for (int i = 0; i < 3; ++i)
        out[i] = rgba[3] * rgba[i] + (1.0 - rgba[3]) * below[i];
    return out;
}

// ---- what the tree draws ---------------------------------------------------------------

struct CRect
{
    float x1, y1, x2, y2;
    bool Overlaps(const CRect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
    bool Contains(const CRect& o) const { return x1 <= o.x1 && y1 <= o.y1 && o.x2 <= x2 && o.y2 <= y2; }
};

CRect RectOf(const CG3DPos& pos, float width, float height)
{
    return {pos.x, pos.y, pos.x + width, pos.y + height};
}

struct CFill
{
    const float* rgba;
    CRect rect;
};

struct CText
{
    std::string what;
    CRgb colour;
    CRect rect;
    std::vector<CFill> under; // fills drawn before it that overlap it, in drawing order
};

const float* TintOf(const CG3DResourceString& s)
{
    return s.color != nullptr ? s.color : gG3DDefaultColor;
}

// Walks the shown tree in drawing order (a box's fill before its children; a dialog's
// box, then its children; a button's box, then its label) and notes the fills and the
// texts with the fills under each. A button's label is noted once per state of the
// button, with the box slot and the label tint the button draws in that state.
class CDrawnTree
{
public:
    std::vector<CText> texts;

    explicit CDrawnTree(CG3DResource* root) { Walk(root); }

private:
    std::vector<CFill> fills;

    void AddFill(const float* rgba, const CRect& rect)
    {
        if (rgba != nullptr)
            fills.push_back({rgba, rect});
    }

    void AddText(const std::string& what, const float* tint, const CRect& rect, const CFill* own = nullptr)
    {
        CText text{what, {tint[0], tint[1], tint[2]}, rect, {}};
        for (const CFill& f : fills)
            if (f.rect.Overlaps(rect))
                text.under.push_back(f);
        if (own != nullptr && own->rgba != nullptr)
            text.under.push_back(*own);
        texts.push_back(text);
    }

    void Button(CG3DResourceButton& button, const CG3DResChild& link)
    {
        const CRect rect = RectOf(link.pos, link.pos.width, link.pos.height);
        CG3DResChild* content = button.content;
        const int savedState = button.state;
        for (int state = 0; state < 3; ++state)
        {
            button.state = state;
            button.DrawOwn(link.pos); // sets the label's tint for the state
            if (content == nullptr || content->child == nullptr || content->child->type != ERES_STRING)
                continue;
            const auto& label = static_cast<const CG3DResourceString&>(*content->child);
            if (label.DisplayedText().empty())
                continue;
            content->CalcAlignPosition(link.pos);
            const CFill own{button.box ? button.box->boxColor[state] : nullptr, rect};
            AddText(button.name + " state " + std::to_string(state), TintOf(label),
                    RectOf(content->pos, content->pos.width, content->pos.height), &own);
        }
        button.state = savedState;
        button.DrawOwn(link.pos);
        if (button.box)
            AddFill(button.box->boxColor[savedState], rect);
    }

    void Walk(CG3DResource* r)
    {
        for (CG3DResChild& link : r->children)
        {
            CG3DResource* child = link.child;
            if (!(link.status & CG3DResChild::ACTIVE) || child == nullptr)
                continue;
            const CRect rect = RectOf(link.pos, link.pos.width, link.pos.height);
            if (child->type == ERES_BOX)
                AddFill(static_cast<CG3DResourceBox*>(child)->boxColor[0], rect);
            if (child->type == ERES_DIALOG)
                if (CG3DResourceBox* box = static_cast<CG3DResourceDialog*>(child)->box)
                    AddFill(box->boxColor[0], RectOf(link.pos, box->frect.Width(), box->frect.Height()));
            if (IsButtonResource(child))
            {
                Button(*static_cast<CG3DResourceButton*>(child), link);
                continue;
            }
            if (child->type == ERES_STRING)
            {
                const auto& s = static_cast<const CG3DResourceString&>(*child);
                if (!s.DisplayedText().empty())
                    AddText(child->name, TintOf(s), rect);
            }
            if (child->type != ERES_TOOLTIPP)
                Walk(child);
        }
    }
};

// The worst ratio of a text against its fills over the backdrop: once with every fill
// that overlaps it, once with only those that cover it whole (a text on a fill's edge
// has both backgrounds).
double WorstRatio(const CText& text, const CRgb& backdrop)
{
    double worst = 1e9;
    for (bool wholeOnly : {false, true})
    {
        CRgb background = backdrop;
        for (const CFill& f : text.under)
            if (!wholeOnly || f.rect.Contains(text.rect))
                background = Over(f.rgba, background);
        worst = std::min(worst, ContrastRatio(text.colour, background));
    }
    return worst;
}

const CRgb kSky = {0, 0, 0};
const CRgb kBrightSurface = {1, 1, 1};

class InterfaceContrast : public testing::Test
{
protected:
    static int window;
    static CG3DGlobals globals;
    static CG3DInterface gui;

    static void SetUpTestSuite()
    {
        window = testwindow::Open("contrast", kWidth, kHeight);
        globals.screenWidth = kWidth;
        globals.screenHeight = kHeight;
        gui.Init(RuntimePath("Resource/resource0.r3d").c_str(), &globals);
    }

    static void TearDownTestSuite() { testwindow::Close(window); }

    // Shows exactly the given panels (and what the program starts with) and lays out.
    static void ShowOnly(const std::vector<std::string>& shown)
    {
        for (const char* name : {"Infobox", "InfoboxS", "MerkurInfoBox", "VenusInfoBox", "EarthInfoBox", "MarsInfoBox",
                                 "JupiterInfoBox", "SaturnInfoBox", "UranusInfoBox", "NeptunInfoBox", "AppInfoBox"})
            gui.Command(EG3DcomHide, const_cast<char*>(name));
        for (const std::string& name : shown)
            gui.Command(EG3DcomShow, const_cast<char*>(name.c_str()));
        gui.Command(EG3DcomUpdate, nullptr);
    }

    // Fails with every text of the shown tree below the minimum ratio.
    static void ExpectLegible(const std::string& scene)
    {
        CG3DResourceList* list = CG3DInterface::ResourceList();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->root, nullptr);
        const CDrawnTree tree(list->root);
        EXPECT_FALSE(tree.texts.empty());
        for (const CText& text : tree.texts)
            for (const CRgb& backdrop : {kSky, kBrightSurface})
            {
                const double ratio = WorstRatio(text, backdrop);
                EXPECT_GE(ratio, kMinimumRatio) << scene << ", language " << globals.language << ": " << text.what
                                                << " over a " << (backdrop == kSky ? "black" : "white") << " scene";
            }
    }
};

int InterfaceContrast::window = 0;
CG3DGlobals InterfaceContrast::globals;
CG3DInterface InterfaceContrast::gui;

} // namespace

// The formula itself, on pairs with published figures.
TEST(ContrastRatio, MatchesPublishedFigures)
{
    const struct
    {
        CRgb a, b;
        double ratio;
    } cases[] = {
        {{1, 1, 1}, {0, 0, 0}, 21.0},
        {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, 1.0},
        {{118 / 255.0, 118 / 255.0, 118 / 255.0}, {1, 1, 1}, 4.54}, // #767676 on white: the lightest AA grey
        {{0, 0, 1}, {1, 1, 1}, 8.59},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01);
    }
    const float halfRed[4] = {1, 0, 0, 0.5f};
    const CRgb blended = Over(halfRed, {0, 0, 1});
    EXPECT_DOUBLE_EQ(blended[0], 0.5);
    EXPECT_DOUBLE_EQ(blended[2], 0.5);
}

TEST_F(InterfaceContrast, EveryViewIsLegibleInEveryLanguage)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> scenes = {
        {"Sun view", {"InfoboxS"}},
        {"about box", {"AppInfoBox"}},
    };
    for (const char* planet : {"Merkur", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"})
        scenes.push_back({std::string(planet) + " view", {"Infobox", std::string(planet) + "InfoBox"}});
    for (const auto& [scene, shown] : scenes)
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
        {
            globals.language = language;
            ShowOnly(shown);
            ExpectLegible(scene);
        }
    globals.language = 0;
}

TEST_F(InterfaceContrast, TooltipsAreLegible)
{
    CG3DResourceList* list = CG3DInterface::ResourceList();
    ASSERT_NE(list, nullptr);
    int tooltips = 0;
    for (CG3DResource* r : list->resources)
    {
        if (r->type != ERES_TOOLTIPP)
            continue;
        const auto& tip = static_cast<const CG3DResourceTooltipp&>(*r);
        ASSERT_NE(tip.text, nullptr);
        ++tooltips;
        const float* tint = TintOf(*tip.text);
        for (const CRgb& backdrop : {kSky, kBrightSurface})
        {
            const CRgb background = tip.boxColor[0] ? Over(tip.boxColor[0], backdrop) : backdrop;
            EXPECT_GE(ContrastRatio({tint[0], tint[1], tint[2]}, background), kMinimumRatio) << tip.text->name;
        }
    }
    EXPECT_GT(tooltips, 0);
}
