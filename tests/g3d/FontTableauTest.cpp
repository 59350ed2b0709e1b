#include "g3d/resources/GL_FontTableau.h"
#include "g3d/resources/PixelRange.h"
#include "base/ExitStatus.h"

#include "FontTestFiles.h"
#include "common/ScratchDir.h"
#include "common/TestGlEnvironment.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const int kWindow = 128;

const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new testwindow::Environment("font tests", kWindow, kWindow));

// text with the characters that a POSIX regular expression gives a meaning quoted.
std::string RegexQuoted(const std::string& text)
{
    std::string quoted;
    for (const char c : text)
    {
        if (std::string(".[]{}()\\*+?^$|").find(c) != std::string::npos)
            quoted += '\\';
        quoted += c;
    }
    return quoted;
}

std::string BakedFontDir()
{
    const char* run = std::getenv("DIEASTRULEN_RUNTIME_DIR");
    return std::string(run ? run : ".") + "/Resource/fonts";
}

// Tests that load the fixture font, written to a scratch folder of their own.
class FontFixtureTest : public testing::Test
{
protected:
    // The fixture font, loaded from its three files.
    CGL_FontTableau LoadFixture(const std::string& name)
    {
        const std::string dir = fontfixture::Write(folder, name);
        CGL_FontTableau font;
        EXPECT_TRUE(font.LoadFont(dir.c_str(), name.c_str(), kWindow));
        return font;
    }

    testfiles::ScratchDir folder;
};
using FontLoad = FontFixtureTest;
using FontLoadDeathTest = FontFixtureTest;
using FontDraw = FontFixtureTest;

// ---- measuring (glyph table only, no texture needed) ---------------------------

// A font that has read only its glyph table: the first count bytes of metrics.
CGL_FontTableau Measuring(const std::string& metrics, std::size_t count)
{
    CGL_FontTableau font;
    font.SetGlyphMetrics(reinterpret_cast<const unsigned char*>(metrics.data()), count);
    return font;
}

// Metrics with the one 16-byte record of code; every other code zero.
std::string OneRecord(int code, const unsigned char (&record)[16])
{
    std::string metrics(4096, '\0');
    metrics.replace(16 * code, 16, reinterpret_cast<const char*>(record), 16);
    return metrics;
}

TEST(FontMeasure, TextWidthSumsTheGlyphsOfUnsignedBytes)
{
    const CGL_FontTableau font = Measuring(fontfixture::MetricsBytes(), 4096);

    struct Case
    {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"", 0},     {"   ", 6},              // three spaces, two pixels each
        {"A", 3},    {"A A", 8}, {"\xE4", 2}, // code 228 has its own entry, not a negative index
        {"AzzA", 6},                          // the empty glyph adds nothing
        {"B", 0},                             // codes without a rectangle measure 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(font.TextWidth(c.text), c.width) << '"' << c.text << '"';
    EXPECT_EQ(font.LineHeight(), 4);
}

TEST(FontMeasure, ShortMetricsLeaveTheUnreadCodesZero)
{
    // Cut before the record of 'A' (code 65, bytes 1040-1055): the space glyph is
    // complete, 'A' and 228 are not read and therefore zero.
    const CGL_FontTableau font = Measuring(fontfixture::MetricsBytes(), 16 * 65);
    EXPECT_EQ(font.TextWidth(" "), 2);
    EXPECT_EQ(font.TextWidth("A\xE4"), 0);
    EXPECT_EQ(font.LineHeight(), 4);
}

TEST(FontMeasure, MetricsAreSignedLittleEndian)
{
    // Code 32: x1 = -2 (FE FF FF FF), y1 = 1, x2 = 0x0102 = 258, y2 = 17.
    const unsigned char record[16] = {0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0x02, 0x01, 0, 0, 17, 0, 0, 0};
    const CGL_FontTableau font = Measuring(OneRecord(32, record), 4096);
    EXPECT_EQ(font.glyphRect[32][0], -2);
    EXPECT_EQ(font.TextWidth(" "), 260);
    EXPECT_EQ(font.LineHeight(), 16);
}

TEST(FontMeasure, AbsurdRectanglesStayInThePixelRange)
{
    // Code 65: x1 = INT32_MIN, x2 = INT32_MAX; code 32: y1 = INT32_MIN, y2 = INT32_MAX.
    const unsigned char record[16] = {0, 0, 0, 0x80, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0};
    const unsigned char space[16] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    std::string metrics = OneRecord(65, record);
    metrics.replace(16 * 32, 16, reinterpret_cast<const char*>(space), 16);
    const CGL_FontTableau font = Measuring(metrics, 4096);
    EXPECT_EQ(font.TextWidth("AAA"), kMaxPixels);
    EXPECT_EQ(font.LineHeight(), kMaxPixels);
}

