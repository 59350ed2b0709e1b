#include "app/BodyInfo.h"
#include "app/Presenter.h"

#include <gtest/gtest.h>

// Next and previous walk the body bar's order (the Sun, Merkur outwards to Neptun) round.
TEST(Presenter, StepsThroughTheBodyBarsOrderRound)
{
    const int barOrder[] = {kSunIndex, 0, 1, 2, 3, 4, 5, 6, 7};
    const int count = static_cast<int>(sizeof barOrder / sizeof barOrder[0]);
    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ(CPresenter::StepBody(barOrder[i], 1), barOrder[(i + 1) % count]) << "after " << barOrder[i];
        EXPECT_EQ(CPresenter::StepBody(barOrder[i], -1), barOrder[(i + count - 1) % count]) << "before " << barOrder[i];
    }
}

TEST(Presenter, TheBlankKeyBlacksOutAndBringsBack)
{
    CPresenter presenter;
    EXPECT_FALSE(presenter.Blanked());
    presenter.ToggleBlank();
    EXPECT_TRUE(presenter.Blanked());
    presenter.ToggleBlank();
    EXPECT_FALSE(presenter.Blanked());
}
