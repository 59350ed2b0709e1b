#include "app/Actions.h"

#include "app/BodyInfo.h"
#include "app/ResourceNames.h"
#include "g3d/G3DGlobals.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// The action and value of every character that has one, without Ctrl.
const std::map<unsigned char, CActionCall> kCharTable = {
    {' ', {EAction::ToggleInterface, 0}},
    {'d', {EAction::SetLanguage, LANGUAGE_GERMAN}},
    {'e', {EAction::SetLanguage, LANGUAGE_ENGLISH}},
    {'r', {EAction::Reload, 0}},
    {'s', {EAction::ShowBody, kSunIndex}},
    {'1', {EAction::PressBody, 0}},
    {'2', {EAction::PressBody, 1}},
    {'3', {EAction::PressBody, 2}},
    {'4', {EAction::PressBody, 3}},
    {'5', {EAction::PressBody, 4}},
    {'6', {EAction::PressBody, 5}},
    {'7', {EAction::PressBody, 6}},
    {'8', {EAction::PressBody, 7}},
    {'0', {EAction::PressBody, kSunIndex}},
    {'+', {EAction::ZoomIn, 0}},
    {'-', {EAction::ZoomOut, 0}},
    {'f', {EAction::ToggleFullScreen, 0}},
    {'q', {EAction::Quit, 0}},
    {27, {EAction::LeaveOrQuit, 0}},
    {'b', {EAction::ToggleBlank, 0}},
    {'.', {EAction::ToggleBlank, 0}},
    {'t', {EAction::ToggleTimeKind, 0}},
    {'j', {EAction::ClockSlower, 0}},
    {'k', {EAction::ClockHold, 0}},
    {'l', {EAction::ClockFaster, 0}},
    {'n', {EAction::ClockPresent, 0}},
    {'v', {EAction::ViewFromEarth, 0}},
    {'p', {EAction::TakePicture, 0}},
    {'g', {EAction::ToggleSizes, 0}},
};

std::string Describe(int key)
{
    return "key " + std::to_string(key) + (key > 32 && key < 127 ? std::string(" '") + char(key) + "'" : "");
}

std::pair<const CActionRow*, std::size_t> Rows()
{
    std::size_t count = 0;
    const CActionRow* rows = ActionRows(count);
    return {rows, count};
}

} // namespace

TEST(ActionKeys, EveryCharacterHasItsActionAndAllOthersNone)
{
    // Upper-case letters (D, E, R, S, Q, F), 9, = and the control characters all
    // fall into the second branch.
    for (int key = 0; key < 256; ++key)
    {
        const CActionCall got = ActionOfChar(static_cast<unsigned char>(key));
        const auto row = kCharTable.find(static_cast<unsigned char>(key));
        if (row == kCharTable.end())
        {
            EXPECT_EQ(got.action, EAction::None) << Describe(key);
            continue;
        }
        EXPECT_EQ(got.action, row->second.action) << Describe(key) << " gives " << ActionName(got.action);
        EXPECT_EQ(got.value, row->second.value) << Describe(key);
    }
}

