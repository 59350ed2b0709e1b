#include "app/PictureFolder.h"

#include <cerrno>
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

std::string PictureFileName(const CCivilMoment& local, int number)
{
    char name[96];
    std::snprintf(name, sizeof name, "Die-Astrulen-%04d-%02d-%02d-%02d%02d%02d", local.year, local.month, local.day,
                  local.hour, local.minute, static_cast<int>(local.second));
    std::string result = name;
    if (number > 1)
        result += "-" + std::to_string(number);
    return result + ".png";
}

std::string ShownPath(const std::string& path, const std::string& home)
{
    if (home.empty() || home == "/")
        return path;
    if (path == home)
        return "~";
    if (path.compare(0, home.size(), home) == 0 && path[home.size()] == '/')
        return "~" + path.substr(home.size());
    return path;
}

namespace {

// The notice's entry of the reason for a failure's error number; 0 for none of them.
std::size_t ReasonEntry(int error)
{
    switch (error)
    {
    case EROFS: return 2;
    case ENOSPC:
    case EDQUOT: return 3;
    case EACCES:
    case EPERM: return 4;
    case ENOENT:
    case ENOTDIR: return 5;
    default: return 0;
    }
}

} // namespace

std::string PictureNotice(const std::vector<std::string>& words, bool saved, const std::string& what, int error)
{
    const std::size_t entry = saved ? 0 : 1;
    if (entry >= words.size())
        return std::string();
    const std::size_t reason = saved ? 0 : ReasonEntry(error);
    const std::string& shown = reason != 0 && reason < words.size() ? words[reason] : what;
    std::string line = words[entry];
    const std::size_t at = line.find("{0}");
    if (at != std::string::npos)
        line.replace(at, 3, shown);
    return line;
}

namespace {

// The length of the UTF-8 sequence at text[at] (2 to 4) and its code point; 0 when none starts there.
std::size_t Utf8Sequence(const std::string& text, std::size_t at, unsigned long& code)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead >= 0xF5 || at + length > text.size())
        return 0;
    code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    return length;
}

} // namespace

std::string Latin1OfUtf8(const std::string& text)
{
    std::string shown;
    for (std::size_t at = 0; at < text.size();)
    {
        unsigned long code = 0;
        const std::size_t length = static_cast<unsigned char>(text[at]) < 0x80 ? 0 : Utf8Sequence(text, at, code);
        if (length == 0)
        {
            shown += text[at++];
            continue;
        }
        shown += code <= 0xFF ? static_cast<char>(code) : '?';
        at += length;
    }
    return shown;
}
