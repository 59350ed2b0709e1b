#pragma once

#include <cstddef>
#include <string>

// Every user action of the viewer by name, in one table with its keys and its button.
// Keys, buttons, the presenter remote and lesson steps all invoke actions from this
// table, so they cannot drift apart; the about box's key lines and README's key table
// are checked against it. Pure: no GL, no window (the GLUT key codes are numbers).
enum class EAction
{
    None,
    ToggleInterface,  // the interface and the moon labels hidden or shown
    SetLanguage,      // value: the language (EG3DLanguage)
    Reload,           // the resource files read again
    ShowBody,         // value: the body index (0 Merkur .. 8 Sonne), built anew
    PressBody,        // value: the body index, as a click on its body bar button
    NextBody,         // the next body of the body bar (Sonne, Merkur .. Neptun, round)
    PreviousBody,     // the body before it
    TiltUp,           // the view tilted by one arrow-key step, as a drag upwards
    TiltDown,         //
    TurnLeft,         // the view turned by one step, as a drag to the left
    TurnRight,        //
    ZoomIn,           // one wheel step up
    ZoomOut,          // one wheel step down
    ToggleFullScreen, // full screen on, or back to the earlier window
    FullScreenOn,     // full screen, if not already
    LeaveOrQuit,      // out of full screen; in a window, quit as Quit
    Quit,             // the settings written, the program ended
    LargerInterface,  // the interface scale one step up, as far as the window allows
    SmallerInterface, // one step down, to 1 at least
    AutomaticScale,   // the interface scale follows the window again
    ToggleTimeKind,   // model time or date time
    SetTimeKind,      // value: 1 date time, 0 model time
    ClockSlower,      // date time: the clock one rung down (towards faster backwards)
    ClockHold,        // date time: the clock held, or released at the rate it had
    ClockFaster,      // date time: the clock one rung up (towards faster forwards)
    ClockPresent,     // date time: the present moment at real time
    ViewFromEarth,    // date time: a planet seen from the Earth, ecliptic north up
    ToggleBlank,      // the window black (scene and interface), or back as it was
    TakePicture,      // the frame as shown written as a PNG to the pictures folder
    SetMotion,        // value: 1 on; model time: the bodies move, date time: the clock runs
    SetOrbits,        // value: 1 orbit lines shown
    SetAnaglyph,      // value: 1 red/cyan stereo
    ToggleSizes,      // the Sun view's bodies enlarged, or to scale with the distances
    OpenAbout,        // the about box
    CloseAbout,       //
};

// An action with its value (0 where it takes none).
struct CActionCall
{
    EAction action = EAction::None;
    int value = 0;
};

// How an action's value arrives: fixed by the table's row, or from the button's
// selected state after the click (1 selected).
enum class EActionValue
{
    Fixed,
    ButtonState,
};

// One binding of an action: its keys and its button give `value` (or the button's state).
struct CActionRow
{
    EAction action;
    const char* name; // the action's name, as lessons and the about box's strings use it
    int value;
    const char* keys;   // characters that invoke it, case-sensitive; "" none
    bool ctrl;          // the keys act only with Ctrl held (and only then)
    int special[2];     // GLUT special keys (GLUT_KEY_*), 0 none
    const char* button; // resource name of its button; null none
    EActionValue valueFrom;
};

// The whole table, in a fixed order; an action may have several rows (one per value).
const CActionRow* ActionRows(std::size_t& count);

// Degrees the view turns for one press of an arrow key.
const float kKeyTurnDegrees = 5.0f;

// The action of a character from GLUT's keyboard callback; None for every character
// without one. With Ctrl held only the rows marked ctrl act.
CActionCall ActionOfChar(unsigned char key, bool ctrl = false);
// The action of a GLUT special key (GLUT_KEY_LEFT, GLUT_KEY_F11, ...); None without one.
CActionCall ActionOfSpecialKey(int key);
// The action of a clicked button by its resource name; on: the button is now selected.
// None for a name without one.
CActionCall ActionOfButton(const char* name, bool on);
// The action called name ("NextBody"); None for an unknown name.
EAction ActionNamed(const std::string& name);
// The name of an action; "" for None.
const char* ActionName(EAction action);
