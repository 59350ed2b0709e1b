// The views of the running viewer against the resource checker's: the real start-up
// (interface files, rings, first body) in a 1024 x 768 window in the baked runtime tree,
// then the user's clicks. After each, every resource the viewer's interface tree draws,
// in drawing order and at its place, must be what the checker's dump of the same view
// lists; and the about box never shares the screen with a fact panel. A click on a
// language button changes every text at once, the tooltip under the pointer too.
#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "app/Viewer.h"
#include "app/ViewState.h"
#include "common/StartedApplication.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DDrawWalk.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTooltipp.h"
#include "tools/ResourceChecker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

const int kWidth = 1024;
const int kHeight = 768;
const char* const kResourceFile = "Resource/resource0.r3d";

CStartedApplication* const gStarted = static_cast<CStartedApplication*>(
    testing::AddGlobalTestEnvironment(new CStartedApplication("view match", kWidth, kHeight)));

class ViewMatch : public testing::Test
{
protected:
    static CGL_Window& window;
    static CG3DGlobals& globals;
    static CG3DInterface& gui;

    // What the viewer's tree draws now (tooltips aside, as in the dump): one line of
    // depth, name and place per link.
    static std::string ViewerLines()
    {
        CG3DResourceRoot& root = *CG3DInterface::ResourceList()->root;
        std::ostringstream out;
        WalkDrawOrder(root, root.pos, [&out](const CG3DDrawStep& step) {
            if (step.link.child->type == ERES_TOOLTIPP)
                return;
            const CG3DPos& p = step.link.pos;
            out << step.depth << "\t" << step.link.name << "\t" << p.x << "\t" << p.y << "\t" << p.width << "\t"
                << p.height << "\n";
        });
        return out.str();
    }

    // The checker's dump of view, without its type column.
    static std::string CheckerLines(const CViewState& view)
    {
        std::istringstream dump(DumpView(kResourceFile, kWidth, kHeight, view, globals.language));
        std::ostringstream out;
        std::string depth, name, type, rest;
        while (std::getline(dump, depth, '\t') && std::getline(dump, name, '\t') && std::getline(dump, type, '\t') &&
               std::getline(dump, rest))
            out << depth << "\t" << name << "\t" << rest << "\n";
        return out.str();
    }

    static bool Shown(const char* name)
    {
        const CG3DResChild* link = gui.SearchChild(name);
        return link != nullptr && (link->status & CG3DResChild::ACTIVE) != 0;
    }

    // The about box stands alone: no fact panel of any body beside it.
    static void ExpectAboutBoxAlone(const std::string& step)
    {
        if (!Shown(guiname::kAboutBox))
            return;
        EXPECT_FALSE(Shown(guiname::kPlanetPanel)) << step;
        EXPECT_FALSE(Shown(guiname::kSunPanel)) << step;
        for (int body = 0; body < kSunIndex; ++body)
            EXPECT_FALSE(Shown(PlanetPanelName(body))) << step;
    }

    static void ExpectSameView(const CViewState& view, const std::string& step)
    {
        const std::string viewer = ViewerLines();
        EXPECT_NE(viewer, "") << step;
        EXPECT_EQ(viewer, CheckerLines(view)) << step;
        ExpectAboutBoxAlone(step);
    }

    static void Click(const char* button) { gViewer.OnButton(button, false); }
};

CGL_Window& ViewMatch::window = gStarted->window;
CG3DGlobals& ViewMatch::globals = gStarted->globals;
CG3DInterface& ViewMatch::gui = gStarted->gui;

} // namespace

// One run through the views, in the order a user might click them: the start, each
// body by its button, the about box and OK, the shown body's button hiding and showing
// its panel.
TEST_F(ViewMatch, EveryViewShowsWhatTheCheckerDumps)
{
    ExpectSameView(CViewState{gViewer.Body(), true, false}, "start");
    for (int body = 0; body < kBodyCount; ++body)
    {
        if (gViewer.Body() == body)
            Click(BodyButtonName((body + 1) % kBodyCount));
        Click(BodyButtonName(body));
        ASSERT_EQ(gViewer.Body(), body);
        ExpectSameView(CViewState{body, true, false}, std::string("body ") + BodyDisplayName(body, 1));
    }
    const int body = gViewer.Body();
    Click(guiname::kAbout);
    ExpectSameView(CViewState{body, true, true}, "about box");
    Click(guiname::kAboutOk);
    ExpectSameView(CViewState{body, true, false}, "about box closed");
    Click(BodyButtonName(body));
    ExpectSameView(CViewState{body, false, false}, "panel hidden");
    Click(guiname::kAbout);
    ExpectSameView(CViewState{body, false, true}, "about box over a hidden panel");
    Click(guiname::kAboutOk);
    ExpectSameView(CViewState{body, false, false}, "panel still hidden after OK");
    Click(BodyButtonName(body));
    ExpectSameView(CViewState{body, true, false}, "panel shown again");
}

