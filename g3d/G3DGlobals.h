#pragma once

// Interface-wide record: created and owned by the application, registered with the
// interface, read by every resource class.
struct CG3DGlobals
{
    int screenWidth = 0; // window size in pixels, written on every reshape
    int screenHeight = 0;
    int tooltipDelay = 100; // hover steps before a tooltip shows
    int language = 0;       // 0 German, 1 English, 2 Spanish, 3 French
    float rolloverColor[4] = {1.0f, 1.0f, 0.0f, 1.0f};
    float ttFrameColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float ttBoxColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float ttFontColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
