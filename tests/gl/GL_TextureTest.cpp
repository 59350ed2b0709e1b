// Texture loaders: codec choice by extension, patch splitting, single RGB, RGBA
// and luminance textures, read back from GL texel by texel.
//
// Sections: helpers; image files; split textures; single textures.
#include "gl/GL_Texture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GlTestContext.h"
#include "TgaTestFiles.h"
#include "graflib/GraflibJpeg.h"
#include "graflib/ImageBuffers.h"

// ---- Helpers --------------------------------------------------------------------

namespace {

using tgatest::Colour;

// Each test starts from the state that ResetState sets up and must end without a pending GL error.
// GL holds an error until glGetError fetches it, so a bad call anywhere in the test body or in a
// loader shows up in TearDown, though not which call it was.
class GL_TextureTest : public testing::Test
{
protected:
    void SetUp() override { gltest::ResetState(1.0f); }
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }
};

// A texture's level as GL holds it.
struct Texels
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes; // rows without padding, row 0 = t = 0
};

// Asks GL for the level's size first, since the buffer is sized from the answer. The number of
// components has to fit the format (3 for GL_RGB, 1 for GL_LUMINANCE), or glGetTexImage writes a
// different amount than was allotted. The texture stays bound afterwards.
Texels ReadTexture(GLuint name, GLenum format, int components, int level = 0)
{
    Texels t;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &t.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &t.height);
    t.bytes.resize(static_cast<size_t>(t.width) * t.height * components);
    // With GL's default pack alignment of 4, a 3-texel RGB row of 9 bytes would be padded to 12:
    // the second row would start 3 bytes late and run past the 18 bytes held for a 3 x 2 texture.
    // Afterwards the default goes back, not whatever value was set before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, format, GL_UNSIGNED_BYTE, t.bytes.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return t;
}

// The bytes of a width x height texture without row padding, row 0 first; the
// bytes of each texel from texel(x, y).
std::vector<unsigned char> TexelRows(int width, int height,
                                     const std::function<std::vector<unsigned char>(int x, int y)>& texel)
{
    // Appends texels in the order in which ReadTexture stores them, so the two vectors can be
    // compared directly. The callback decides how many bytes a texel has.
    std::vector<unsigned char> bytes;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const std::vector<unsigned char> one = texel(x, y);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
    }
    return bytes;
}

// Binds the texture to query it and leaves it bound, so callers cannot count on an earlier
// binding.
GLint TexParameter(GLuint name, GLenum parameter)
{
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
    return value;
}

// A picture whose every pixel tells where it lies: red and green the position
// inside a 256-pixel block, blue which block.
Colour Position(int x, int y)
{
    // Pixel (300, 513) gives red 300 & 255 = 44, green 513 & 255 = 1 and blue 1 * 16 + 2 = 18. The
    // colours are unique while both coordinates stay below 4096; beyond that the block numbers
    // overlap or overflow the byte.
    return Colour{static_cast<unsigned char>(x & 0xFF), static_cast<unsigned char>(y & 0xFF),
                  static_cast<unsigned char>((x >> 8) * 16 + (y >> 8))};
}

// Expected RGB bytes of the w x h piece of a picture at (x0, y0).
std::vector<unsigned char> Piece(const std::function<Colour(int, int)>& pixel, int x0, int y0, int w, int h)
{
    // The callback gets coordinates of the whole picture, not of the piece: for Position, the
    // piece at (256, 0) begins with the bytes 0, 0, 16. A patch cut from the wrong place therefore
    // differs.
    std::vector<unsigned char> bytes;
    for (int y = y0; y < y0 + h; ++y)
    {
        for (int x = x0; x < x0 + w; ++x)
        {
            const Colour c = pixel(x, y);
            bytes.insert(bytes.end(), {c.r, c.g, c.b});
        }
    }
    return bytes;
}

// For arrays from LoadSplitTextures, which the caller owns: the textures and the array that holds
// their names are released separately, the textures first because the call reads the array.
void DeleteNames(unsigned int* names, int count)
{
    glDeleteTextures(count, names);
    delete[] names;
}

// Binary mode keeps the bytes free of newline translation. Both streams close on return, so the
// copy is complete on disk before a loader opens it.
void CopyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

