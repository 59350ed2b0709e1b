// Strings, text fields and tooltips; the GL window of this program is opened
// here for the button tests as well.
#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTextfield.h"
#include "g3d/resources/G3DResourceTooltipp.h"
#include "g3d/resources/PixelRange.h"

#include "FontTestFiles.h"
#include "Placement.h"
#include "ScreenGlobals.h"
#include "common/ScratchDir.h"
#include "common/TestGlEnvironment.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kWindow = 128;

const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new testwindow::Environment("text tests", kWindow, kWindow));

// Globals of a kWindow x kWindow window and the fixture font (space 2 wide, 'A'
// 3 wide, line height 4).
class TextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(font.LoadFont(fontfixture::Write(fontFolder, "tiny"), "tiny", kWindow));
        font.name = "Font";
    }

    CScreenGlobals globals{kWindow, kWindow};
    testfiles::ScratchDir fontFolder;
    CG3DResourceFont font;
};

void SetOverlayProjection()
{
    testwindow::ClearToOverlay(kWindow, kWindow);
}

using testwindow::GuiPixel;
using testwindow::Rgba;

// ---- strings -------------------------------------------------------------------

TEST_F(TextTest, StringShowsTheLanguageSlotOrFallsBackToSlotZero)
{
    struct Case
    {
        int language;
        const char* en;
        const char* expected;
    };
    const Case cases[] = {
        {LANGUAGE_GERMAN, "Sun", "Sonne"},
        {LANGUAGE_ENGLISH, "Sun", "Sun"},
        {LANGUAGE_ENGLISH, "", "Sonne"}, // empty English text: German
        {LANGUAGE_FRENCH, "Sun", "Soleil"},
        {5, "Sun", "Sonne"}, // slot 5 empty
        {9, "Sun", "Sonne"}, // no such slot
        {-1, "Sun", "Sonne"},
    };
    for (const Case& c : cases)
    {
        CG3DResourceString s;
        s.text[LANGUAGE_GERMAN] = "Sonne";
        s.text[LANGUAGE_ENGLISH] = c.en;
        s.text[LANGUAGE_FRENCH] = "Soleil";
        globals.language = c.language;
        EXPECT_EQ(s.DisplayedText(), c.expected) << "language " << c.language;
    }
}

TEST_F(TextTest, StringSizeFollowsTheLanguageAndNeedsAFont)
{
    CG3DResourceString s;
    s.text[LANGUAGE_GERMAN] = "AA";
    s.text[LANGUAGE_ENGLISH] = "A A A";
    EXPECT_EQ(s.UnscaledWidth(), 0);
    EXPECT_EQ(s.UnscaledHeight(), 0);
    CG3DPos pos;
    s.Draw(pos); // nothing to draw without a font
    EXPECT_FALSE(s.IsInside(pos, 0, 0)) << "a string without a font is never hit";

    CG3DResource image(ERES_IMAGE);
    s.SetReference(&image); // ignored
    EXPECT_EQ(s.font, nullptr);
    s.SetReference(&font);
    EXPECT_EQ(s.UnscaledWidth(), 6);
    globals.language = LANGUAGE_ENGLISH;
    EXPECT_EQ(s.UnscaledWidth(), 13);
    EXPECT_EQ(s.UnscaledHeight(), 4);
    EXPECT_TRUE(s.IsInside(pos, 13, 4));
    EXPECT_FALSE(s.IsInside(pos, 14, 4));
}

TEST_F(TextTest, StringTintAndRestore)
{
    const float red[4] = {1, 0, 0, 1};
    CG3DResourceString s;
    s.text[LANGUAGE_GERMAN] = "A";
    s.SetReference(&font);
    SetOverlayProjection();

    // Without a tint the current GL colour applies.
    glColor4f(0, 1, 0, 1);
    CG3DPos pos = At(10, 20);
    s.Draw(pos);
    EXPECT_EQ(GuiPixel(11, 21).g, 255);

    s.strColor = red;
    s.color = globals.rolloverColor;
    s.SetState(STATE_RESET); // only STATE_LEAVE restores
    EXPECT_EQ(s.color, globals.rolloverColor);
    s.SetState(STATE_LEAVE);
    EXPECT_EQ(s.color, red);
    pos.x = 30;
    s.Draw(pos);
    const Rgba drawn = GuiPixel(31, 21);
    EXPECT_EQ(drawn.r, 255);
    EXPECT_EQ(drawn.g, 0);
    float current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[1], 1.0f) << "white restored after a tinted draw";
}

