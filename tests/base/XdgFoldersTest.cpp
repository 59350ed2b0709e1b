// The folders of the XDG rules and the password database: the pictures folder of
// user-dirs.dirs, the home, the administrator's settings folder.

#include "base/XdgFolders.h"
#include "common/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using testfiles::ScratchDir;

TEST(XdgFolders, UserDirsLines)
{
    const struct
    {
        const char* text;
        const char* folder; // with the home /home/ada
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ada/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/pictures/\"\n", "/srv/pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ada"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ada"},
        {"  XDG_PICTURES_DIR = \"$HOME/Mes Images\"\n", "/home/ada/Mes Images"},
        {"XDG_PICTURES_DIR=\"$HOME/Say \\\"cheese\\\"\"\n", "/home/ada/Say \"cheese\""},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Imágenes\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
         "/home/ada/Imágenes"},
        // The last line that gives a folder wins, as in xdg-user-dirs' own lookup.
        {"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", "/home/ada/New"},
        {"XDG_PICTURES_DIR=\"$HOME/Kept\"\nXDG_PICTURES_DIR=\"relative\"\n", "/home/ada/Kept"},
        {"# XDG_PICTURES_DIR=\"$HOME/Commented\"\n", ""},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},           // relative: refused
        {"XDG_PICTURES_DIR=\"$HOMEWORK/Pictures\"\n", ""}, // not $HOME
        {"XDG_PICTURES_DIR=\"$HOME/Unclosed\n", ""},
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", ""},
        {"XDG_PICTURES_DIRECTORY=\"$HOME/Other\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PicturesDirOfUserDirs(c.text, "/home/ada"), c.folder) << c.text;
    // Without a home, "$HOME" names no folder; an absolute one still counts.
    EXPECT_EQ(PicturesDirOfUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", ""), "");
    EXPECT_EQ(PicturesDirOfUserDirs("XDG_PICTURES_DIR=\"/srv/p\"\n", ""), "/srv/p");
}

TEST(XdgFolders, ConfigFolderAndHome)
{
    const ScratchDir dir;
    const std::string home = dir.Path() + "home";
    dir.Write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    dir.Write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
    dir.Write("empty/user-dirs.dirs", "# nothing set\n");
    EXPECT_EQ(PicturesFolder(home, nullptr), home + "/Bilder");
    EXPECT_EQ(PicturesFolder(home, ""), home + "/Bilder");
    EXPECT_EQ(PicturesFolder(home, (dir.Path() + "config").c_str()), home + "/Images");
    // A relative XDG_CONFIG_HOME is not one (the XDG base directory rules).
    EXPECT_EQ(PicturesFolder(home, "config"), home + "/Bilder");
    // No file, or a file without the line: the home.
    EXPECT_EQ(PicturesFolder(home, (dir.Path() + "missing").c_str()), home);
    EXPECT_EQ(PicturesFolder(home, (dir.Path() + "empty").c_str()), home);
    EXPECT_EQ(PicturesFolder("", nullptr), "");
}

TEST(XdgFolders, HomeFromVariableElseFromThePasswordDatabase)
{
    EXPECT_EQ(HomeFolder("/home/ada"), "/home/ada");
    EXPECT_EQ(HomeFolder("/home/ada/"), "/home/ada");
    EXPECT_EQ(HomeFolder("/"), "/");
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(HomeFolder(nullptr), HomeFolder(user->pw_dir));
    EXPECT_EQ(HomeFolder(""), HomeFolder(user->pw_dir));
}

// The administrator's folder: the first absolute folder of XDG_CONFIG_DIRS that holds
// dieastrulen/settings.txt; relative folders and folders without the file do not count.
TEST(XdgFolders, TheAdministratorsFileIsTheFirstOfTheConfigurationFolders)
{
    testfiles::ScratchDir dir;
    const std::string first = dir.Path() + "/first";
    const std::string second = dir.Path() + "/second";
    const std::string empty = dir.Path() + "/empty";
    for (const std::string& d : {first, second})
    {
        fs::create_directories(d + "/dieastrulen");
        std::ofstream(d + "/dieastrulen/settings.txt") << "LANG\tFR\n";
    }
    fs::create_directories(empty + "/dieastrulen");
    EXPECT_EQ(AdminSettingsFolder((empty + ":" + second + ":" + first).c_str()), second + "/dieastrulen/");
    EXPECT_EQ(AdminSettingsFolder((first + "/:" + second).c_str()), first + "/dieastrulen/");
    EXPECT_EQ(AdminSettingsFolder(("relative:" + empty).c_str()), "");
    EXPECT_EQ(AdminSettingsFolder(empty.c_str()), "");
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    EXPECT_EQ(AdminSettingsFolder("first"), "") << "a relative folder";
    fs::current_path(before);
}

} // namespace
