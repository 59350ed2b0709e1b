#include "app/PictureFolder.h"

#include <cerrno>
#include <cstdio>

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
