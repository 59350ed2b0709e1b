// dieastrulen-check: checks the interface's resource files as the viewer loads them.
#include "tools/ResourceChecker.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    CCheckOptions options;
    std::string message;
    if (!ParseCheckArguments(argc, argv, options, message))
    {
        std::fputs(message.c_str(), stdout);
        return 2;
    }
    std::string out;
    const int status = CheckResourceFiles(options, out);
    std::fputs(out.c_str(), stdout);
    return status;
}