TEST_F(TextTest, LabelIsDrawnAtGlCoordinatesWithTheStringsFont)
{
    CG3DResourceString s;
    s.text[LANGUAGE_GERMAN] = "stored";
    s.SetReference(&font);
    SetOverlayProjection();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    s.DrawLabel("A", 40.0f, 10.0f); // GL y 10 upwards: GUI rows 114-117
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    EXPECT_EQ(GuiPixel(41, 115).r, 255);
    EXPECT_EQ(GuiPixel(44, 115).r, 0);
}

// ---- text fields ---------------------------------------------------------------

TEST(Textfield, TypingAppendsUpToMaxLengthAndBackspaceRemoves)
{
    struct Case
    {
        const char* start;
        int maxLength;
        std::vector<unsigned char> keys;
        const char* expected;
    };
    const Case cases[] = {
        {"", 5, {'a', 'b'}, "ab"},
        {"abc", 3, {'d'}, "abc"}, // full: dropped
        {"ab", 3, {'c', 'd', 8, 'e'}, "abe"},
        {"", 3, {8, 8}, ""}, // backspace on empty
        {"", 4, {127, 0xE4, 0xFF, ' '}, "\x7F\xE4\xFF "},
        {"x", 9, {13, 9, 27, 0, 31}, "x"}, // control codes ignored
        {"", 0, {'a'}, ""},                // no TPARAMS: nothing fits
    };
    for (const Case& c : cases)
    {
        CG3DResourceTextfield field;
        field.text = c.start;
        field.maxLength = c.maxLength;
        for (unsigned char k : c.keys)
            field.TypeChar(k);
        EXPECT_EQ(field.text, c.expected) << "start \"" << c.start << '"';
    }
}

