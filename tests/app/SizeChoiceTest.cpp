// The Sun view's size choice through its own interface.
#include "app/SizeChoice.h"

#include "app/BodyInfo.h"
#include "app/ResourceNames.h"
#include "common/RecordedTexts.h"

#include <gtest/gtest.h>

// To scale, the Sun's radius stands to the Earth's orbit as 0.00465 AU to 1 AU (IAU nominal
// solar radius 695,700 km; the fact panel's diameter 1,392,700 km), within 1 %.
TEST(SizeChoice, ToScaleTheSunsRadiusIsItsShareOfAnAstronomicalUnit)
{
    const float sun = CSizeChoice::TrueScale() * SunViewSunRadius();
    const float earthOrbit = gSonneTable[3].orbitRadius;
    EXPECT_NEAR(sun / earthOrbit, 0.00465f, 0.01f * 0.00465f);
    EXPECT_NEAR(1.0f / CSizeChoice::TrueScale(), 40.0f, 1.0f) << "the enlarged bodies are about 40 times too large";
}

// The button says which sizes are shown, and that the Sun is drawn larger where it must be,
// in the language shown; its words are written only when they change.
TEST(SizeChoice, TheButtonSaysWhichSizesAreShown)
{
    CRecordedTexts texts;
    texts.words[guiname::kSizesWords][0] = {"Größen 40fach", "Größen maßstabsgetreu", "Maßstabsgetreu, Sonne größer",
                                            "40fach, Sonne größer"};
    texts.words[guiname::kSizesWords][1] = {"Sizes 40 times", "Sizes to scale", "To scale, Sun enlarged",
                                            "40 times, Sun larger"};
    CSizeChoice sizes;
    EXPECT_FALSE(sizes.TrueSizes()) << "a first start shows the bodies enlarged";
    EXPECT_TRUE(sizes.UpdateText(texts, 0, false));
    EXPECT_EQ(texts.texts[guiname::kSizesText], "Größen 40fach");
    EXPECT_TRUE(sizes.UpdateText(texts, 0, true));
    EXPECT_EQ(texts.texts[guiname::kSizesText], "40fach, Sonne größer") << "zoomed far out, the Sun is larger still";
    sizes.Toggle();
    EXPECT_EQ(sizes.Choice(), ESizeChoice::True);
    EXPECT_TRUE(sizes.UpdateText(texts, 0, false));
    EXPECT_EQ(texts.texts[guiname::kSizesText], "Größen maßstabsgetreu");
    EXPECT_TRUE(sizes.UpdateText(texts, 0, true));
    EXPECT_EQ(texts.texts[guiname::kSizesText], "Maßstabsgetreu, Sonne größer");
    EXPECT_TRUE(sizes.UpdateText(texts, 1, true));
    EXPECT_EQ(texts.texts[guiname::kSizesText], "To scale, Sun enlarged");
    sizes.Toggle();
    EXPECT_EQ(sizes.Choice(), ESizeChoice::Enlarged);
}
