// The view rules without an interface: which panels and marks each view shows, and how
// the user's actions move from one view to the next.
#include "app/BodyInfo.h"
#include "app/ResourceNames.h"
#include "app/ViewState.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Keeps the names ForEachShownByName reports as on and drops those reported off, so a comparison
// with the returned set catches a surplus panel as well as a missing one.
std::set<std::string> ShownNames(const CViewState& view)
{
    std::set<std::string> shown;
    ForEachShownByName(view, [&shown](const char* name, bool on) {
        if (on)
            shown.insert(name);
    });
    return shown;
}

} // namespace

TEST(ViewStateTest, EachViewShowsItsPanelsAndTheMarkOfItsBody)
{
    struct CCase
    {
        CViewState view;
        std::set<std::string> shown;
    };
    const CCase cases[] = {
        {{2, true, false}, {"Infobox", "EarthInfoBox", "EarthMarke"}},
        {{7, true, false}, {"Infobox", "NeptunInfoBox", "NeptunMarke"}},
        {{kSunIndex, true, false}, {"GroessenKnoten", "InfoboxS", "SonneMarke"}},
        {{3, false, false}, {"MarsMarke"}},
        {{3, true, true}, {"AppInfoBox", "MarsMarke"}},
        {{kSunIndex, false, true}, {"AppInfoBox", "SonneMarke"}},
        {{kSunIndex, false, false}, {"GroessenKnoten", "SonneMarke"}}, // the size button stays without the panel
    };
    for (const CCase& c : cases)
        EXPECT_EQ(ShownNames(c.view), c.shown) << c.view.body << " " << c.view.panelWanted << " " << c.view.aboutOpen;
}

TEST(ViewStateTest, ActionsMoveBetweenViews)
{
    const CViewState earth{2, true, false};
    const CViewState hidden{2, false, false};
    const CViewState about{2, false, true};
    struct CCase
    {
        const char* action;
        CViewState got, want;
    };
    // The actions run while this table is built, each from one of the constant views above. Button
    // 2 on body 2 flips panelWanted, while button 5 moves to body 5 and turns the panel on. From
    // the about view, buttons 4 and 2 both close the box and show the panel.
    const CCase cases[] = {
        {"another body's button", PressBodyButton(hidden, 5), {5, true, false}},
        {"the shown body's button hides", PressBodyButton(earth, 2), {2, false, false}},
        {"the shown body's button shows", PressBodyButton(hidden, 2), {2, true, false}},
        {"about over a hidden panel", OpenAbout(hidden), {2, false, true}},
        {"OK keeps the panel as wanted", CloseAbout(about), {2, false, false}},
        {"a body over the about box", ShowBody(about, 3), {3, true, false}},
        {"a body's button over the about box", PressBodyButton(about, 4), {4, true, false}},
        {"the shown body's button over the about box", PressBodyButton(about, 2), {2, true, false}},
    };
    for (const CCase& c : cases)
    {
        EXPECT_EQ(c.got.body, c.want.body) << c.action;
        EXPECT_EQ(c.got.panelWanted, c.want.panelWanted) << c.action;
        EXPECT_EQ(c.got.aboutOpen, c.want.aboutOpen) << c.action;
    }
}

TEST(ViewStateTest, StartSwitchesOnMotionAndOrbitLines)
{
    std::size_t count = 0;
    const char* const* on = StartButtonsOn(count);
    // Ends the test on any other count, so that on[1] below is not read from a shorter list.
    ASSERT_EQ(count, 2u);
    EXPECT_STREQ(on[0], guiname::kRotation);
    EXPECT_STREQ(on[1], guiname::kOrbits);
}
