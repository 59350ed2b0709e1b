#pragma once

#include "sky/CivilMoment.h"

#include <string>
#include <unistd.h>

// One picture written by the viewer (the key p), or why it was not.
struct CSavedPicture
{
    bool saved = false;
    std::string path;   // the file written, or the one that failed; the folder when no name was made
    std::string reason; // why it failed (the system's or libpng's words); empty when saved
    int error = 0;      // the system's error number (errno) of the failure; 0 when saved or libpng failed
};

// Writes width x height RGB pixels (rows top-down) as a new PNG in folder, named for the
// local time `local` (PictureFileName): the first such name not taken yet, so that no
// file is ever overwritten. The picture is written under a hidden temporary name in the
// folder and gets its name only once complete, so that whoever watches the folder never
// reads half a picture; a failure removes what it wrote.
CSavedPicture SavePicture(const std::string& folder, const CCivilMoment& local, const unsigned char* pixels, int width,
                          int height);

// The steps of SavePicture that a test stands in for or looks at; the program keeps the
// defaults.
struct CSavedPictureHooks
{
    // Gives the complete temporary file a further name, as link(2) does: 0, or -1 with errno
    // (EEXIST when the name is taken, EPERM where the file system has no links, as vfat and
    // exFAT).
    int (*link)(const char* temporary, const char* path) = ::link;
    // Called once the temporary file is completely written and closed, before it is named.
    void (*written)(const std::string& temporary) = nullptr;
};
CSavedPictureHooks& SavedPictureHooks();
