#include "app/KeyAction.h"

#include "app/ResourceNames.h"

// Only the GLUT key codes are used here, no GL or GLUT calls.
#include <GL/freeglut_std.h>

namespace {

const unsigned char kEscape = 27;

// The digit keys act as the body bar's buttons: 1 to 8 the planets outwards from
// Merkur (body index 0 to 7), 0 the Sun (body index 8).
const char* DigitButton(char digit)
{
    return BodyButtonName(digit == '0' ? 8 : digit - '1');
}

CKeyAction Simple(EKeyAction action)
{
    CKeyAction result;
    result.action = action;
    return result;
}

CKeyAction Click(const char* button)
{
    CKeyAction result;
    result.action = EKeyAction::Click;
    result.button = button;
    return result;
}

CKeyAction Turn(float tilt, float turn)
{
    CKeyAction result;
    result.action = EKeyAction::Turn;
    result.tilt = tilt;
    result.turn = turn;
    return result;
}

// Ctrl with the keys browsers use for page size.
CKeyAction CtrlKeyAction(unsigned char key)
{
    switch (key)
    {
    case '+':
    case '=': return Simple(EKeyAction::LargerInterface);
    case '-': return Simple(EKeyAction::SmallerInterface);
    case '0': return Simple(EKeyAction::AutomaticScale);
    default: return CKeyAction();
    }
}

} // namespace

CKeyAction CharKeyAction(unsigned char key, bool ctrl)
{
    if (ctrl)
        return CtrlKeyAction(key);
    if (key >= '0' && key <= '8')
        return Click(DigitButton(static_cast<char>(key)));
    switch (key)
    {
    case ' ': return Simple(EKeyAction::ToggleInterface);
    case 'd': return Simple(EKeyAction::German);
    case 'e': return Simple(EKeyAction::English);
    case 'r': return Simple(EKeyAction::Reload);
    case 's': return Simple(EKeyAction::ShowSun);
    case '+': return Simple(EKeyAction::ZoomIn); // the keypad's + gives the same character
    case '-': return Simple(EKeyAction::ZoomOut);
    case 'f': return Simple(EKeyAction::ToggleFullScreen);
    // The clock's keys are those of video players.
    case 't': return Simple(EKeyAction::ToggleTime);
    case 'j': return Simple(EKeyAction::ClockSlower);
    case 'k': return Simple(EKeyAction::ClockHold);
    case 'l': return Simple(EKeyAction::ClockFaster);
    case 'n': return Simple(EKeyAction::ClockPresent);
    case 'v': return Simple(EKeyAction::ViewFromEarth);
    // A presenter remote's blank-screen key sends b or '.'.
    case 'b':
    case '.': return Simple(EKeyAction::ToggleBlank);
    case 'p': return Simple(EKeyAction::SavePicture);
    case 'q': return Click(guiname::kQuit);
    case kEscape: return Simple(EKeyAction::LeaveOrQuit);
    default: return CKeyAction();
    }
}

CKeyAction SpecialKeyAction(int key)
{
    switch (key)
    {
    case GLUT_KEY_UP: return Turn(kKeyTurnDegrees, 0.0f);
    case GLUT_KEY_DOWN: return Turn(-kKeyTurnDegrees, 0.0f);
    case GLUT_KEY_RIGHT: return Turn(0.0f, kKeyTurnDegrees);
    case GLUT_KEY_LEFT: return Turn(0.0f, -kKeyTurnDegrees);
    case GLUT_KEY_F11: return Simple(EKeyAction::ToggleFullScreen);
    // A presenter remote: next and previous send Page Down and Page Up, start F5.
    case GLUT_KEY_PAGE_DOWN: return Simple(EKeyAction::NextBody);
    case GLUT_KEY_PAGE_UP: return Simple(EKeyAction::PreviousBody);
    case GLUT_KEY_F5: return Simple(EKeyAction::FullScreenOn);
    default: return CKeyAction();
    }
}
