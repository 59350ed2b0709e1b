#include "app/KeyAction.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// Expected action of a character, the button name for EKeyAction::Click.
struct CharCase
{
    EKeyAction action;
    const char* button;
};

const std::map<unsigned char, CharCase> kCharTable = {
    {' ', {EKeyAction::ToggleInterface, nullptr}},  {'d', {EKeyAction::German, nullptr}},
    {'e', {EKeyAction::English, nullptr}},          {'r', {EKeyAction::Reload, nullptr}},
    {'s', {EKeyAction::ShowSun, nullptr}},          {'0', {EKeyAction::Click, "SonneButton"}},
    {'1', {EKeyAction::Click, "MerkurButton"}},     {'2', {EKeyAction::Click, "VenusButton"}},
    {'3', {EKeyAction::Click, "EarthButton"}},      {'4', {EKeyAction::Click, "MarsButton"}},
    {'5', {EKeyAction::Click, "JupiterButton"}},    {'6', {EKeyAction::Click, "SaturnButton"}},
    {'7', {EKeyAction::Click, "UranusButton"}},     {'8', {EKeyAction::Click, "NeptunButton"}},
    {'+', {EKeyAction::ZoomIn, nullptr}},           {'-', {EKeyAction::ZoomOut, nullptr}},
    {'f', {EKeyAction::ToggleFullScreen, nullptr}}, {'q', {EKeyAction::Click, "QuitButton"}},
    {27, {EKeyAction::LeaveOrQuit, nullptr}},       {'b', {EKeyAction::ToggleBlank, nullptr}},
    {'.', {EKeyAction::ToggleBlank, nullptr}},      {'t', {EKeyAction::ToggleTime, nullptr}},
    {'j', {EKeyAction::ClockSlower, nullptr}},      {'k', {EKeyAction::ClockHold, nullptr}},
    {'l', {EKeyAction::ClockFaster, nullptr}},      {'n', {EKeyAction::ClockPresent, nullptr}},
    {'v', {EKeyAction::ViewFromEarth, nullptr}},    {'p', {EKeyAction::SavePicture, nullptr}},
};

// Names the key in a failure message, with the character added for 33 to 126 only: 27 gives "key
// 27", 100 gives "key 100 'd'". A special key shows a letter too when its code falls in that
// range.
std::string Describe(int key)
{
    return "key " + std::to_string(key) + (key > 32 && key < 127 ? std::string(" '") + char(key) + "'" : "");
}

} // namespace

TEST(KeyTable, EveryCharacterHasItsActionAndAllOthersNone)
{
    // Upper-case letters (D, E, R, S, Q, F), 9, = and the control characters all
    // fall into the second branch.
    for (int key = 0; key < 256; ++key)
    {
        // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop
        // would never end.
        const CKeyAction got = CharKeyAction(static_cast<unsigned char>(key));
        const auto row = kCharTable.find(static_cast<unsigned char>(key));
        if (row == kCharTable.end())
        {
            EXPECT_EQ(got.action, EKeyAction::None) << Describe(key);
            continue;
        }
        EXPECT_EQ(got.action, row->second.action) << Describe(key);
        // Without a button the pointer itself must be null; otherwise the text is compared, since
        // equal literals may have different addresses.
        if (row->second.button == nullptr)
            EXPECT_EQ(got.button, nullptr) << Describe(key);
        else
            EXPECT_STREQ(got.button, row->second.button) << Describe(key);
    }
}

TEST(KeyTable, ArrowsTurnFiveDegreesTheWayADragInTheirDirectionDoes)
{
    struct Case
    {
        int key;
        float tilt; // a drag upwards tilts positively
        float turn; // a drag to the right turns positively
    };
    for (const Case c : {Case{GLUT_KEY_UP, 5.0f, 0.0f}, Case{GLUT_KEY_DOWN, -5.0f, 0.0f},
                         Case{GLUT_KEY_RIGHT, 0.0f, 5.0f}, Case{GLUT_KEY_LEFT, 0.0f, -5.0f}})
    {
        const CKeyAction got = SpecialKeyAction(c.key);
        EXPECT_EQ(got.action, EKeyAction::Turn) << Describe(c.key);
        // Exact comparison works here because 5 and 0 have exact float values.
        EXPECT_EQ(got.tilt, c.tilt) << Describe(c.key);
        EXPECT_EQ(got.turn, c.turn) << Describe(c.key);
    }
}

// A presenter remote's keys: next and previous (Page Down, Page Up) step through the bodies,
// start (F5) fills the screen; F11 toggles it as f does.
TEST(KeyTable, F11TogglesFullScreenF5FillsItPageKeysStepTheBodiesAndNoOtherSpecialKeyActs)
{
    EXPECT_EQ(SpecialKeyAction(GLUT_KEY_F11).action, EKeyAction::ToggleFullScreen);
    EXPECT_EQ(SpecialKeyAction(GLUT_KEY_F5).action, EKeyAction::FullScreenOn);
    EXPECT_EQ(SpecialKeyAction(GLUT_KEY_PAGE_DOWN).action, EKeyAction::NextBody);
    EXPECT_EQ(SpecialKeyAction(GLUT_KEY_PAGE_UP).action, EKeyAction::PreviousBody);
    for (int key : {GLUT_KEY_F1, GLUT_KEY_F4, GLUT_KEY_F6, GLUT_KEY_F10, GLUT_KEY_F12, GLUT_KEY_HOME, GLUT_KEY_END,
                    GLUT_KEY_INSERT, GLUT_KEY_NUM_LOCK, GLUT_KEY_BEGIN, GLUT_KEY_DELETE, GLUT_KEY_SHIFT_L,
                    GLUT_KEY_CTRL_R, GLUT_KEY_ALT_L, 0, -1, 27})
        EXPECT_EQ(SpecialKeyAction(key).action, EKeyAction::None) << Describe(key);
}

// With Ctrl only the page-size keys of browsers act; without it +, - and 0 keep zooming and
// showing the Sun (the character table above).
TEST(KeyTable, CtrlWithPlusMinusAndZeroSetTheInterfaceScaleAndNothingElse)
{
    const std::map<unsigned char, EKeyAction> withCtrl = {
        {'+', EKeyAction::LargerInterface},
        {'=', EKeyAction::LargerInterface},
        {'-', EKeyAction::SmallerInterface},
        {'0', EKeyAction::AutomaticScale},
    };
    for (int key = 0; key < 256; ++key)
    {
        const auto row = withCtrl.find(static_cast<unsigned char>(key));
        const EKeyAction expected = row == withCtrl.end() ? EKeyAction::None : row->second;
        EXPECT_EQ(CharKeyAction(static_cast<unsigned char>(key), true).action, expected) << "Ctrl " << Describe(key);
    }
}
