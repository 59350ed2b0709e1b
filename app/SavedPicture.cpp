#include "app/SavedPicture.h"

#include "app/PictureFolder.h"
#include "graflib/GraflibPng.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// More pictures than this in one second are not taken by hand: the names stop there.
const int kMostPerSecond = 100;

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

// Writes the picture through fd (which it closes); the file goes again if that fails.
CSavedPicture WriteNew(int fd, const std::string& path, const unsigned char* pixels, int width, int height)
{
    int error = 0;
    std::string reason = WritePngRgb(fd, pixels, width, height, &error);
    // Where the file system reports a write at close (over the network), close says so.
    if (close(fd) != 0 && reason.empty())
    {
        error = errno;
        reason = std::strerror(error);
    }
    if (!reason.empty())
    {
        unlink(path.c_str());
        return Failed(path, reason, error);
    }
    CSavedPicture result;
    result.saved = true;
    result.path = path;
    return result;
}

} // namespace

CSavedPicture SavePicture(const std::string& folder, const CCivilMoment& local, const unsigned char* pixels, int width,
                          int height)
{
    // No home and no pictures folder: for the user, a folder that is not there.
    if (folder.empty())
        return Failed(folder, "no home folder", ENOENT);
    std::string path;
    for (int number = 1; number <= kMostPerSecond; ++number)
    {
        path = folder + "/" + PictureFileName(local, number);
        // O_EXCL: a name taken meanwhile, by this program or any other, is never written over.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return WriteNew(fd, path, pixels, width, height);
        if (errno != EEXIST)
            return FailedWith(path, errno);
    }
    return FailedWith(path, EEXIST);
}
