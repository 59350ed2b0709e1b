#include "app/Ephemeris.h"

#include <gtest/gtest.h>
