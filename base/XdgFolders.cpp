#include "base/XdgFolders.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace {

const char kKey[] = "XDG_PICTURES_DIR";
const char kHomeWord[] = "$HOME";

std::size_t SkipBlanks(const std::string& line, std::size_t at)
{
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    return at;
}

// A folder's path without a trailing '/', except the root's.
std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The value of one line if it sets the pictures folder; false for any other line.
bool LineValue(const std::string& line, std::string& value)
{
    std::size_t at = SkipBlanks(line, 0);
    if (line.compare(at, sizeof kKey - 1, kKey) != 0)
        return false;
    at = SkipBlanks(line, at + sizeof kKey - 1);
    if (at >= line.size() || line[at] != '=')
        return false;
    at = SkipBlanks(line, at + 1);
    if (at >= line.size() || line[at] != '"')
        return false;
    value.clear();
    for (++at; at < line.size() && line[at] != '"'; ++at)
    {
        if (line[at] == '\\' && at + 1 < line.size())
            ++at;
        value += line[at];
    }
    return at < line.size(); // the closing quote
}

// The value as a folder: "$HOME" expanded, trailing '/' removed; empty when relative.
std::string Expanded(const std::string& value, const std::string& home)
{
    std::string path;
    const std::size_t word = sizeof kHomeWord - 1;
    if (value.compare(0, word, kHomeWord) == 0 && (value.size() == word || value[word] == '/'))
    {
        if (home.empty())
            return std::string();
        path = home + value.substr(word);
    }
    else if (!value.empty() && value[0] == '/')
    {
        path = value;
    }
    return WithoutTrailingSlashes(path);
}

} // namespace

std::string PicturesDirOfUserDirs(const std::string& text, const std::string& home)
{
    std::istringstream lines(text);
    std::string line, value, folder;
    while (std::getline(lines, line))
    {
        // Comments start with '#'; the last valid line wins, as in xdg-user-dirs' own lookup.
        if (LineValue(line, value))
        {
            const std::string path = Expanded(value, home);
            if (!path.empty())
                folder = path;
        }
    }
    return folder;
}

std::string HomeFolder(const char* homeVariable)
{
    std::string home;
    if (homeVariable != nullptr && homeVariable[0] != '\0')
        home = homeVariable;
    else if (const passwd* user = getpwuid(getuid()))
        home = user->pw_dir != nullptr ? user->pw_dir : "";
    return WithoutTrailingSlashes(home);
}

std::string PicturesFolder(const std::string& home, const char* configHomeVariable)
{
    std::string config;
    if (configHomeVariable != nullptr && configHomeVariable[0] == '/')
        config = configHomeVariable;
    else if (!home.empty())
        config = home + "/.config";
    std::string folder;
    if (!config.empty())
    {
        std::ifstream file(config + "/user-dirs.dirs");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        folder = PicturesDirOfUserDirs(text, home);
    }
    return folder.empty() ? home : folder;
}

std::string AdminSettingsFolder(const char* xdgConfigDirs)
{
    const std::string dirs = xdgConfigDirs != nullptr && xdgConfigDirs[0] != 0 ? xdgConfigDirs : "/etc/xdg";
    std::size_t start = 0;
    while (start <= dirs.size())
    {
        const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
        std::string dir = dirs.substr(start, colon - start);
        start = colon + 1;
        // Relative folders are not meant to count.
        if (dir.empty() || dir[0] != '/')
            continue;
        if (dir.back() != '/')
            dir += '/';
        const std::string folder = dir + "dieastrulen/";
        if (FILE* file = std::fopen((folder + "settings.txt").c_str(), "rb"))
        {
            std::fclose(file);
            return folder;
        }
    }
    return std::string();
}
