#include "g3d/resources/ScaleVariant.h"

#include <cstdio>

std::string ScaleSuffix(int halves)
{
    if (halves == kScaleOneHalves || halves <= 0)
        return std::string();
    std::string s = "@" + std::to_string(halves / 2);
    if (halves % 2 != 0)
        s += ".5";
    return s + "x";
}

std::string ScaledFileName(const std::string& file, int halves)
{
    const std::size_t slash = file.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || dot < base)
        dot = file.size();
    return file.substr(0, dot) + ScaleSuffix(halves) + file.substr(dot);
}

std::string FirstMissing(std::initializer_list<std::string> paths)
{
    for (const std::string& path : paths)
    {
        FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr)
            return path;
        std::fclose(file);
    }
    return std::string();
}