// Drawing is done every frame: a focused field prints nothing while it is drawn.
TEST_F(TextTest, FocusedFieldBlinksInPhasesOfPeriodPlusOneFrames)
{
    CG3DResourceTextfield field;
    field.name = "Field";
    field.SetReference(&font);
    field.focused = true;
    SetOverlayProjection();
    testing::internal::CaptureStdout();
    std::vector<bool> shown;
    const int frames = 50 + 51 * 3;
    for (int frame = 0; frame < frames; ++frame)
    {
        CG3DPos pos;
        field.Draw(pos);
        shown.push_back(field.cursorOn);
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    // The 51st draw turns the cursor on; from then on phases of 51 draws alternate.
    for (int frame = 0; frame < frames; ++frame)
        EXPECT_EQ(shown[frame], frame >= 50 && (frame - 50) / 51 % 2 == 0) << "frame " << frame;
    EXPECT_EQ(trace, "");

    field.focused = false; // unfocused draws do not advance the phase
    const int counter = field.blinkCounter;
    CG3DPos pos;
    field.Draw(pos);
    EXPECT_EQ(field.blinkCounter, counter);
}

TEST_F(TextTest, UnfocusedFieldTextIsDarkBlueWhateverItsColour)
{
    const float red[4] = {1, 0, 0, 1};
    CG3DResourceTextfield field;
    field.name = "Field";
    field.SetReference(&font);
    field.color = red;
    field.text = "A";
    field.textX = 4;
    field.textY = 2;
    SetOverlayProjection();
    CG3DPos pos = At(10, 10);
    field.Draw(pos);
    const Rgba unfocused = GuiPixel(15, 13);
    EXPECT_EQ(unfocused.r, 0);
    EXPECT_EQ(unfocused.b, 51); // 0.2 of 255

    field.focused = true;
    field.Draw(pos);
    EXPECT_EQ(GuiPixel(15, 13).r, 255);
}

TEST(Textfield, HitTestUsesTheBackgroundWithBoundsIncluded)
{
    CG3DResourceImage image;
    image.irect[0] = CG3DRect{0, 0, 20, 10};
    CG3DResourceTextfield field;
    const CG3DPos pos = At(100, 50, 2);
    EXPECT_FALSE(field.IsInside(pos, 100, 50)) << "a field without image is never hit";
    field.SetReference(&image);
    struct Case
    {
        int x, y;
        bool hit;
    };
    const Case cases[] = {{100, 50, true}, {140, 60, true}, {141, 60, false}, {120, 61, false}, {99, 55, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Hits(field, pos, c.x, c.y), c.hit) << c.x << ", " << c.y;
    }
}

// ---- tooltips ------------------------------------------------------------------

TEST_F(TextTest, TooltipTakesTheGlobalColoursAndStaysInsideTheWindow)
{
    globals.ttFontColor[0] = 0.5f;
    CG3DResourceTooltipp tip;
    EXPECT_EQ(tip.boxColor[0], globals.ttBoxColor);
    EXPECT_EQ(tip.frameColor[0], globals.ttFrameColor);

    CG3DResourceString s;
    s.text[LANGUAGE_GERMAN] = "AAAA"; // 12 wide, 4 high
    s.SetReference(&font);
    CG3DResource other(ERES_FONT);
    tip.SetReference(&other);
    EXPECT_EQ(tip.text, nullptr);
    EXPECT_EQ(tip.UnscaledWidth(), 0);
    tip.SetReference(&s);
    EXPECT_EQ(s.color, globals.ttFontColor);
    EXPECT_EQ(s.strColor, globals.ttFontColor);
    EXPECT_EQ(tip.UnscaledWidth(), 12);

    SetOverlayProjection();
    struct Case
    {
        float x, y, expectX, expectY;
    };
    const Case cases[] = {
        {10, 10, 10, 10},
        {120, 10, kWindow - 28, 10}, // box 28 wide ends at the right edge
        {10, 125, 10, kWindow - 6},  // box 6 high ends at the bottom edge
    };
    for (const Case& c : cases)
    {
        CG3DPos pos = At(c.x, c.y);
        tip.Draw(pos);
        EXPECT_EQ(pos.x, c.expectX);
        EXPECT_EQ(pos.y, c.expectY);
        EXPECT_EQ(tip.frect.x2, 28);
        EXPECT_EQ(tip.frect.y2, 6);
    }
}

TEST_F(TextTest, TooltipBoxSurroundsTheText)
{
    const float blue[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        globals.ttBoxColor[i] = blue[i];
    globals.ttFontColor[0] = globals.ttFontColor[3] = 1.0f;
    CG3DResourceTooltipp tip;
    CG3DResourceString s;
    s.text[LANGUAGE_GERMAN] = "A";
    s.SetReference(&font);
    tip.SetReference(&s);
    SetOverlayProjection();
    CG3DPos pos = At(40, 40);
    tip.Draw(pos);
    // Box x 32 to 51 (8 left of the text, 8 right of its 3 pixels), y 40 to 46.
    EXPECT_EQ(GuiPixel(33, 44).b, 255);
    EXPECT_EQ(GuiPixel(50, 44).b, 255);
    EXPECT_EQ(GuiPixel(53, 44).b, 0);
    const Rgba text = GuiPixel(41, 41);
    EXPECT_EQ(text.r, 255);
    EXPECT_EQ(text.b, 0);
}

// Offsets from a damaged file reach the casts to int pixels; they are held to the
// pixel range first (the sanitizer build reports any cast or sum that overflows).
TEST_F(TextTest, ExtremePositionsAndGlyphSizesStayInThePixelRange)
{
    CG3DResourceString s;
    s.text[0] = "A";
    s.SetReference(&font);
    SetOverlayProjection();
    for (float x : {2147483647.0f, -3.0e38f, 3.0e38f})
    {
        CG3DPos pos;
        pos.x = x;
        pos.y = x;
        s.Draw(pos);
    }
    EXPECT_EQ(GuiPixel(0, 0).r, 0);

    // Glyphs 2^31 - 1 wide and high, as a damaged metrics file gives them.
    std::string metrics(4096, '\0');
    for (int c = 0; c < 256; ++c)
        for (int k : {2, 3})
            metrics.replace(16 * c + 4 * k, 4, "\xFF\xFF\xFF\x7F", 4);
    font.SetGlyphMetrics(reinterpret_cast<const unsigned char*>(metrics.data()), metrics.size());
    CG3DResourceTooltipp tip;
    tip.SetReference(&s);
    CG3DPos pos;
    tip.Draw(pos);
    EXPECT_EQ(tip.frect.x2, kMaxPixels + 16); // text width plus the margins
}

} // namespace
