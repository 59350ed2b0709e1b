#pragma once

#include <string>

namespace testfiles {

// A fresh, empty folder for the files one test writes, removed with everything in
// it when the object goes. The folder lies below GoogleTest's temporary folder and
// its name holds the running test's name and a unique ending, so the cases of a
// program may run as parallel processes, also from several build folders.
class ScratchDir
{
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return path; }

    // The path of name inside the folder; name may hold subfolders.
    std::string File(const std::string& name) const { return path + name; }

    // Writes bytes as the file name (its subfolders created) and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string path;
};

} // namespace testfiles
