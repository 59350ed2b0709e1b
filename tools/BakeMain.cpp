// dieastrulen_bake: writes the program's data tree.
//
//   dieastrulen_bake MAP_FOLDER FONT_FOLDER RUNTIME_FOLDER BAKED_FILES
//
// MAP_FOLDER holds the equirectangular planet and moon maps of openuniverse-common,
// FONT_FOLDER the DejaVu fonts of fonts-dejavu-core. BAKED_FILES is the list of baked
// files (data/baked-files.txt), which the build also takes as the bake's outputs. Exit
// status 0 when every file was written and the files written are exactly the listed
// ones, 1 otherwise.

#include "tools/BakeManifest.h"
#include "tools/DataBaker.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::printf("usage: dieastrulen_bake MAP_FOLDER FONT_FOLDER RUNTIME_FOLDER BAKED_FILES\n");
        return 1;
    }
    std::vector<std::string> listed;
    std::string error;
    if (!ReadBakeManifest(argv[4], listed, error))
    {
        std::printf("***** dieastrulen_bake: %s\n", error.c_str());
        return 1;
    }
    CDataBaker baker;
    baker.mapFolder = argv[1];
    baker.fontFolder = argv[2];
    baker.outputFolder = argv[3];
    try
    {
        return baker.BakeAll() && baker.WroteExactly(listed) ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::printf("***** dieastrulen_bake: %s\n", e.what());
        return 1;
    }
}
