// The file replacement's removal of abandoned temporary files whose times need more than
// 32 bits: the i386 program must read them as the x86-64 one does.

#include "base/ReplaceFile.h"
#include "common/ScratchDir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "common/EndedProcess.h"

#include <gtest/gtest.h>

namespace {

static_assert(sizeof(time_t) == 8, "the test sets times beyond 32-bit seconds (_TIME_BITS=64)");

bool Exists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

TEST(ReplaceFile, AbandonedTemporaryFilesOfTimesBeyond32BitSeconds)
{
    const struct
    {
        const char* what;
        time_t modified;
        bool removed;
    } cases[] = {
        {"1 January 1900: long abandoned", -2208988800, true},
        {"1 January 2100: not a minute old", 4102444800, false},
    };
    const long died = EndedProcessId();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const testfiles::ScratchDir dir;
        const std::string left =
            dir.Write(TemporaryName("settings.txt", died, ThisHostForTemporaryNames()), "LANG\tEN\n");
        const timespec times[2] = {{c.modified, 0}, {c.modified, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, left.c_str(), times, 0), 0);
        EXPECT_EQ(ReplaceFile(dir.File("settings.txt"), "LANG\tDE\n"), "");
        EXPECT_EQ(Exists(left), !c.removed);
        std::ifstream written(dir.File("settings.txt"));
        std::string line;
        EXPECT_TRUE(std::getline(written, line) && line == "LANG\tDE");
    }
}

} // namespace