TEST(FontMeasure, GlyphsOutsideTheImageBecomeEmpty)
{
    std::string metrics(4096, '\0');
    const auto put = [&metrics](int code, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        const int32_t v[4] = {x1, y1, x2, y2};
        for (int k = 0; k < 4; ++k)
            for (int b = 0; b < 4; ++b)
                metrics[16 * code + 4 * k + b] = static_cast<char>((static_cast<uint32_t>(v[k]) >> (8 * b)) & 0xFF);
    };
    put('A', 0, 0, 8, 16);          // inside an 8 x 16 image, edges included
    put('B', 0, 0, 9, 16);          // one column too wide
    put('C', -1, 0, 4, 16);         // starts left of the image
    put('D', 4, 0, 2, 16);          // turned inside out
    put('E', 0, 0, 2147483647, 16); // huge
    CGL_FontTableau font = Measuring(metrics, 4096);
    EXPECT_EQ(font.EmptyGlyphsOutside(8, 16), 4);
    EXPECT_EQ(font.TextWidth("A"), 8);
    EXPECT_EQ(font.TextWidth("BCDE"), 0);
}

// ---- loading -------------------------------------------------------------------

TEST_F(FontLoad, FixtureGivesTextureAndTexCoords)
{
    const CGL_FontTableau font = LoadFixture("tiny");
    EXPECT_NE(font.textureName, 0u);
    EXPECT_EQ(font.textureWidth, fontfixture::kImageWidth);
    EXPECT_EQ(font.textureHeight, fontfixture::kImageHeight);
    EXPECT_EQ(font.screenHeight, kWindow);
    // 'A' spans x 2-5, rows 0-4 of an 8 x 4 image: s from x, t1 from the bottom edge.
    EXPECT_FLOAT_EQ(font.glyphTex['A'][0], 2.0f / 8.0f);
    EXPECT_FLOAT_EQ(font.glyphTex['A'][1], 1.0f);
    EXPECT_FLOAT_EQ(font.glyphTex['A'][2], 5.0f / 8.0f);
    EXPECT_FLOAT_EQ(font.glyphTex['A'][3], 0.0f);
    EXPECT_EQ(font.TextWidth("A A"), 8);
}

TEST_F(FontLoad, TwoFontsFromOneDirectoryHaveTheirOwnTextures)
{
    const CGL_FontTableau a = LoadFixture("tiny");
    const CGL_FontTableau b = LoadFixture("tiny");
    EXPECT_NE(a.textureName, 0u);
    EXPECT_NE(a.textureName, b.textureName);
}

TEST_F(FontLoad, MissingImageFailsWithMessageAndMeasuresZero)
{
    const std::string dir = fontfixture::Write(folder, "tiny");
    CGL_FontTableau font;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(font.LoadFont(dir.c_str(), "absent", kWindow));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** " + dir + "/absent.tga: cannot open the file\n***** " +
                                                          dir + "/A_absent.tga: cannot open the file\n" +
                                                          "***** Font loading failed\n");
    EXPECT_EQ(font.textureName, 0u);
    EXPECT_EQ(font.TextWidth("A A"), 0);
    EXPECT_EQ(font.LineHeight(), 0);
}

// A change of scale whose glyph image is there but cannot be decoded leaves nothing
// of the scale before: texts measure 0 and draw nothing, as for a first load.
TEST_F(FontLoad, AScaledImageThatFailsToDecodeLeavesNoMetricsOfTheEarlierScale)
{
    CGL_FontTableau font = LoadFixture("tiny");
    ASSERT_GT(font.TextWidth("A"), 0);
    const std::string dir = fontfixture::Write(folder, "tiny@2x");
    folder.Write("tiny@2x.tga", "not a TGA image");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(font.LoadFont(dir, "tiny", kWindow, CInterfaceScale::FromHalves(4)));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("***** Font loading failed\n"), std::string::npos);
    EXPECT_EQ(font.TextWidth("A A"), 0);
    EXPECT_EQ(font.LineHeight(), 0);
    for (int c = 0; c < CGL_FontTableau::kGlyphCount; ++c)
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(font.glyphRect[c][k], 0) << c;
            EXPECT_EQ(font.inkRect[c][k], 0) << c;
            EXPECT_EQ(font.glyphTex[c][k], 0.0f) << c;
            EXPECT_EQ(font.inkTex[c][k], 0.0f) << c;
        }
}

TEST_F(FontLoadDeathTest, MissingMetricsFileEndsTheProgramWithTheFaultStatus)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const std::string dir = fontfixture::Write(folder, "nobin", false);
    CGL_FontTableau font;
    // The message goes to standard output; the child points it at standard error
    // where the death test can see it. The child runs the test again from the
    // start, so it names a scratch folder of its own, which it removes as it ends.
    static std::string childFolder;
    childFolder = folder.Path();
    EXPECT_EXIT(
        {
            std::atexit([] { std::filesystem::remove_all(childFolder); });
            std::fflush(stdout);
            dup2(2, 1);
            font.LoadFont(dir.c_str(), "nobin", kWindow);
        },
        testing::ExitedWithCode(exitstatus::kFault),
        "^\\*\\*\\*\\*\\* file error: " + RegexQuoted(testing::TempDir()) + "[^\n]*/R_nobin\\.bin\n");
}

