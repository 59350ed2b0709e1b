#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

// A test that sets TZ (UseZone) and gives the former value back afterwards.
class CZoneKeptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* former = std::getenv("TZ");
        hadTz = former != nullptr;
        if (hadTz)
            formerTz = former;
    }
    void TearDown() override
    {
        if (hadTz)
            setenv("TZ", formerTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* name)
    {
        setenv("TZ", name, 1);
        tzset();
    }

private:
    bool hadTz = false;
    std::string formerTz;
};
