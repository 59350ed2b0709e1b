#pragma once

#include "sky/CivilMoment.h"

#include <string>
#include <vector>

// Where the viewer's pictures go and how they are named; no GL, no window.

// The pictures folder a user-dirs.dirs file gives (the xdg-user-dirs format): the value
// of its last XDG_PICTURES_DIR="..." line, "$HOME" at its start replaced by home, a
// backslash taking the next character as it is; no trailing '/'. Empty when no line
// gives one, or the value is neither "$HOME..." nor an absolute path.
std::string PicturesDirOfUserDirs(const std::string& text, const std::string& home);

// The home folder: homeVariable ($HOME) unless null or empty, else the password
// database's for the user; empty when neither gives one.
std::string HomeFolder(const char* homeVariable);

// The pictures folder: user-dirs.dirs in configHomeVariable ($XDG_CONFIG_HOME) when it
// is an absolute path, else in home/.config; without a folder there, home itself.
// Empty when home is empty and the file gives none.
std::string PicturesFolder(const std::string& home, const char* configHomeVariable);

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
