#pragma once

#include <string>

// One named colour of the resource file (COLOR line). Resources keep pointers to
// the channel array, so an entry keeps its address for as long as resources exist.
struct CG3DColor
{
    float rgba[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // red, green, blue, alpha, normally 0 to 1
    std::string name;

    float& r() { return rgba[0]; }
    float& g() { return rgba[1]; }
    float& b() { return rgba[2]; }
    float& a() { return rgba[3]; }
};
