// dieastrulen_bake: writes the program's data tree.
//
//   dieastrulen_bake MAP_FOLDER FONT_FOLDER RUNTIME_FOLDER
//
// MAP_FOLDER holds the equirectangular planet and moon maps of openuniverse-common,
// FONT_FOLDER the DejaVu fonts of fonts-dejavu-core. Exit status 0 when every file was
// written, 1 otherwise.

#include "tools/DataBaker.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::printf("usage: dieastrulen_bake MAP_FOLDER FONT_FOLDER RUNTIME_FOLDER\n");
        return 1;
    }
    CDataBaker baker;
    baker.mapFolder = argv[1];
    baker.fontFolder = argv[2];
    baker.outputFolder = argv[3];
    try
    {
        return baker.BakeAll() ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::printf("***** dieastrulen_bake: %s\n", e.what());
        return 1;
    }
}
