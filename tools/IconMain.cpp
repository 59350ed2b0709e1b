// dieastrulen_icons: writes the application icon into a hicolor icon theme folder.
//
//   dieastrulen_icons MAP_FOLDER THEME_FOLDER
//
// MAP_FOLDER holds the openuniverse-common maps (earth.jpg, moon.jpg); the icons go to
// THEME_FOLDER/SIZExSIZE/apps/dieastrulen.png for the sizes a desktop menu asks for.
// Exit status 0 when every file was written, 1 otherwise.

#include "tools/IconBaker.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::printf("usage: dieastrulen_icons MAP_FOLDER THEME_FOLDER\n");
        return 1;
    }
    try
    {
        return BakeIcons(argv[1], argv[2], "dieastrulen", {48, 128, 256}) ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::printf("***** dieastrulen_icons: %s\n", e.what());
        return 1;
    }
}
