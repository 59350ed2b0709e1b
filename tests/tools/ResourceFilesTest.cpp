// The interface's resource files as installed in the runtime folder, checked by the
// resource checker: the program's own reader, loader, binding and layout, without a
// window. The check covers the grammar (also lines the loader would ignore), links
// and references, the names the application looks up, all four languages with a
// glyph for every character (the names the viewer writes too), pictures, and the
// layout of every view in every language.

#include "tools/ResourceChecker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string RuntimePath(const std::string& relative)
{
    const char* root = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    return std::string(root && *root ? root : RESOURCE_RUNTIME_DIR) + "/" + relative;
}

} // namespace

TEST(ResourceFiles, PassTheCheckAtCommonWindowSizes)
{
    CCheckOptions options;
    options.file = RuntimePath("Resource/resource0.r3d");
    options.sizes = {{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};
    std::string out;
    EXPECT_EQ(CheckResourceFiles(options, out), 0);
    EXPECT_EQ(out, "");
}

TEST(ResourceFiles, DumpShowsTheBodyBarAndToolBarOfTheFirstFrame)
{
    CCheckOptions options;
    options.file = RuntimePath("Resource/resource0.r3d");
    options.sizes = {{1024, 768}};
    options.dump = true;
    std::string out;
    ASSERT_EQ(CheckResourceFiles(options, out), 0) << out;
    for (const char* name : {"\tSonneButton\tBUTTON\t", "\tNeptunButton\tBUTTON\t", "\tRotationBt\tBUTTON\t",
                             "\tQuitButton\tBUTTON\t", "\tEarthInfoBox\t"})
        EXPECT_NE(out.find(name), std::string::npos) << name << "\n" << out;
    // Hidden at start: the about box and the other bodies' panels.
    for (const char* name : {"\tAppInfoBox\t", "\tMarsInfoBox\t", "\tInfoboxS\t"})
        EXPECT_EQ(out.find(name), std::string::npos) << name;
}
