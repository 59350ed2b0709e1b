#pragma once

#include <string>

class CG3DResChild;

// Command codes of CG3DInterface::Command. Code 12 is not assigned.
enum EG3Dcom
{
    EG3DcomSetGlobals = 0, // CG3DGlobals*
    EG3DcomLoad = 1,       // const char* path of the resource file
    EG3DcomDraw = 2,
    EG3DcomUpdate = 3,
    EG3DcomReload = 4,
    EG3DcomKey = 5,   // const char*: one character
    EG3DcomMouse = 6, // CGL_MouseState* or any int pair: only the leading int x, y are read
    EG3DcomClick = 7, // CG3DCommand*
    EG3DcomSearchChild = 8,
    EG3DcomSetOffset = 9,
    EG3DcomGetOffset = 10,
    EG3DcomSetButton = 11,
    EG3DcomShow = 13, // const char* name
    EG3DcomHide = 14, // const char* name
    EG3DcomSetText = 15,
    EG3DcomSetScale = 16,
    EG3DcomDrawString = 17,
};

// CG3DCommand::value after EG3DcomClick: what the activated resource is now.
enum EG3DClickValue
{
    EG3DclickPlain = 0,    // anything else: a closed button, an option button, a text field
    EG3DclickSelected = 1, // a BUTTON in its selected state
    EG3DclickSlider = 4,   // a SLIDER
};

// CG3DCommand::value bit of EG3DcomSetButton: selected when set, normal otherwise.
enum EG3DButtonValue
{
    EG3DbuttonOn = 0x1,
};

// Parameter record of the commands that take one; owned by the caller.
struct CG3DCommand
{
    struct Point
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    std::string name;              // resource to look up; the clicked resource's name after a click
    CG3DResChild* link = nullptr;  // link found by a search or returned by a click
    Point point;                   // GL window position, offset or scale pair
    int value = 0;                 // text slot, EG3DButtonValue, EG3DOffsetMode, or EG3DClickValue
    std::string text;              // new text of a String
    const char* textPtr = nullptr; // text to draw with a String's font
};
