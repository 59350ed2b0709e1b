#pragma once

#include "base/XdgFolders.h" // the folders the pictures go into
#include "sky/CivilMoment.h"

#include <string>
#include <vector>

// How the viewer's pictures are named and reported; no GL, no window. The folder they go
// into is the one of base/XdgFolders.h.

// The name of picture number (1 the first) taken at the local time `local` (its seconds
// cut to the whole second): "Die-Astrulen-YYYY-MM-DD-HHMMSS.png", from the second one on
// "...-N.png".
std::string PictureFileName(const CCivilMoment& local, int number);

// path as a user reads it: below home (not empty) it starts "~/", otherwise unchanged.
std::string ShownPath(const std::string& path, const std::string& home);

// The notice's line from its word list: saved, not saved, then the reasons a user can act on
// (the folder read-only, the disk full, no right to write, no such folder). The saved or not
// saved entry with "{0}" replaced by what (the path as shown, or the system's reason), where
// a failure's error number (errno) that the list has a reason for gives that reason instead;
// empty without the entry.
std::string PictureNotice(const std::vector<std::string>& words, bool saved, const std::string& what, int error = 0);

// A UTF-8 path as the interface's ISO-8859-1 fonts draw it: a character beyond Latin-1
// as '?', a byte that begins no UTF-8 sequence as it is.
std::string Latin1OfUtf8(const std::string& text);
