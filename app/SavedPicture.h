#pragma once

#include "sky/CivilMoment.h"

#include <string>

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
// file is ever overwritten. A file left half-written by a failure is removed again.
CSavedPicture SavePicture(const std::string& folder, const CCivilMoment& local, const unsigned char* pixels, int width,
                          int height);