TEST_F(FontLoad, BakedFontsMeasureConsistently)
{
    const std::string dir = BakedFontDir();
    int previousHeight = 0;
    for (const char* name : {"sans12", "sans14", "sansbold18"})
    {
        SCOPED_TRACE(name);
        CGL_FontTableau font;
        ASSERT_TRUE(font.LoadFont(dir.c_str(), name, 768));
        const int space = font.TextWidth(" ");
        EXPECT_GT(space, 0);
        EXPECT_EQ(font.TextWidth("   "), 3 * space);
        EXPECT_EQ(font.TextWidth("Die Astrulen"), font.TextWidth("Die") + space + font.TextWidth("Astrulen"));
        EXPECT_GT(font.LineHeight(), previousHeight); // sizes 12, 14, 18 grow
        previousHeight = font.LineHeight();
        for (int c = 33; c < 127; ++c)
        {
            const int32_t* r = font.glyphRect[c];
            EXPECT_GT(r[2] - r[0], 0) << "code " << c;
            EXPECT_LE(r[2], font.textureWidth) << "code " << c;
            EXPECT_LE(r[3], font.textureHeight) << "code " << c;
            EXPECT_FLOAT_EQ(font.glyphTex[c][0], float(r[0]) / float(font.textureWidth));
            EXPECT_FLOAT_EQ(font.glyphTex[c][1], float(r[3]) / float(font.textureHeight));
        }
    }
}

// ---- drawing -------------------------------------------------------------------

void SetOverlayProjection()
{
    testwindow::ClearToOverlay(kWindow, kWindow);
}

// Red component of the pixel at GL window coordinates (x, y).
int RedAt(int x, int y)
{
    return testwindow::GlPixel(x, y).r;
}

TEST_F(FontDraw, TextLandsAtItsGuiPlaceTintedByTheCurrentColour)
{
    const CGL_FontTableau font = LoadFixture("tiny");
    SetOverlayProjection();
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    font.DrawText(" AzA", 10, 20);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // GUI rows 20-23 are GL rows 104-107. The transparent space covers x 10-11, the
    // two A glyphs x 12-14 and 15-17 (the empty 'z' does not advance).
    for (int y = 100; y < 112; ++y)
        for (int x = 6; x < 22; ++x)
        {
            const bool inside = y >= 104 && y <= 107 && x >= 12 && x <= 17;
            const testwindow::Rgba pixel = testwindow::GlPixel(x, y);
            EXPECT_EQ(pixel.r, inside ? 255 : 0) << "x " << x << " y " << y;
            EXPECT_EQ(pixel.g, 0) << "x " << x << " y " << y;
        }
}

TEST_F(FontDraw, TextAtGuiTopTouchesTheWindowTop)
{
    const CGL_FontTableau font = LoadFixture("tiny");
    SetOverlayProjection();
    font.DrawText("A", 0, 0);
    // A 4-pixel line at GUI y 0 stands on GL row 124; its top row is the window's top.
    EXPECT_EQ(RedAt(0, 127), 255);
    EXPECT_EQ(RedAt(2, 124), 255);
    EXPECT_EQ(RedAt(0, 123), 0);
    EXPECT_EQ(RedAt(3, 124), 0);
}

// Drawing that follows the text without texture coordinates of its own samples
// where the text left off, as it did when each glyph was drawn as its own quad.
TEST_F(FontDraw, GlyphsLeaveTheFontBoundAndTheLastGlyphsCornerCurrent)
{
    const CGL_FontTableau font = LoadFixture("tiny");
    SetOverlayProjection();
    glBindTexture(GL_TEXTURE_2D, 0);
    font.DrawGlyphs("zA ", 1.0f, 40.0f);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), font.textureName);
    float current[4] = {};
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, current);
    EXPECT_FLOAT_EQ(current[0], font.glyphTex[' '][2]);
    EXPECT_FLOAT_EQ(current[1], font.glyphTex[' '][3]);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FontDraw, GlyphsReturnTheEndOfTheLastGlyph)
{
    const CGL_FontTableau font = LoadFixture("tiny");
    SetOverlayProjection();
    EXPECT_FLOAT_EQ(font.DrawGlyphs("AzA", 1.5f, 40.0f), 7.5f);
    EXPECT_FLOAT_EQ(font.DrawGlyphs("", 1.5f, 40.0f), 1.5f);
}

} // namespace
