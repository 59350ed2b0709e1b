#pragma once

#include <string>
#include <vector>

// The list of baked files (data/baked-files.txt): one path per line, relative to the
// runtime folder; lines starting with '#' and empty lines are skipped. The build, the
// bake tool and the tests all read the same list.

// Reads the list in file order. Returns false with a reason in error when the file
// cannot be read or a line holds a blank, a tab or a carriage return (a path must be
// exactly the runtime-relative name).
bool ReadBakeManifest(const std::string& path, std::vector<std::string>& paths, std::string& error);
