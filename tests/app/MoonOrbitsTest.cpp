#include "app/MoonOrbits.h"

#include <gtest/gtest.h>
