// Drawing of boxes, images, clip frames, dialogs and lines, read back from a GL
// window with one GL unit per pixel (the orthographic overlay projection).

#include "Placement.h"
#include "ScreenGlobals.h"
#include "common/TestGlEnvironment.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceDialog.h"
#include "g3d/resources/G3DResourceFrame.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceLine.h"
#include "g3d/resources/G3DResourceTableau.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const int kWidth = 256;
const int kHeight = 192;

// Initialising this constant registers the environment before main runs. googletest takes
// ownership of the object, so nothing here deletes it.
const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new testwindow::Environment("container tests", kWidth, kHeight));

using testwindow::GlPixel;
using testwindow::GuiPixel;
using testwindow::Rgba;

// Whether the colours of a and b differ by 2 at most a component; alpha is not
// compared.
bool Near(const Rgba& a, const Rgba& b)
{
    // Half intensity is 127.5 of 255, which may be stored as 127 or 128; the tolerance accepts
    // either.
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

class ContainerDrawTest : public testing::Test
{
protected:
    CScreenGlobals globals{kWidth, kHeight};

    // Every test starts from a cleared window, so a pixel that reads black was not drawn by that
    // test.
    void SetUp() override { testwindow::ClearToOverlay(kWidth, kHeight); }
};

const Rgba kBlack = {0, 0, 0, 0};
const Rgba kRed = {255, 0, 0, 255};
const Rgba kGreen = {0, 255, 0, 255};

TEST_F(ContainerDrawTest, BoxFillIsBlendedOutlineIsNot)
{
    // Both colours have alpha 0.5, so the result tells whether blending was on: the fill should
    // read 128 and the outline the full 255.
    const float halfRed[4] = {1, 0, 0, 0.5f};
    const float halfGreen[4] = {0, 1, 0, 0.5f};
    CG3DResourceBox filled, outlined;
    filled.frect = outlined.frect = CG3DRect{0, 0, 40, 20};
    filled.boxColor[0] = halfRed;
    outlined.frameColor[0] = halfGreen;

    // The fill covers x 20 to 59 and y 30 to 49, so columns and rows 60 and 50 are the first ones
    // outside.
    CG3DPos left = At(20, 30);
    filled.Draw(left);
    // At scale 2 the outline runs from x = 120 to 120 + 2 * 40 = 200.
    CG3DPos right = At(120, 30, 2, 2); // 80 x 40
    outlined.Draw(right);
    glFinish();

    EXPECT_TRUE(Near(GuiPixel(40, 40), Rgba{128, 0, 0, 0})) << "half red over black";
    EXPECT_TRUE(Near(GuiPixel(20, 30), Rgba{128, 0, 0, 0})) << "top-left pixel filled";
    EXPECT_TRUE(Near(GuiPixel(59, 49), Rgba{128, 0, 0, 0})) << "bottom-right pixel filled";
    EXPECT_TRUE(Near(GuiPixel(60, 40), kBlack));
    EXPECT_TRUE(Near(GuiPixel(40, 50), kBlack));
    EXPECT_TRUE(Near(GuiPixel(20, 29), kBlack)) << "no outline without an outline colour";

    EXPECT_TRUE(Near(GuiPixel(120, 50), kGreen)) << "left edge drawn opaque: no blending";
    EXPECT_TRUE(Near(GuiPixel(200, 50), kGreen)) << "right edge at 80 pixels with scale 2";
    EXPECT_TRUE(Near(GuiPixel(160, 50), kBlack)) << "an outline only";

    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // A sum of 4 means all four components are 1. Drawing must leave white behind, because the
    // current colour would tint whatever is drawn next.
    EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f) << "white restored";
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(ContainerDrawTest, EmptySlotDrawsNoColourButTheChildren)
{
    const float red[4] = {1, 0, 0, 1};
    CG3DResourceBox button, label;
    button.frect = CG3DRect{0, 0, 100, 50};
    button.boxColor[0] = red;
    label.frect = CG3DRect{0, 0, 10, 10};
    label.boxColor[0] = red;
    button.children.emplace_back("Label", &label);
    button.children.back().opos.x = 50;

    CG3DPos pos = At(10, 10);
    // Slot 1 of the button has no colour, so its own area stays black. The label is still drawn,
    // at x 10 + 50 = 60 to 70.
    button.BoxDraw(1, pos);
    glFinish();
    EXPECT_TRUE(Near(GuiPixel(20, 20), kBlack));
    EXPECT_TRUE(Near(GuiPixel(65, 15), kRed));
}

TEST_F(ContainerDrawTest, ImageRectangleIsStretchedOverItsScaledSize)
{
    // 2 x 2 RGBA texture, row 0 the picture's top: red, green / blue, white.
    const unsigned char texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    CG3DResourceTableau tableau;
    glGenTextures(1, &tableau.textureName);
    glBindTexture(GL_TEXTURE_2D, tableau.textureName);
    // Nearest filtering keeps each texel a solid block with no mixed colours at the borders. The
    // default minifying filter also expects mipmaps, and only level 0 is loaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    tableau.textureWidth = tableau.textureHeight = 2;

    CG3DResourceImage image;
    image.irect[0] = CG3DRect{0, 0, 2, 2};
    image.irect[1] = CG3DRect{1, 0, 1, 2}; // empty
    image.SetReference(&tableau);
    // An empty rectangle gives 0 and must leave the window untouched, which the pixel at (5, 5)
    // confirms later.
    EXPECT_EQ(image.DrawRect(1, At(0, 0)), 0);
    // Two texels at scale 8 cover 16 pixels: x 10 to 25 and y 20 to 35, with the colours changing
    // at x = 18 and y = 28.
    CG3DPos pos = At(10, 20, 8, 8);
    image.Draw(pos);
    glFinish();

    EXPECT_TRUE(Near(GuiPixel(12, 22), kRed));
    EXPECT_TRUE(Near(GuiPixel(17, 27), kRed)) << "one texel covers 8 x 8 pixels";
    EXPECT_TRUE(Near(GuiPixel(20, 22), kGreen));
    EXPECT_TRUE(Near(GuiPixel(12, 30), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(GuiPixel(25, 35), Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(Near(GuiPixel(26, 22), kBlack)) << "stretched, not tiled";
    EXPECT_TRUE(Near(GuiPixel(5, 5), kBlack)) << "the empty rectangle drew nothing";
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    tableau.DeleteTexture();
}

TEST_F(ContainerDrawTest, ClipFrameClipsToItsGlRectangle)
{
    const float red[4] = {1, 0, 0, 1};
    CG3DResourceBox everywhere;
    // Twice the window's size, so that even when shifted by -50 the box still covers the whole
    // window and only the clipping can leave black pixels.
    everywhere.frect = CG3DRect{0, 0, 2 * kWidth, 2 * kHeight};
    everywhere.boxColor[0] = red;
    CG3DResourceClipframe clip;
    clip.frect = CG3DRect{10, 20, 60, 50}; // GL window coordinates, origin bottom-left
    clip.children.emplace_back("Everywhere", &everywhere);

    // The same pixels at two placements: the rectangle does not follow the frame.
    for (const float at : {0.0f, -50.0f})
    {
        SCOPED_TRACE(at);
        // Without this the second placement could pass on pixels left over from the first.
        glClear(GL_COLOR_BUFFER_BIT);
        CG3DPos pos = At(at, at);
        clip.Draw(pos);
        glFinish();
        EXPECT_TRUE(Near(GlPixel(10, 20), kRed)) << "GL pixel (10, 20)";
        EXPECT_TRUE(Near(GlPixel(59, 49), kRed)) << "GL pixel (59, 49)";
        EXPECT_TRUE(Near(GlPixel(60, 30), kBlack));
        EXPECT_TRUE(Near(GlPixel(30, 50), kBlack));
        EXPECT_TRUE(Near(GlPixel(9, 30), kBlack));
        EXPECT_TRUE(Near(GlPixel(30, 19), kBlack));
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    }
}

TEST_F(ContainerDrawTest, DialogDrawsItsBoxAtItsPlacementThenItsChildren)
{
    const float red[4] = {1, 0, 0, 1};
    const float green[4] = {0, 1, 0, 1};
    CG3DResourceBox background, child;
    background.frect = CG3DRect{0, 0, 50, 50};
    background.boxColor[0] = red;
    child.frect = CG3DRect{0, 0, 10, 10};
    child.boxColor[0] = green;
    CG3DResourceDialog dialog;
    dialog.SetReference(&background);
    dialog.children.emplace_back("Child", &child);
    // The child is centred by (50 - 10) / 2 = 20, so it covers 120 to 130 on both axes and (125,
    // 125) is its middle.
    dialog.children.back().align = CENTER_CENTER;

    CG3DPos pos = At(100, 100);
    // The dialog is drawn directly and not through a link, so the size its children are aligned in
    // has to be given by hand.
    pos.width = pos.height = 50; // as its link would place it
    dialog.Draw(pos);
    glFinish();
    EXPECT_TRUE(Near(GuiPixel(105, 105), kRed));
    EXPECT_TRUE(Near(GuiPixel(125, 125), kGreen)) << "child centred in the dialog's box size";
    EXPECT_TRUE(Near(GuiPixel(95, 105), kBlack));
}

TEST_F(ContainerDrawTest, LineStartIsUnscaledItsEndScaled)
{
    CG3DResourceLine line;
    line.to[0] = 100;
    line.to[1] = 40;
    // Stops the test at once if the colour cannot be parsed, since the pixel checks below would
    // then mean nothing.
    ASSERT_TRUE(ParseColor("00ff00ff", line.color));
    // The end point is scaled and then added to the start: 10 + 100 * 2 = 210 and 20 + 40 * 0.5 =
    // 40.
    CG3DPos pos = At(10, 20, 2, 0.5f);
    line.Draw(pos);
    glFinish();
    // From (10, 20) to (210, 40) in GUI coordinates: x rises 10 per pixel of y.
    EXPECT_TRUE(Near(GuiPixel(110, 30), kGreen));
    // At x = 205 the line is at y = 39.5, between two rows, so either of them may hold the pixel.
    EXPECT_TRUE(Near(GuiPixel(205, 39), kGreen) || Near(GuiPixel(205, 40), kGreen));
    EXPECT_TRUE(Near(GuiPixel(230, 42), kBlack));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f);
}

} // namespace