// A drag upwards tilts up and one to the right turns right (CViewer::InvokeView turns the
// view by kKeyTurnDegrees for these actions).
TEST(ActionKeys, ArrowsTurnFiveDegreesTheWayADragInTheirDirectionDoes)
{
    EXPECT_EQ(kKeyTurnDegrees, 5.0f);
    const std::pair<int, EAction> cases[] = {
        {GLUT_KEY_UP, EAction::TiltUp},
        {GLUT_KEY_DOWN, EAction::TiltDown},
        {GLUT_KEY_LEFT, EAction::TurnLeft},
        {GLUT_KEY_RIGHT, EAction::TurnRight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionOfSpecialKey(c.first).action, c.second) << Describe(c.first);
}

// A presenter remote's keys: next and previous (Page Down, Page Up) step through the bodies,
// start (F5) fills the screen; F11 toggles it as f does.
TEST(ActionKeys, F11TogglesFullScreenF5FillsItPageKeysStepTheBodiesAndNoOtherSpecialKeyActs)
{
    EXPECT_EQ(ActionOfSpecialKey(GLUT_KEY_F11).action, EAction::ToggleFullScreen);
    EXPECT_EQ(ActionOfSpecialKey(GLUT_KEY_F5).action, EAction::FullScreenOn);
    EXPECT_EQ(ActionOfSpecialKey(GLUT_KEY_PAGE_DOWN).action, EAction::NextBody);
    EXPECT_EQ(ActionOfSpecialKey(GLUT_KEY_PAGE_UP).action, EAction::PreviousBody);
    for (int key : {GLUT_KEY_F1, GLUT_KEY_F4, GLUT_KEY_F6, GLUT_KEY_F10, GLUT_KEY_F12, GLUT_KEY_HOME, GLUT_KEY_END,
                    GLUT_KEY_INSERT, GLUT_KEY_NUM_LOCK, GLUT_KEY_BEGIN, GLUT_KEY_DELETE, GLUT_KEY_SHIFT_L,
                    GLUT_KEY_CTRL_R, GLUT_KEY_ALT_L, 0, -1, 27})
        EXPECT_EQ(ActionOfSpecialKey(key).action, EAction::None) << Describe(key);
}

// With Ctrl only the page-size keys of browsers act; without it +, - and 0 keep zooming and
// showing the Sun (the character table above).
TEST(ActionKeys, CtrlWithPlusMinusAndZeroSetTheInterfaceScaleAndNothingElse)
{
    const std::map<unsigned char, EAction> withCtrl = {
        {'+', EAction::LargerInterface},
        {'=', EAction::LargerInterface},
        {'-', EAction::SmallerInterface},
        {'0', EAction::AutomaticScale},
    };
    for (int key = 0; key < 256; ++key)
    {
        const auto row = withCtrl.find(static_cast<unsigned char>(key));
        const EAction expected = row == withCtrl.end() ? EAction::None : row->second;
        EXPECT_EQ(ActionOfChar(static_cast<unsigned char>(key), true).action, expected) << "Ctrl " << Describe(key);
    }
}

// Every button of the table is one the interface's name table knows as clickable; a toggle
// button passes its selected state after the click, any other button its row's value.
TEST(ActionButtons, AreClickableNamesAndATogglePassesItsState)
{
    std::size_t nameCount = 0;
    const CGuiName* names = GuiNames(nameCount);
    std::map<std::string, EGuiNameUse> useOf;
    for (std::size_t i = 0; i < nameCount; ++i)
        useOf[names[i].name] = names[i].use;

    const auto rows = Rows();
    for (std::size_t i = 0; i < rows.second; ++i)
    {
        const CActionRow& row = rows.first[i];
        if (row.button == nullptr)
            continue;
        SCOPED_TRACE(std::string(row.name) + " on " + row.button);
        const auto use = useOf.find(row.button);
        ASSERT_NE(use, useOf.end()) << "not in GuiNames";
        ASSERT_TRUE(use->second == GUINAME_BUTTON || use->second == GUINAME_TOGGLE) << "use " << use->second;
        const bool toggle = use->second == GUINAME_TOGGLE;
        EXPECT_EQ(row.valueFrom == EActionValue::ButtonState, toggle);
        for (const bool on : {false, true})
        {
            const CActionCall got = ActionOfButton(row.button, on);
            EXPECT_EQ(got.action, row.action) << "on " << on;
            EXPECT_EQ(got.value, toggle ? int(on) : row.value) << "on " << on;
        }
    }
    EXPECT_EQ(ActionOfButton("NoSuchButton", true).action, EAction::None);
    EXPECT_EQ(ActionOfButton(guiname::kAboutBox, true).action, EAction::None);
}

// Lessons and the about box's strings name actions; every name leads back to its action,
// also for the actions that have several rows.
TEST(ActionNames, NameAnActionBothWays)
{
    const auto rows = Rows();
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.second; ++i)
    {
        const CActionRow& row = rows.first[i];
        ASSERT_NE(row.action, EAction::None) << "row " << i;
        EXPECT_STREQ(ActionName(row.action), row.name) << "row " << i;
        EXPECT_EQ(ActionNamed(ActionName(row.action)), row.action) << row.name;
        names.insert(row.name);
    }
    // Each action of the enumeration is in the table, under a name of its own.
    for (int a = int(EAction::None) + 1; a <= int(EAction::CloseAbout); ++a)
    {
        const EAction action = static_cast<EAction>(a);
        EXPECT_STRNE(ActionName(action), "") << "action " << a << " has no row";
        EXPECT_EQ(ActionNamed(ActionName(action)), action) << ActionName(action);
    }
    EXPECT_EQ(names.size(), std::size_t(int(EAction::CloseAbout))) << "two actions share a name";
    EXPECT_STREQ(ActionName(EAction::None), "");
    EXPECT_EQ(ActionNamed(""), EAction::None);
    EXPECT_EQ(ActionNamed("nextbody"), EAction::None) << "names are case-sensitive";
}

// A key or a button bound twice would act only as its first row says.
TEST(ActionRows, BindNoKeyAndNoButtonTwice)
{
    std::map<std::pair<int, bool>, std::string> chars; // (character, ctrl)
    std::map<int, std::string> specials;
    std::map<std::string, std::string> buttons;
    const auto rows = Rows();
    for (std::size_t i = 0; i < rows.second; ++i)
    {
        const CActionRow& row = rows.first[i];
        for (const char* k = row.keys; *k != '\0'; ++k)
        {
            const auto added = chars.emplace(std::make_pair((unsigned char)*k, row.ctrl), row.name);
            EXPECT_TRUE(added.second) << (row.ctrl ? "Ctrl " : "") << Describe((unsigned char)*k) << " of " << row.name
                                      << " is " << added.first->second << "'s already";
        }
        for (const int key : row.special)
        {
            if (key == 0)
                continue;
            const auto added = specials.emplace(key, row.name);
            EXPECT_TRUE(added.second) << "special " << Describe(key) << " of " << row.name << " is "
                                      << added.first->second << "'s already";
        }
        if (row.button != nullptr)
        {
            const auto added = buttons.emplace(row.button, row.name);
            EXPECT_TRUE(added.second) << row.button << " of " << row.name << " is " << added.first->second
                                      << "'s already";
        }
    }
}