// A body chosen while the about box is open closes the box first and comes with its
// panel: by key, by its button, and by the button of the body already shown.
TEST_F(ViewMatch, BodyChosenOverTheAboutBoxClosesIt)
{
    struct CCase
    {
        const char* how;
        int body;
        void (*choose)(int body);
    };
    const CCase cases[] = {
        {"key 3 (Erde)", 2, [](int) { gViewer.OnKey('3'); }},
        {"key 4 (Mars)", 3, [](int) { gViewer.OnKey('4'); }},
        {"key s", kSunIndex, [](int) { gViewer.OnKey('s'); }},
        {"Jupiter's button", 4, [](int body) { Click(BodyButtonName(body)); }},
        {"the shown body's button", -1, [](int) { Click(BodyButtonName(gViewer.Body())); }},
    };
    for (const CCase& c : cases)
    {
        Click(BodyButtonName(c.body == 2 ? 0 : 2)); // some other view first
        Click(guiname::kAbout);
        ASSERT_TRUE(Shown(guiname::kAboutBox)) << c.how;
        const int body = c.body >= 0 ? c.body : gViewer.Body();
        c.choose(body);
        EXPECT_FALSE(Shown(guiname::kAboutBox)) << c.how;
        EXPECT_EQ(gViewer.Body(), body) << c.how;
        EXPECT_TRUE(Shown(body == kSunIndex ? guiname::kSunPanel : PlanetPanelName(body))) << c.how;
        EXPECT_TRUE(Shown(BodyMarkName(body))) << c.how;
        ExpectSameView(CViewState{body, true, false}, c.how);
    }
}

namespace {

// The text a STRING shows now.
std::string Displayed(const char* name)
{
    const CG3DResChild* link = CG3DInterface::ResourceList()->SearchChild(name);
    if (link == nullptr || link->child == nullptr || link->child->type != ERES_STRING)
        return "(no string " + std::string(name) + ")";
    return static_cast<const CG3DResourceString*>(link->child)->DisplayedText();
}

// The tooltip link of a button, null when it has none.
} // namespace

// Each language button, clicked as a user clicks it (the pointer rests on it until its
// tooltip shows, then a press): the body's title, the panel's rows, the buttons'
// marks and the tooltip still under the pointer are in that language at once, and the
// layout is the checker's for that language. Strings in ISO-8859-1.
TEST_F(ViewMatch, EachLanguageButtonSwitchesEveryTextAtOnce)
{
    const struct
    {
        const char* button;
        int language;
        const char* planet;
        const char* row;
        const char* value;
        const char* mark;
        const char* tooltip;
    } cases[] = {
        {guiname::kFrench, LANGUAGE_FRENCH, "Terre", "Diam\xE8tre", "12 756 km", "\xAB FR \xBB",
         "Textes en fran\xE7"
         "ais"},
        {guiname::kSpanish, LANGUAGE_SPANISH, "Tierra", "Di\xE1metro", "12 756 km", "\xAB ES \xBB",
         "Textos en espa\xF1ol"},
        {guiname::kEnglish, LANGUAGE_ENGLISH, "Earth", "Diameter", "12,756 km", "\xAB EN \xBB", "English texts"},
        {guiname::kGerman, LANGUAGE_GERMAN, "Erde", "Durchmesser", "12.756 km", "\xAB DE \xBB", "Deutsche Texte"},
    };
    if (gViewer.Body() != 2)
        Click(BodyButtonName(2));
    ASSERT_TRUE(Shown(PlanetPanelName(2)));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        const CG3DResChild* button = gui.SearchChild(c.button);
        const CG3DResChild* tooltip = TooltipOf(c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(tooltip, nullptr);
        const int x = static_cast<int>(button->pos.x + button->pos.width / 2);
        const int y = static_cast<int>(button->pos.y + button->pos.height / 2);
        for (int step = 0; step < 1000 && (tooltip->status & CG3DResChild::ACTIVE) == 0; ++step)
            gui.Mouse(x, y);
        ASSERT_TRUE(tooltip->status & CG3DResChild::ACTIVE) << "the tooltip never showed";
        gViewer.OnGuiClick();
        EXPECT_EQ(globals.language, c.language);
        EXPECT_EQ(Displayed(guiname::kPlanetName), c.planet);
        EXPECT_EQ(Displayed("TafelZeile0"), c.row);
        EXPECT_EQ(Displayed("EarthWert0"), c.value);
        EXPECT_EQ(Displayed((std::string("Text") + c.button).c_str()), c.mark);
        for (const char* other : {guiname::kGerman, guiname::kEnglish, guiname::kFrench, guiname::kSpanish})
        {
            if (std::string(other) != c.button)
            {
                EXPECT_EQ(Displayed((std::string("Text") + other).c_str()).find('\xAB'), std::string::npos) << other;
            }
        }

        // The pointer stays: the tooltip shows the new language's text in a box that
        // fits it when it is next drawn.
        gui.Mouse(x, y);
        gui.Mouse(x, y);
        ASSERT_TRUE(tooltip->status & CG3DResChild::ACTIVE) << "the tooltip went away";
        const auto* tip = static_cast<const CG3DResourceTooltipp*>(tooltip->child);
        ASSERT_NE(tip->text, nullptr);
        EXPECT_EQ(tip->text->DisplayedText(), c.tooltip);
        gui.Draw();
        EXPECT_EQ(tip->frect.Width(), tip->text->font->TextWidth(c.tooltip) + 16);
        ExpectSameView(CViewState{2, true, false}, std::string("after ") + c.button);
    }
    gui.Mouse(-1, -1); // the pointer leaves the interface
    EXPECT_EQ(globals.language, LANGUAGE_GERMAN);
}

// The keys d and e switch the language as the DE and EN buttons do: the body's title too.
TEST_F(ViewMatch, LanguageKeysSwitchTheBodysTitleToo)
{
    gViewer.OnKey('1'); // Merkur, named differently in German and English
    ASSERT_EQ(gViewer.Body(), 0);
    const struct
    {
        char key;
        int language;
        const char* planet;
    } cases[] = {{'e', LANGUAGE_ENGLISH, "Mercury"}, {'d', LANGUAGE_GERMAN, "Merkur"}};
    for (const auto& c : cases)
    {
        gViewer.OnKey(c.key);
        EXPECT_EQ(globals.language, c.language) << c.key;
        EXPECT_EQ(Displayed(guiname::kPlanetName), c.planet) << c.key;
    }
}