// A 4 x 2 red JPEG written through the image library.
std::string WriteJpeg(const std::string& path)
{
    CGraflibJpeg jpeg;
    std::vector<unsigned char> rgb(4 * 2 * 3, 0);
    // The buffer starts at zero, so setting the first byte of each 3-byte pixel gives pure red.
    for (size_t i = 0; i < rgb.size(); i += 3)
        rgb[i] = 255;
    jpeg.pixels = rgb.data();
    jpeg.width = 4;
    jpeg.height = 2;
    jpeg.bitsPerPixel = 24;
    jpeg.Write(path.c_str());
    // The pixels belong to the vector, which is destroyed before the codec because it was declared
    // later. Clearing the pointer keeps the codec's destructor from seeing memory that is already
    // gone.
    jpeg.pixels = nullptr;
    return path;
}

} // namespace

// ---- Image files ----------------------------------------------------------------

TEST_F(GL_TextureTest, ExtensionChoosesTheCodecExactly)
{
    tgatest::WriteRgb("ext.tga", 4, 2, [](int, int) { return Colour{1, 2, 3}; });
    WriteJpeg("ext.jpg");
    struct Case
    {
        const char* name;
        const char* source;
        bool accepted;
    };
    // Accepted are the endings .tga and .jpg in all lower or all upper case. Mixed case, .jpeg, no
    // ending and a further ending after .tga give a null codec, although the bytes behind each
    // name are a valid image.
    const Case cases[] = {
        {"ext.tga", "ext.tga", true},        {"ext_upper.TGA", "ext.tga", true},  {"ext.jpg", "ext.jpg", true},
        {"ext_upper.JPG", "ext.jpg", true},  {"ext_long.jpeg", "ext.jpg", false}, {"ext_mixed.Jpg", "ext.jpg", false},
        {"ext_mixed.Tga", "ext.tga", false}, {"ext_none", "ext.tga", false},      {"ext.tga.old", "ext.tga", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Copying a file onto itself would truncate it while it is being read, so the cases that
        // name their own source skip the copy.
        if (std::string(c.name) != c.source)
            CopyFile(c.source, c.name);
        const std::unique_ptr<CGraflib> image(CGL_Texture::LoadImageFile(c.name));
        EXPECT_EQ(image != nullptr, c.accepted);
        if (image)
        {
            // Declared after the image, so it is destroyed first, while the codec object still
            // exists.
            const CImageBuffers buffers(*image);
            ASSERT_NE(image->pixels, nullptr);
            EXPECT_EQ(image->width, 4);
            EXPECT_EQ(image->height, 2);
        }
    }
}

TEST_F(GL_TextureTest, TgaPixelsComeBackInRgbOrder)
{
    // All three channels differ, so swapped red and blue would show: TGA files store 24-bit pixels
    // blue first. The blue step from 30 to 31 also fixes the order of the two pixels.
    tgatest::WriteRgb("order.tga", 2, 1, [](int x, int) { return Colour{10, 20, static_cast<unsigned char>(30 + x)}; });
    const std::unique_ptr<CGraflib> image(CGL_Texture::LoadImageFile("order.tga"));
    ASSERT_NE(image, nullptr);
    const CImageBuffers buffers(*image);
    ASSERT_NE(image->pixels, nullptr);
    const unsigned char expected[] = {10, 20, 30, 10, 20, 31};
    EXPECT_EQ(std::vector<unsigned char>(image->pixels, image->pixels + 6),
              std::vector<unsigned char>(expected, expected + 6));
}

TEST_F(GL_TextureTest, UnreadableFiles)
{
    // A missing TGA gives a codec without pixels; a missing JPEG throws.
    const std::unique_ptr<CGraflib> tga(CGL_Texture::LoadImageFile("missing.tga"));
    ASSERT_NE(tga, nullptr);
    const CImageBuffers buffers(*tga);
    EXPECT_EQ(tga->pixels, nullptr);
    try
    {
        const std::unique_ptr<CGraflib> jpeg(CGL_Texture::LoadImageFile("missing.jpg"));
        // Reached when the load returns instead of throwing; without it a silent return would pass
        // the test.
        ADD_FAILURE() << "no exception for a missing JPEG";
    }
    catch (const CGraflibException& e)
    {
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.path, "missing.jpg");
    }
}

