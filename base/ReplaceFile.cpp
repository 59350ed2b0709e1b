#include "base/ReplaceFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

static_assert(sizeof(time_t) == 8, "ReplaceFile.cpp needs a 64-bit time_t (_TIME_BITS=64)");

namespace {

const char* const kTemporarySuffix = ".tmp";
// A write takes milliseconds; a temporary file this old whose writer is gone was
// left by a writer that died on the way.
const time_t kAbandonedAfterSeconds = 60;
// As the kernel's own limit on the links followed in one path.
const int kMaxLinks = 40;

bool IsHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A positive decimal number that fits a pid; false for anything else.
bool ParsePid(const std::string& digits, long& pid)
{
    if (digits.empty() || digits.size() > 10)
        return false;
    long long value = 0; // ten digits overflow a 32-bit long
    for (char c : digits)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value <= 0 || value > INT_MAX)
        return false;
    pid = value;
    return true;
}

// The folder part of path with its trailing "/", or "" for a name alone.
std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    return path.substr(FolderOf(path).size());
}

// The target of the link at path; false when path is no link (or cannot be read).
bool ReadLink(const std::string& path, std::string& target)
{
    std::vector<char> buffer(PATH_MAX);
    const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size())
        return false;
    target.assign(buffer.data(), static_cast<size_t>(length));
    return true;
}

// ---------------------------------------------------------------- abandoned temporaries

// A process id that is in use: kill with signal 0 only checks. EPERM means a process of
// another user holds it.
bool ProcessRuns(long pid)
{
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool IsAbandoned(const std::string& path, const CTemporaryWriter& writer, const std::string& host, time_t now)
{
    // Another machine's process cannot be seen from here; a name without a host could be one.
    if (writer.host != host || writer.pid == getpid() || ProcessRuns(writer.pid))
        return false;
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    return now - status.st_mtime > kAbandonedAfterSeconds;
}

// Best effort: what cannot be listed or removed stays, and the write goes on.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& name)
{
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr)
        return;
    const std::string host = ThisHostForTemporaryNames();
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing))
    {
        CTemporaryWriter writer;
        const std::string path = folder + entry->d_name;
        if (ParseTemporaryName(entry->d_name, name, writer) && IsAbandoned(path, writer, host, now))
            unlink(path.c_str());
    }
    closedir(listing);
}

// ---------------------------------------------------------------- writing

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

// Writes text as the file temporary and renames it to path; 0 or the errno of the first
// failing step, after which the temporary file is gone.
int WriteAndRename(const std::string& temporary, const std::string& path, const std::string& text)
{
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int failure = WriteAll(fd, text) && fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
        failure = errno;
    if (failure != 0)
        std::remove(temporary.c_str());
    return failure;
}

} // namespace

// ---------------------------------------------------------------- names

std::string TemporaryName(const std::string& name, long pid, const std::string& host)
{
    return "." + name + "." + std::to_string(pid) + "." + host + kTemporarySuffix;
}

bool ParseTemporaryName(const std::string& file, const std::string& name, CTemporaryWriter& writer)
{
    const std::string prefix = "." + name + ".";
    if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0 ||
        !EndsWith(file, kTemporarySuffix))
        return false;
    // pid, or pid "." host: the host may hold dots itself, the pid cannot.
    const std::string middle = file.substr(prefix.size(), file.size() - prefix.size() - std::strlen(kTemporarySuffix));
    const std::string::size_type dot = middle.find('.');
    CTemporaryWriter parsed;
    if (!ParsePid(middle.substr(0, dot), parsed.pid))
        return false;
    if (dot != std::string::npos)
    {
        parsed.host = middle.substr(dot + 1);
        if (parsed.host.empty())
            return false;
    }
    writer = parsed;
    return true;
}

std::string ThisHostForTemporaryNames()
{
    char buffer[HOST_NAME_MAX + 1] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0')
        return "unknown";
    std::string host = buffer;
    for (char& c : host)
    {
        if (!IsHostCharacter(c))
            c = '_';
    }
    return host;
}

// ---------------------------------------------------------------- replacing

int ResolveLinks(const std::string& path, std::string& resolved)
{
    std::string current = path;
    for (int followed = 0; followed <= kMaxLinks; ++followed)
    {
        std::string target;
        if (!ReadLink(current, target))
        {
            resolved = current;
            return 0;
        }
        current = target[0] == '/' ? target : FolderOf(current) + target;
    }
    return ELOOP;
}

std::string ReplaceFile(const std::string& path, const std::string& text)
{
    std::string target;
    int failure = ResolveLinks(path, target);
    if (failure == 0)
    {
        const std::string folder = FolderOf(target);
        RemoveAbandonedTemporaries(folder, NameOf(target));
        const std::string temporary = folder + TemporaryName(NameOf(target), getpid(), ThisHostForTemporaryNames());
        failure = WriteAndRename(temporary, target, text);
    }
    return failure == 0 ? std::string() : std::strerror(failure);
}
