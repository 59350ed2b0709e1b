#pragma once

#include "g3d/resources/InterfaceScale.h"

#include <initializer_list>
#include <string>

// The first of paths that does not open for reading, empty when all do: whether the
// files made for a scale are there (InterfaceScale.h names them).
std::string FirstMissing(std::initializer_list<std::string> paths);
