#include "app/SolarSystemSettings.h"

#include "app/BodyInfo.h"
#include "app/SolarSystem.h"
#include "g3d/resources/InterfaceScale.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const kSettingsDirectory = "./";
const char* const kSettingsFile = "settings.txt";

// The word of each language in the file, indexed by EG3DLanguage: the language words
// of the resource files.
const char* const kLanguageWords[LANGUAGE_COUNT] = {"DE", "EN", "ES", "FR"};

void ApplyLanguage(const std::string& value, CSettings& settings)
{
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
    {
        if (value == kLanguageWords[language])
            settings.language = language;
    }
}

void ApplyScale(const std::string& value, CSettings& settings)
{
    CInterfaceScale scale;
    if (CInterfaceScale::FromWord(value, scale))
        settings.scaleHalves = scale.Halves();
}

// An index without a body behind it would leave the scene with nothing to build.
void ApplyBody(const std::string& value, CSettings& settings)
{
    int index = 0;
    if (TryParseInt(value, index) && IsBodyIndex(index))
        settings.bodyIndex = index;
}

// Writes all of text to fd; false with errno set when a write fails.
bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Writes text as a temporary file beside path and moves it over path, so that path holds
// either its old bytes or all of the new ones, whatever happens on the way. Returns the
// reason of the first failing step (errno's text), or an empty string. On failure the
// temporary file is removed and path is left as it was.
std::string ReplaceFile(const std::string& directory, const std::string& name, const std::string& text)
{
    const std::string path = directory + name;
    const std::string temporary = directory + "." + name + "." + std::to_string(getpid()) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::strerror(errno);
    bool ok = WriteAll(fd, text) && fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (close(fd) != 0 && ok)
    {
        ok = false;
        failure = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ok = false;
        failure = errno;
    }
    if (ok)
        return std::string();
    std::remove(temporary.c_str());
    return std::strerror(failure);
}

} // namespace

void ApplySettingsLines(const std::vector<CTokenLine>& lines, CSettings& settings)
{
    for (const CTokenLine& line : lines)
    {
        if (line.tokens.size() != 2)
            continue;
        if (line.tokens[0] == "LANG")
            ApplyLanguage(line.tokens[1], settings);
        else if (line.tokens[0] == "PLNT")
            ApplyBody(line.tokens[1], settings);
        else if (line.tokens[0] == "SCAL")
            ApplyScale(line.tokens[1], settings);
    }
}

std::string FormatSettings(const CSettings& settings)
{
    std::string text = "LANG\t";
    const bool known = settings.language >= 0 && settings.language < LANGUAGE_COUNT;
    text += kLanguageWords[known ? settings.language : LANGUAGE_GERMAN];
    text += "\nPLNT\t" + std::to_string(settings.bodyIndex) + "\n";
    const int halves = settings.scaleHalves;
    if (halves >= CInterfaceScale::kLeastHalves && halves <= CInterfaceScale::kMostHalves)
        text += "SCAL\t" + CInterfaceScale::FromHalves(settings.scaleHalves).Word() + "\n";
    return text;
}

// A missing file has already been reported by the reader; the defaults stay.
void CSolarSystem::ReadSettings()
{
    CSettings settings;
    std::vector<CTokenLine> lines;
    // The settings are optional: a bad $INCLUDE line in them is reported and skipped.
    ReadTokenFile(lines, kSettingsDirectory, kSettingsFile, EBadInclude::Skip);
    ApplySettingsLines(lines, settings);
    bodyIndex = settings.bodyIndex;
    globals->language = settings.language;
    interfaceScale.picked = settings.scaleHalves != 0;
    interfaceScale.chosen = CInterfaceScale::FromHalves(settings.scaleHalves);
}

// Called just before the program ends. The new file replaces the old one only once it is
// completely on disk, so a crash or a full disk on the way keeps the user's earlier choices.
void CSolarSystem::WriteSettings() const
{
    CSettings settings;
    settings.language = globals->language;
    settings.bodyIndex = bodyIndex;
    settings.scaleHalves = interfaceScale.picked ? interfaceScale.chosen.Halves() : 0;
    const std::string failure = ReplaceFile(kSettingsDirectory, kSettingsFile, FormatSettings(settings));
    if (!failure.empty())
        std::printf("***** cannot write %s: %s\n", kSettingsFile, failure.c_str());
}
