#include "g3d/resources/FaultEnd.h"

#include <cstdio>
#include <cstdlib>

bool gFaultThrows = false;

void EndOnFault()
{
    std::fflush(stdout);
    if (gFaultThrows)
        throw CFaultStop();
    std::exit(0);
}
