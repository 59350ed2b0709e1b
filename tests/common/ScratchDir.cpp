/*
 * Makes a folder under a unique name in the constructor, writes files below it on request and
 * deletes the whole tree in the destructor, with an empty path marking a folder that was never
 * made.
 */
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testfiles {

namespace {

// The running test's suite and name, as one file-name part.
std::string TestName()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "_" + info->name() : "scratch";
    for (char& c : name)
    {
        if (c == '/')
            c = '_'; // parameterised tests name their instances with "/"
    }
    return name;
}

} // namespace

ScratchDir::ScratchDir()
{
    std::string pattern = testing::TempDir() + TestName() + "-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
    {
        ADD_FAILURE() << "cannot make a scratch folder " << pattern;
        return;
    }
    path = pattern + "/";
}

ScratchDir::~ScratchDir()
{
    // Takes the file system error that remove_all would otherwise throw out of the destructor.
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove_all(path, ignored);
}

std::string ScratchDir::Write(const std::string& name, const std::string& bytes) const
{
    const std::string file = File(name);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
}

} // namespace testfiles
