#include "app/SkyClock.h"

#include <gtest/gtest.h>
