#pragma once

#include "g3d/resources/InterfaceScale.h"

// Languages of the interface; each is also the text slot a String shows.
enum EG3DLanguage
{
    LANGUAGE_GERMAN = 0,
    LANGUAGE_ENGLISH = 1,
    LANGUAGE_SPANISH = 2,
    LANGUAGE_FRENCH = 3,
    LANGUAGE_COUNT = 4,
};

// Interface-wide record: created and owned by the application, registered with the
// interface, read by every resource class.
struct CG3DGlobals
{
    int screenWidth = 0; // window size in pixels, written on every reshape
    int screenHeight = 0;
    int tooltipDelay = 100;         // hover steps before a tooltip shows
    int language = LANGUAGE_GERMAN; // EG3DLanguage
    float rolloverColor[4] = {1.0f, 1.0f, 0.0f, 1.0f};
    float ttFrameColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float ttBoxColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float ttFontColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The interface scale, set by the application. screenWidth and screenHeight are
    // then the window's size in the logical pixels the layout uses, and fonts and
    // pictures load the files made for the scale.
    CInterfaceScale scale;
};
