// libFuzzer target for the resource-file reader. Each input is written as the top
// file "fuzz.r3d" of a private scratch directory that also holds files to include:
// "a.r3d" includes the top file back (a cycle through another file), "b.r3d" opens a
// block comment and never closes it, "dir" is a directory. Every token is then run
// through the number conversions.
//
// Seeds: tests/data/g3d/*.r3d. Checks beyond the sanitizers: the shape of every
// line, and that no file handle stays open after a read.

#include "g3d/TokenLine.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string gDirectory; // scratch directory, ends in "/"

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void WriteFile(const std::string& name, const char* bytes, std::size_t size)
{
    std::ofstream out(gDirectory + name, std::ios::binary | std::ios::trunc);
    out.write(bytes, static_cast<std::streamsize>(size));
    Check(out.good());
}

void RemoveScratch()
{
    std::error_code error;
    std::filesystem::remove_all(gDirectory, error);
}

int LowestFreeDescriptor()
{
    const int descriptor = dup(0);
    close(descriptor);
    return descriptor;
}

void CheckLine(const CTokenLine& line)
{
    Check(!line.tokens.empty());
    Check(line.line >= 1);
    Check(!line.file.empty());
    for (const std::string& token : line.tokens)
    {
        Check(token.find_first_of(std::string("\t\r\n#\0", 5)) == std::string::npos);
        int value = 12345;
        if (!TryParseInt(token, value))
            Check(value == 12345 && ParseInt(token) == 0);
        else
            Check(ParseInt(token) == value);
        const float number = ParseFloat(token);
        Check(number == number); // never NaN
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-token-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    gDirectory = pattern + "/";
    std::atexit(RemoveScratch);
    const char a[] = "A\n$INCLUDE\tfuzz.r3d\nA3\n";
    const char b[] = "B\n/*\nhidden\n";
    WriteFile("a.r3d", a, sizeof a - 1);
    WriteFile("b.r3d", b, sizeof b - 1);
    std::filesystem::create_directory(gDirectory + "dir");
    // The reader reports missing files and cycles on standard output.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A name climbing out of the scratch directory could reach a device such as
    // /dev/zero that never ends; the reader trusts its files, the fuzzer does not.
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("../") != std::string::npos)
        return 0;
    WriteFile("fuzz.r3d", text.data(), text.size());
    // Measured around each input: libFuzzer itself may keep a descriptor open between
    // inputs (the pipe to its symbolizer when it names a newly reached function).
    const int freeBefore = LowestFreeDescriptor();
    std::vector<CTokenLine> lines;
    ReadTokenFileChecked(lines, gDirectory, "fuzz.r3d");
    for (const CTokenLine& line : lines)
        CheckLine(line);
    Check(LowestFreeDescriptor() == freeBefore);
    return 0;
}
