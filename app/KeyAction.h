#pragma once

// What a key does in the viewer. The table knows nothing of GL or the window; the
// application carries the action out (CSolarSystem::DoKeyAction).
enum class EKeyAction
{
    None,
    ToggleInterface,  // interface and moon labels off or on
    German,           // interface language 0
    English,          // interface language 1
    Reload,           // the resource file is read again
    ShowSun,          // the Sun view
    Click,            // as a click on the interface button `button`
    Turn,             // the view turns by `tilt` and `turn` degrees, as a left drag does
    ZoomIn,           // one wheel step up
    ZoomOut,          // one wheel step down
    ToggleFullScreen, // full screen on, or back to the earlier window
    LargerInterface,  // the interface scale one step up, as far as the window allows
    SmallerInterface, // the interface scale one step down, to 1 at least
    ToggleTime,       // model time or date time
    ClockSlower,      // date time: the clock's rate one rung down (towards faster backwards)
    ClockHold,        // date time: the clock held, or released at the rate it had
    ClockFaster,      // date time: the clock's rate one rung up (towards faster forwards)
    ClockPresent,     // date time: the present moment at real time
    ViewFromEarth,    // date time: a planet seen from the Earth, ecliptic north up
    AutomaticScale,   // the interface scale follows the window again
    NextBody,         // the next body of the body bar (Sun, Merkur .. Neptun, round), as its button
    PreviousBody,     // the body before it, as its button
    ToggleBlank,      // the window black (scene and interface), or back as it was
    FullScreenOn,     // full screen, if not already
    LeaveOrQuit,      // out of full screen; in a window, quit as the Quit button
    SavePicture,      // the frame as shown written as a PNG to the pictures folder
};

struct CKeyAction
{
    EKeyAction action = EKeyAction::None;
    const char* button = nullptr; // Click: resource name of the button
    float tilt = 0.0f;            // Turn: degrees added to the tilt about x (up is positive)
    float turn = 0.0f;            // Turn: degrees added to the turn about y (right is positive)
};

// Degrees the view turns for one press of an arrow key.
const float kKeyTurnDegrees = 5.0f;

// The action of a character from GLUT's keyboard callback. Case-sensitive: only the
// characters listed in the table act, every other one gives EKeyAction::None. With Ctrl
// held only the keys browsers use for page size act: + (or =) and - a step larger and
// smaller, 0 back to the automatic scale.
CKeyAction CharKeyAction(unsigned char key, bool ctrl = false);
// The action of a GLUT special key (GLUT_KEY_LEFT, GLUT_KEY_F11, ...); None for
// every key without one.
CKeyAction SpecialKeyAction(int key);
