#include "app/CivilMoment.h"

#include <gtest/gtest.h>
