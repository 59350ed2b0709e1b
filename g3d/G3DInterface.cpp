#include "g3d/G3DInterface.h"

// FIXME: the resource list does not exist yet; until it does, every command
// finds nothing loaded and answers 0.
bool CG3DInterface::Init(const char* /*fileName*/, CG3DGlobals* /*globals*/)
{
    return true;
}

int CG3DInterface::Command(int /*command*/, void* /*data*/)
{
    return 0;
}