// ---- Split textures -------------------------------------------------------------

TEST_F(GL_TextureTest, SplitCutsThePictureIntoPatchesInRowOrder)
{
    // Leftover columns at the right and rows at the bottom are dropped; a patch
    // row of 255 x 3 bytes is not a multiple of 4 and must still arrive intact.
    struct Case
    {
        int width, height, patchWidth, patchHeight;
    };
    // The patch size is the picture size divided by the 6 x 3 grid, rounded down: 1540 / 6 = 256
    // with 4 columns left over, 770 / 3 = 256 with 2 rows left over. 1530 x 765 divides evenly
    // into patches of 255.
    const Case cases[] = {{1536, 768, 256, 256}, {1540, 770, 256, 256}, {1530, 765, 255, 255}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const std::string path = tgatest::WriteRgb("split.tga", c.width, c.height, Position);
        CGL_Texture loader;
        unsigned int* names = loader.LoadSplitTextures(path.c_str(), 6, 3, false);
        ASSERT_NE(names, nullptr);
        for (int n = 0; n < 18; ++n)
        {
            SCOPED_TRACE(n);
            ASSERT_TRUE(glIsTexture(names[n]));
            const Texels t = ReadTexture(names[n], GL_RGB, 3);
            ASSERT_EQ(t.width, c.patchWidth);
            ASSERT_EQ(t.height, c.patchHeight);
            // Names run along a row before going down to the next: n = 7 is column 1, row 1, so
            // with 256-pixel patches its piece starts at (256, 256).
            const int x0 = (n % 6) * c.patchWidth, y0 = (n / 6) * c.patchHeight;
            // Compared with == inside EXPECT_TRUE, so a mismatch does not print both vectors,
            // which hold 196608 bytes each for a 256 x 256 patch.
            EXPECT_TRUE(t.bytes == Piece(Position, x0, y0, c.patchWidth, c.patchHeight));
        }
        EXPECT_EQ(TexParameter(names[7], GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        EXPECT_EQ(TexParameter(names[7], GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        EXPECT_EQ(loader.textureName, 0u); // the loader's own record is not touched
        DeleteNames(names, 18);
    }
}

TEST_F(GL_TextureTest, SplitGreyPictures)
{
    const auto colour = [](int x, int y) {
        return Colour{static_cast<unsigned char>(10 * x), static_cast<unsigned char>(20 + y), 31};
    };
    // The largest value is 40 * 3 + 1 = 121, so nothing wraps in the byte and each of the eight
    // pixels has a value of its own.
    const auto grey = [](int x, int y) { return static_cast<unsigned char>(40 * x + y); };
    tgatest::WriteRgb("split_colour.tga", 4, 2, colour);
    tgatest::WriteGrey("split_grey.tga", 4, 2, grey);
    // Each case: file, grey flag, the texture's format, expected grey value at
    // (x, y). A colour picture made grey keeps three equal channels; an 8-bit one
    // goes up as luminance, which sampling spreads over red, green and blue.
    struct Case
    {
        const char* file;
        bool grey;
        GLint format;
        std::function<int(int, int)> value;
    };
    const Case cases[] = {
        {"split_colour.tga", true, GL_RGBA8,
         [&](int x, int y) {
             // The channels are summed as int, so the sum cannot wrap, and the division rounds
             // down: pixel (1, 0) is (10 + 20 + 31) / 3 = 61 / 3 = 20.
             const Colour c = colour(x, y);
             return (c.r + c.g + c.b) / 3;
         }},
        {"split_grey.tga", false, GL_LUMINANCE8, grey}, // 8-bit pictures are taken as grey
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        // The loader is a temporary that is gone after this line; the textures and the array
        // outlive it and are released by DeleteNames.
        unsigned int* names = CGL_Texture().LoadSplitTextures(c.file, 2, 1, c.grey);
        ASSERT_NE(names, nullptr);
        for (int n = 0; n < 2; ++n)
        {
            glBindTexture(GL_TEXTURE_2D, names[n]);
            GLint internalFormat = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internalFormat);
            EXPECT_EQ(internalFormat, c.format);
            // Chooses both the read-back format and the number of bytes checked per texel. The
            // colour picture made grey is read as RGB, so the loop below checks that all three
            // channels carry the same mean.
            const int channels = c.format == GL_LUMINANCE8 ? 1 : 3;
            const Texels t = ReadTexture(names[n], channels == 1 ? GL_LUMINANCE : GL_RGB, channels);
            ASSERT_EQ(t.width, 2);
            for (int y = 0; y < 2; ++y)
            {
                for (int x = 0; x < 2; ++x)
                {
                    // Patch n starts at picture column 2 * n: texel x = 1 of patch 1 is compared
                    // with column 3 of the picture.
                    for (int k = 0; k < channels; ++k)
                        EXPECT_EQ(t.bytes[(y * 2 + x) * channels + k], c.value(2 * n + x, y));
                }
            }
        }
        DeleteNames(names, 2);
    }
}

TEST_F(GL_TextureTest, SplitWithoutUsablePixelsGivesEmptyNames)
{
    // 4 x 2 pixels on a 6 x 3 grid leave patches of 4 / 6 = 0 by 2 / 3 = 0 pixels.
    tgatest::WriteRgb("split_small.tga", 4, 2, Position);
    // Missing file, and a picture smaller than the grid: every name is 0.
    for (const char* path : {"split_missing.tga", "split_small.tga"})
    {
        SCOPED_TRACE(path);
        unsigned int* names = CGL_Texture().LoadSplitTextures(path, 6, 3, false);
        ASSERT_NE(names, nullptr);
        for (int n = 0; n < 18; ++n)
            EXPECT_EQ(names[n], 0u);
        // All names are 0, so there are no textures to delete, but the array still belongs to the
        // caller.
        delete[] names;
    }
    // A null array is a different answer from an array of zeros: it comes for an extension without
    // a codec and for a grid with no columns, even though split_small.tga itself can be read. A
    // missing JPEG gives neither, since the codec's exception passes through the loader.
    EXPECT_EQ(CGL_Texture().LoadSplitTextures("split_small.png", 6, 3, false), nullptr);
    EXPECT_EQ(CGL_Texture().LoadSplitTextures("split_small.tga", 0, 3, false), nullptr);
    EXPECT_THROW(CGL_Texture().LoadSplitTextures("split_missing.jpg", 6, 3, false), CGraflibException);
}

// ---- Single textures ------------------------------------------------------------

TEST_F(GL_TextureTest, RgbTextureKeepsOddRowsAndTheCallersAlignment)
{
    // 3 pixels of 3 bytes: rows of 9 bytes, not a multiple of 4.
    const auto pixel = [](int x, int y) {
        return Colour{static_cast<unsigned char>(x), static_cast<unsigned char>(100 + y), 200};
    };
    tgatest::WriteRgb("rgb.tga", 3, 2, pixel);
    // 2 is neither GL's default of 4 nor the 1 that tightly packed rows call for, so the check
    // below can tell a restored caller's value from a fixed one set by the loader.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    CGL_Texture texture;
    ASSERT_TRUE(texture.LoadTextureTgaRgb2D("rgb.tga", false));
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 2);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

    EXPECT_EQ(texture.textureWidth, 3);
    EXPECT_EQ(texture.textureHeight, 2);
    EXPECT_EQ(texture.textureBitsPerPixel, 24);
    const Texels t = ReadTexture(texture.textureName, GL_RGB, 3);
    EXPECT_EQ(t.bytes, Piece(pixel, 0, 0, 3, 2));
    // Without mipmaps the RGB loader repeats the texture; with them it clamps, as the next test
    // checks.
    EXPECT_EQ(TexParameter(texture.textureName, GL_TEXTURE_WRAP_T), GL_REPEAT);
    EXPECT_EQ(TexParameter(texture.textureName, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    texture.DeleteTexture();
}

TEST_F(GL_TextureTest, MipmappedTexturesAreClampedAndHaveLevels)
{
    tgatest::WriteRgb("mip.tga", 4, 4, Position);
    tgatest::WriteGrey("A_mip.tga", 4, 4, [](int, int) { return 128; });
    CGL_Texture rgb;
    ASSERT_TRUE(rgb.LoadTextureTgaRgb2D("mip.tga", true));
    CGL_Texture rgba;
    ASSERT_TRUE(rgba.LoadTextureTga2D("mip.tga", "A_mip.tga", true, false));
    for (const CGL_Texture* texture : {&rgb, &rgba})
    {
        EXPECT_EQ(TexParameter(texture->textureName, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
        EXPECT_EQ(TexParameter(texture->textureName, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        // A 4 x 4 picture halves to 2 x 2 at level 1 and 1 x 1 at level 2, so a width of 1 here
        // shows that the chain reaches its end.
        EXPECT_EQ(ReadTexture(texture->textureName, GL_RGB, 3, 2).width, 1);
    }
    rgb.DeleteTexture();
    rgba.DeleteTexture();
}

TEST_F(GL_TextureTest, RgbaTextureTakesAlphaFromTheSecondFile)
{
    const auto pixel = [](int x, int y) {
        return Colour{static_cast<unsigned char>(30 * x), 60, static_cast<unsigned char>(90 + y)};
    };
    // Runs from 200 to 221 with a different value for each texel, so alpha rows that are shifted
    // or flipped against the colour rows would be noticed.
    const auto alpha = [](int x, int y) { return static_cast<unsigned char>(200 + 10 * x + y); };
    tgatest::WriteRgb("ring.tga", 3, 2, pixel);
    tgatest::WriteGrey("A_ring.tga", 3, 2, alpha);
    for (bool grey : {false, true})
    {
        SCOPED_TRACE(grey);
        CGL_Texture texture;
        ASSERT_TRUE(texture.LoadTextureTga2D("ring.tga", "A_ring.tga", false, grey));
        EXPECT_EQ(texture.textureBitsPerPixel, 32);
        // This loader clamps even without mipmaps, unlike the RGB loader.
        EXPECT_EQ(TexParameter(texture.textureName, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        const Texels t = ReadTexture(texture.textureName, GL_RGBA, 4);
        const auto expected = [&](int x, int y) -> std::vector<unsigned char> {
            const Colour c = pixel(x, y);
            // The grey flag replaces the colour by its mean and leaves alpha alone: texel (1, 0)
            // has colour 30, 60, 90 and alpha 210, so it becomes 60, 60, 60, 210.
            const unsigned char g = static_cast<unsigned char>((c.r + c.g + c.b) / 3);
            if (grey)
                return {g, g, g, alpha(x, y)};
            return {c.r, c.g, c.b, alpha(x, y)};
        };
        EXPECT_EQ(t.bytes, TexelRows(3, 2, expected));
        texture.DeleteTexture();
    }
}

TEST_F(GL_TextureTest, RgbaTextureRefusesPairsThatDoNotMatch)
{
    tgatest::WriteRgb("pair.tga", 3, 2, Position);
    tgatest::WriteGrey("pair_wide.tga", 4, 2, [](int, int) { return 1; });
    tgatest::WriteRgb("pair_rgb_alpha.tga", 3, 2, Position);
    tgatest::WriteGrey("pair_grey.tga", 3, 2, [](int, int) { return 1; });
    tgatest::WriteGrey("pair_grey2.tga", 3, 2, [](int, int) { return 1; });
    struct Case
    {
        const char* colour;
        const char* alpha;
        const char* report;
    };
    // Each pair breaks one rule, and the report names the file at fault, which may be either of
    // the two. In the third pair the same grey file serves twice: it would do as alpha, so the
    // complaint is about its use as colour.
    const Case cases[] = {
        {"pair.tga", "pair_wide.tga", "***** pair_wide.tga: alpha image of another size than its colour image\n"},
        {"pair.tga", "pair_rgb_alpha.tga", "***** pair_rgb_alpha.tga: not an 8-bit image\n"},
        {"pair_grey.tga", "pair_grey.tga", "***** pair_grey.tga: not a 24-bit image\n"},
        {"pair.tga", "pair_missing.tga", "***** pair_missing.tga: cannot open the file\n"},
        {"pair_missing2.tga", "pair_grey.tga", "***** pair_missing2.tga: cannot open the file\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.colour << " + " << c.alpha);
        CGL_Texture texture;
        // A marker value: a refused load must leave the object's record as it was, so 77 has to be
        // there afterwards and the bits per pixel must still be 0.
        texture.textureName = 77;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(texture.LoadTextureTga2D(c.colour, c.alpha, false, false));
        // Pushes text still held in the stdio buffer into the capture before it is fetched; the
        // same step precedes the other captures here.
        std::fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.report);
        EXPECT_EQ(texture.textureName, 77u);
        EXPECT_EQ(texture.textureBitsPerPixel, 0);
    }
    // The RGB loader reads 3 bytes per pixel and refuses an 8-bit file.
    CGL_Texture rgb;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(rgb.LoadTextureTgaRgb2D("pair_grey2.tga", false));
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** pair_grey2.tga: not a 24-bit image\n");
    EXPECT_EQ(rgb.textureName, 0u);
}

// Within one load a broken file is reported once however often it is read; the
// next load (a view built again, a reload) reports it again, and outside any load
// every read does.
TEST_F(GL_TextureTest, EachFaultIsReportedOncePerLoad)
{
    tgatest::WriteRgb("once.tga", 3, 2, Position);
    testing::internal::CaptureStdout();
    for (int load = 0; load < 2; ++load)
    {
        // Both objects need names, because an unnamed temporary would end its load at once. They
        // are destroyed at the end of each pass, which ends the load and lets the second pass
        // report the same faults again.
        const CGL_TextureLoad outer;
        const CGL_TextureLoad inner; // part of the same load
        // A new loader for each attempt shows that the record of reported faults does not live in
        // the CGL_Texture object.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(CGL_Texture().LoadTextureTga2D("once.tga", "once_missing.tga", false, false));
        CGL_Texture().LoadTextureTga8Bit2D("once.tga"); // another fault of the same file is news
    }
    CGL_Texture().LoadTextureTga8Bit2D("once.tga");
    CGL_Texture().LoadTextureTga8Bit2D("once.tga");
    std::fflush(stdout);
    // Each pass gives two lines: one for three failed reads of the missing alpha file and one for
    // the wrong depth. Two passes and the two reads outside any load make six lines.
    const std::string load = "***** once_missing.tga: cannot open the file\n***** once.tga: not an 8-bit image\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              load + load + "***** once.tga: not an 8-bit image\n***** once.tga: not an 8-bit image\n");
}

TEST_F(GL_TextureTest, LuminanceTexture)
{
    // Rows of 5 bytes: the default unpack alignment of 4 would skew them.
    const auto value = [](int x, int y) { return static_cast<unsigned char>(7 * x + 50 * y); };
    // The values reach at most 7 * 4 + 50 * 2 = 128 and so fit in a byte. With an alignment of 4,
    // GL would take each 5-byte row to be 8 bytes long.
    tgatest::WriteGrey("noise.tga", 5, 3, value);
    CGL_Texture texture;
    ASSERT_TRUE(texture.LoadTextureTga8Bit2D("noise.tga"));
    EXPECT_EQ(texture.textureWidth, 5);
    EXPECT_EQ(texture.textureHeight, 3);
    EXPECT_EQ(texture.textureBitsPerPixel, 8);
    EXPECT_EQ(TexParameter(texture.textureName, GL_TEXTURE_WRAP_S), GL_REPEAT);
    const Texels t = ReadTexture(texture.textureName, GL_LUMINANCE, 1);
    EXPECT_EQ(t.bytes, TexelRows(5, 3, [&](int x, int y) -> std::vector<unsigned char> { return {value(x, y)}; }));

    // Kept because DeleteTexture sets the record to 0, and glIsTexture(0) is false in any case:
    // asking about the old name is what proves that the texture is gone.
    const GLuint name = texture.textureName;
    texture.DeleteTexture();
    EXPECT_EQ(texture.textureName, 0u);
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(GL_TextureTest, LuminanceTextureReportsAMissingFile)
{
    CGL_Texture texture;
    // A marker again: the failed load must not overwrite the name.
    texture.textureName = 5;
    testing::internal::CaptureStdout();
    // Outside a CGL_TextureLoad this loader reports a missing file in its own wording, with the
    // method's name, not with the "cannot open the file" text of the RGBA loader.
    EXPECT_FALSE(texture.LoadTextureTga8Bit2D("sonne/noise99.tga"));
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "***** CGL_Texture::LoadTextureTga8Bit2D Fehler: sonne/noise99.tga\n");
    EXPECT_EQ(texture.textureName, 5u);
}
