#include "app/SolarSystem.h"

// FIXME: settings are not read or written yet.
void CSolarSystem::ReadSettings()
{
    bodyIndex = 2;
    globals->language = 0;
}

void CSolarSystem::WriteSettings() const
{
}
