#include "g3d/resources/FaultEnd.h"

void CFaultEndThrows::End()
{
    // What was reported before the end reaches its destination, as at a real end.
    Previous().Flush();
    throw CFaultStop();
}
