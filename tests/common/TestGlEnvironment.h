#pragma once

#include "common/TestGlWindow.h"

#include <gtest/gtest.h>

namespace testwindow {

// A test program's window as a GoogleTest environment: opened before the first
// test, closed after the last. Register one with
//   testing::AddGlobalTestEnvironment(new testwindow::Environment("title", w, h));
class Environment : public testing::Environment
{
public:
    Environment(const char* title, int width, int height) : title(title), width(width), height(height) {}
    void SetUp() override { window = Open(title, width, height); }
    void TearDown() override { Close(window); }

private:
    const char* title;
    int width;
    int height;
    int window = 0;
};

} // namespace testwindow
