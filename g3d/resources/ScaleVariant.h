#pragma once

#include "g3d/resources/InterfaceScale.h"

#include <initializer_list>
#include <string>

// The first of paths that does not open for reading, empty when all do: whether the
// files made for a scale are there (InterfaceScale.h names them).
std::string FirstMissing(std::initializer_list<std::string> paths);

// For code that holds a scale as its count of halves: the rules are CInterfaceScale's.
inline float ScaleFactor(int halves)
{
    return CInterfaceScale::FromHalves(halves).Factor();
}
inline long long LogicalPixels(long long texels, int halves)
{
    return CInterfaceScale::FromHalves(halves).TexelsToLogical(texels);
}
