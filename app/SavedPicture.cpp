#include "app/SavedPicture.h"

#include "app/PictureFolder.h"
#include "graflib/GraflibPng.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More pictures than this in one second are not taken by hand: the names stop there.
const int kMostPerSecond = 100;
// Temporary names of one process that are taken (left by a killed one of the same id) are
// passed over; as many as the names of a second.
const int kMostTemporaries = kMostPerSecond;

CSavedPicture Failed(const std::string& path, const std::string& reason, int error)
{
    CSavedPicture result;
    result.path = path;
    result.reason = reason;
    result.error = error;
    return result;
}

CSavedPicture FailedWith(const std::string& path, int error)
{
    return Failed(path, std::strerror(error), error);
}

std::string PathOf(const std::string& folder, const CCivilMoment& local, int number)
{
    return folder + "/" + PictureFileName(local, number);
}

// The number of the first name in folder that is not there now: the name a failure before
// naming reports. Another writer may take it meanwhile; naming the picture checks again.
int FirstFreeNumber(const std::string& folder, const CCivilMoment& local)
{
    struct stat status;
    int number = 1;
    while (number < kMostPerSecond && lstat(PathOf(folder, local, number).c_str(), &status) == 0)
        ++number;
    return number;
}

// Opens a new hidden file in folder for the picture (O_EXCL: never one that is there);
// -1 with errno when none can be made. Hidden, so that a file manager shows no picture yet.
int OpenTemporary(const std::string& folder, std::string& temporary)
{
    for (int n = 1; n <= kMostTemporaries; ++n)
    {
        temporary = folder + "/.Die-Astrulen-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".png.tmp";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1; // errno is EEXIST
}

// Writes the picture through fd (which it closes); the reason and errno of a failure, or "".
std::string WritePicture(int fd, const unsigned char* pixels, int width, int height, int& error)
{
    error = 0;
    std::string reason = WritePngRgb(fd, pixels, width, height, &error);
    // Where the file system reports a write at close (over the network), close says so.
    if (close(fd) != 0 && reason.empty())
    {
        error = errno;
        reason = std::strerror(error);
    }
    return reason;
}

// Gives temporary the name path unless a file has it: 0, or -1 with errno (EEXIST for a
// name taken). A folder without links (vfat, exFAT: EPERM) gets a rename that replaces
// nothing instead, from then on; after a rename temporary is gone.
int NameWithoutReplacing(const char* temporary, const char* path, bool& renaming)
{
    if (!renaming)
    {
        const int linked = SavedPictureHooks().link(temporary, path);
        if (linked == 0 || errno != EPERM)
            return linked;
        renaming = true;
    }
    return renameat2(AT_FDCWD, temporary, AT_FDCWD, path, RENAME_NOREPLACE);
}

} // namespace

CSavedPictureHooks& SavedPictureHooks()
{
    static CSavedPictureHooks hooks;
    return hooks;
}

CSavedPicture SavePicture(const std::string& folder, const CCivilMoment& local, const unsigned char* pixels, int width,
                          int height)
{
    // No home and no pictures folder: for the user, a folder that is not there.
    if (folder.empty())
        return Failed(folder, "no home folder", ENOENT);
    const int first = FirstFreeNumber(folder, local);
    std::string temporary;
    const int fd = OpenTemporary(folder, temporary);
    if (fd < 0)
        return FailedWith(PathOf(folder, local, first), errno);
    int error = 0;
    const std::string reason = WritePicture(fd, pixels, width, height, error);
    if (!reason.empty())
    {
        unlink(temporary.c_str());
        return Failed(PathOf(folder, local, first), reason, error);
    }
    if (SavedPictureHooks().written != nullptr)
        SavedPictureHooks().written(temporary);
    bool renaming = false;
    std::string path;
    for (int number = first; number <= kMostPerSecond; ++number)
    {
        path = PathOf(folder, local, number);
        if (NameWithoutReplacing(temporary.c_str(), path.c_str(), renaming) == 0)
        {
            if (!renaming)
                unlink(temporary.c_str());
            CSavedPicture result;
            result.saved = true;
            result.path = path;
            return result;
        }
        if (errno != EEXIST)
            break;
    }
    const int failure = errno;
    unlink(temporary.c_str());
    return FailedWith(path, failure);
}
