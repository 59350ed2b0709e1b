/*
 * Tries the paths in order by opening each for reading, and stops at the first failure.
 */
#include "g3d/resources/ScaleVariant.h"

#include <cstdio>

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
