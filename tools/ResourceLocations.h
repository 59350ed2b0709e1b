#pragma once

#include <map>
#include <set>
#include <string>

class CG3DResourceList;

// Where each resource of a loaded file is defined: the first NAME line of each name,
// read from the same lines the loader reads, and which files those lines came from.
class CResourceLocations
{
public:
    explicit CResourceLocations(const CG3DResourceList& list);

    std::string topFile;             // the file the load started from, as the loader names it
    std::set<std::string> filesRead; // every file an $INCLUDE read, and the top file

    // "file line n" of the NAME line of name, or the top file when there is none.
    std::string Of(const std::string& name) const;

private:
    struct CLocation
    {
        std::string file;
        int line = 0;
    };
    std::map<std::string, CLocation> names;
};
