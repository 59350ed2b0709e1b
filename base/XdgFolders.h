#pragma once

#include <string>

// The folders the XDG rules and the password database give a user's program: the home, the
// pictures folder of xdg-user-dirs, the administrator's configuration. No GL.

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

// The folder of the administrator's settings for every user of the machine, by the XDG base
// directory rules: the first absolute folder of xdgConfigDirs (colon-separated; null or
// empty: /etc/xdg) whose dieastrulen/settings.txt opens for reading, as that folder's path
// ending in "dieastrulen/"; "" when there is none.
std::string AdminSettingsFolder(const char* xdgConfigDirs);
