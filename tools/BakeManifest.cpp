/*
 * Reads the list of baked files line by line, stopping at the first malformed line.
 */
#include "tools/BakeManifest.h"

#include <fstream>

bool ReadBakeManifest(const std::string& path, std::vector<std::string>& paths, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot read the list of baked files " + path;
        return false;
    }
    paths.clear();
    std::string line;
    // Skipped lines are counted too, so the error names the position in the file; paths then holds
    // the entries before it.
    for (int number = 1; std::getline(in, line); ++number)
    {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.find_first_of(" \t\r") != std::string::npos)
        {
            error = path + " line " + std::to_string(number) + ": a path holds no blanks: \"" + line + "\"";
            return false;
        }
        paths.push_back(line);
    }
    return true;
}
