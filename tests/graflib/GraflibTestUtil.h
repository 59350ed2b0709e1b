#pragma once

// Helpers shared by the image-library tests: fixture paths, whole-file byte
// I/O and a count of open file descriptors.

#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/ScratchDir.h"

#include <gtest/gtest.h>

using Bytes = std::vector<unsigned char>;

inline std::string DataPath(const std::string& name)
{
    const char* root = std::getenv("DIEASTRULEN_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/graflib/" + name;
}

inline Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The pixel bytes of a binary PPM (P6) or PGM (P5) file with maxval 255 and
// single blanks between the header fields, as djpeg and ImageMagick write them.
inline Bytes PnmPixels(const std::string& path, int& width, int& height)
{
    const Bytes file = ReadBytes(path);
    const std::string text(file.begin(), file.end());
    size_t pos = 0;
    std::string fields[4];
    for (std::string& field : fields)
    {
        const size_t start = text.find_first_not_of(" \n", pos);
        pos = text.find_first_of(" \n", start);
        field = text.substr(start, pos - start);
    }
    width = std::stoi(fields[1]);
    height = std::stoi(fields[2]);
    return Bytes(file.begin() + static_cast<long>(pos) + 1, file.end());
}

using testfiles::ScratchDir;

inline int OpenDescriptors()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd"))
    {
        while (readdir(dir))
            ++count;
        closedir(dir);
    }
    return count;
}
