/*
 * Checks how CGL_MouseState takes button events through StoreButton: each call moves the pointer,
 * while the button number and its state change only for an index inside the table.
 */
#include "app/GL_Window.h"

#include <gtest/gtest.h>

TEST(MouseState, StartsWithEveryButtonUp)
{
    const CGL_MouseState mouse;
    for (int state : mouse.buttonState)
        EXPECT_EQ(state, 1);
}

TEST(MouseState, WheelEventsUpdateTheirButtonLikeAnyOther)
{
    CGL_MouseState mouse;
    mouse.StoreButton(3, 0, 10, 20);
    EXPECT_EQ(mouse.button, 3);
    EXPECT_EQ(mouse.buttonState[3], 0);
    mouse.StoreButton(4, 1, 11, 21);
    EXPECT_EQ(mouse.button, 4);
    EXPECT_EQ(mouse.buttonState[4], 1);
    EXPECT_EQ(mouse.x, 11);
    EXPECT_EQ(mouse.y, 21);
}

TEST(MouseState, ButtonIndexOutsideTheTableOnlyMovesThePointer)
{
    CGL_MouseState mouse;
    mouse.StoreButton(0, 0, 1, 2);
    // 5 is the first index past the table and -1 lies before it; button 0, pressed above, must
    // stay the only one at 0.
    for (int index : {5, 7, -1})
    {
        mouse.StoreButton(index, 0, 30, 40);
        EXPECT_EQ(mouse.button, 0);
        EXPECT_EQ(mouse.x, 30);
        EXPECT_EQ(mouse.y, 40);
    }
    const int expected[CGL_MouseState::kButtons] = {0, 1, 1, 1, 1};
    for (int i = 0; i < CGL_MouseState::kButtons; ++i)
        EXPECT_EQ(mouse.buttonState[i], expected[i]) << "button " << i;
}
