#include "app/Actions.h"

#include "app/ResourceNames.h"
#include "g3d/G3DGlobals.h"

// Only the GLUT key codes are used here, no GL or GLUT calls.
#include <GL/freeglut_std.h>

#include <cstring>

namespace {

const char kEscape[] = "\x1b";
constexpr EActionValue kFixed = EActionValue::Fixed;
constexpr EActionValue kState = EActionValue::ButtonState;

// The clock's keys are those of video players; a presenter remote sends Page Down and
// Page Up for next and previous, F5 for start, b or '.' for its blank-screen key, and
// Escape for stop. Ctrl with + (or =), - and 0 are the keys browsers use for page size.
const CActionRow kRows[] = {
    {EAction::ToggleInterface, "ToggleInterface", 0, " ", false, {0, 0}, nullptr, kFixed},
    {EAction::SetLanguage, "SetLanguage", LANGUAGE_GERMAN, "d", false, {0, 0}, guiname::kGerman, kFixed},
    {EAction::SetLanguage, "SetLanguage", LANGUAGE_ENGLISH, "e", false, {0, 0}, guiname::kEnglish, kFixed},
    {EAction::SetLanguage, "SetLanguage", LANGUAGE_SPANISH, "", false, {0, 0}, guiname::kSpanish, kFixed},
    {EAction::SetLanguage, "SetLanguage", LANGUAGE_FRENCH, "", false, {0, 0}, guiname::kFrench, kFixed},
    {EAction::Reload, "Reload", 0, "r", false, {0, 0}, nullptr, kFixed},
    {EAction::ShowBody, "ShowBody", 8, "s", false, {0, 0}, nullptr, kFixed},
    // The digit keys act as the body bar's buttons: 1 to 8 the planets outwards from
    // Merkur, 0 the Sun.
    {EAction::PressBody, "PressBody", 0, "1", false, {0, 0}, guiname::kBodyButtons[0], kFixed},
    {EAction::PressBody, "PressBody", 1, "2", false, {0, 0}, guiname::kBodyButtons[1], kFixed},
    {EAction::PressBody, "PressBody", 2, "3", false, {0, 0}, guiname::kBodyButtons[2], kFixed},
    {EAction::PressBody, "PressBody", 3, "4", false, {0, 0}, guiname::kBodyButtons[3], kFixed},
    {EAction::PressBody, "PressBody", 4, "5", false, {0, 0}, guiname::kBodyButtons[4], kFixed},
    {EAction::PressBody, "PressBody", 5, "6", false, {0, 0}, guiname::kBodyButtons[5], kFixed},
    {EAction::PressBody, "PressBody", 6, "7", false, {0, 0}, guiname::kBodyButtons[6], kFixed},
    {EAction::PressBody, "PressBody", 7, "8", false, {0, 0}, guiname::kBodyButtons[7], kFixed},
    {EAction::PressBody, "PressBody", 8, "0", false, {0, 0}, guiname::kBodyButtons[8], kFixed},
    {EAction::NextBody, "NextBody", 0, "", false, {GLUT_KEY_PAGE_DOWN, 0}, nullptr, kFixed},
    {EAction::PreviousBody, "PreviousBody", 0, "", false, {GLUT_KEY_PAGE_UP, 0}, nullptr, kFixed},
    {EAction::TiltUp, "TiltUp", 0, "", false, {GLUT_KEY_UP, 0}, nullptr, kFixed},
    {EAction::TiltDown, "TiltDown", 0, "", false, {GLUT_KEY_DOWN, 0}, nullptr, kFixed},
    {EAction::TurnLeft, "TurnLeft", 0, "", false, {GLUT_KEY_LEFT, 0}, nullptr, kFixed},
    {EAction::TurnRight, "TurnRight", 0, "", false, {GLUT_KEY_RIGHT, 0}, nullptr, kFixed},
    {EAction::ZoomIn, "ZoomIn", 0, "+", false, {0, 0}, nullptr, kFixed}, // the keypad's + gives the same character
    {EAction::ZoomOut, "ZoomOut", 0, "-", false, {0, 0}, nullptr, kFixed},
    {EAction::ToggleFullScreen, "ToggleFullScreen", 0, "f", false, {GLUT_KEY_F11, 0}, nullptr, kFixed},
    {EAction::FullScreenOn, "FullScreenOn", 0, "", false, {GLUT_KEY_F5, 0}, nullptr, kFixed},
    {EAction::LeaveOrQuit, "LeaveOrQuit", 0, kEscape, false, {0, 0}, nullptr, kFixed},
    {EAction::Quit, "Quit", 0, "q", false, {0, 0}, guiname::kQuit, kFixed},
    {EAction::LargerInterface, "LargerInterface", 0, "+=", true, {0, 0}, nullptr, kFixed},
    {EAction::SmallerInterface, "SmallerInterface", 0, "-", true, {0, 0}, nullptr, kFixed},
    {EAction::AutomaticScale, "AutomaticScale", 0, "0", true, {0, 0}, nullptr, kFixed},
    {EAction::ToggleTimeKind, "ToggleTimeKind", 0, "t", false, {0, 0}, nullptr, kFixed},
    {EAction::SetTimeKind, "SetTimeKind", 0, "", false, {0, 0}, guiname::kTimeKind, kState},
    {EAction::ClockSlower, "ClockSlower", 0, "j", false, {0, 0}, guiname::kTimeSlower, kFixed},
    {EAction::ClockHold, "ClockHold", 0, "k", false, {0, 0}, guiname::kTimeHold, kFixed},
    {EAction::ClockFaster, "ClockFaster", 0, "l", false, {0, 0}, guiname::kTimeFaster, kFixed},
    {EAction::ClockPresent, "ClockPresent", 0, "n", false, {0, 0}, guiname::kTimePresent, kFixed},
    {EAction::ViewFromEarth, "ViewFromEarth", 0, "v", false, {0, 0}, nullptr, kFixed},
    {EAction::ToggleBlank, "ToggleBlank", 0, "b.", false, {0, 0}, nullptr, kFixed},
    {EAction::TakePicture, "TakePicture", 0, "p", false, {0, 0}, nullptr, kFixed},
    {EAction::SetMotion, "SetMotion", 0, "", false, {0, 0}, guiname::kRotation, kState},
    {EAction::SetOrbits, "SetOrbits", 0, "", false, {0, 0}, guiname::kOrbits, kState},
    {EAction::SetAnaglyph, "SetAnaglyph", 0, "", false, {0, 0}, guiname::kAnaglyph, kState},
    {EAction::ToggleSizes, "ToggleSizes", 0, "g", false, {0, 0}, guiname::kSizes, kFixed},
    {EAction::OpenAbout, "OpenAbout", 0, "", false, {0, 0}, guiname::kAbout, kFixed},
    {EAction::CloseAbout, "CloseAbout", 0, "", false, {0, 0}, guiname::kAboutOk, kFixed},
};

CActionCall CallOf(const CActionRow& row, bool on = false)
{
    return CActionCall{row.action, row.valueFrom == kState ? (on ? 1 : 0) : row.value};
}

} // namespace

const CActionRow* ActionRows(std::size_t& count)
{
    count = sizeof(kRows) / sizeof(kRows[0]);
    return kRows;
}

CActionCall ActionOfChar(unsigned char key, bool ctrl)
{
    if (key == 0)
        return CActionCall();
    for (const CActionRow& row : kRows)
        if (row.ctrl == ctrl && std::strchr(row.keys, key) != nullptr)
            return CallOf(row);
    return CActionCall();
}

CActionCall ActionOfSpecialKey(int key)
{
    if (key == 0)
        return CActionCall();
    for (const CActionRow& row : kRows)
        if (row.special[0] == key || row.special[1] == key)
            return CallOf(row);
    return CActionCall();
}

CActionCall ActionOfButton(const char* name, bool on)
{
    for (const CActionRow& row : kRows)
        if (row.button != nullptr && std::strcmp(row.button, name) == 0)
            return CallOf(row, on);
    return CActionCall();
}

EAction ActionNamed(const std::string& name)
{
    for (const CActionRow& row : kRows)
        if (name == row.name)
            return row.action;
    return EAction::None;
}

const char* ActionName(EAction action)
{
    for (const CActionRow& row : kRows)
        if (row.action == action)
            return row.name;
    return "";
}
