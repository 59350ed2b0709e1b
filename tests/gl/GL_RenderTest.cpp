// Looks at pixels: a textured patched sphere and a textured disk drawn into the
// window's back buffer. Each picture is also written to render_*.ppm in the test's
// folder, for a look with an image viewer.
#include "gl/GL_Disk.h"
#include "gl/GL_EllipsoidPatched.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "GlTestContext.h"
#include "TgaTestFiles.h"

namespace {

using tgatest::Colour;

// One scene unit per pixel: glOrtho(-64 .. 64) on the 128-pixel window, centre (64, 64).
const float kHalf = 64.0f;
const int kCentre = 64;

const Colour kRed{255, 0, 0};
const Colour kGreen{0, 255, 0};
const Colour kBlue{0, 0, 255};
const Colour kBlack{0, 0, 0};

class GL_RenderTest : public testing::Test
{
protected:
    void SetUp() override { gltest::ResetState(kHalf); }
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    // Reads the window, saves it as name.ppm and checks the pixels at the given
    // offsets from the centre.
    struct Probe
    {
        int dx, dy;
        Colour colour;
    };
    void ExpectPixels(const std::string& name, std::initializer_list<Probe> probes)
    {
        const std::vector<unsigned char> pixels = gltest::ReadPixels();
        SavePpm("render_" + name + ".ppm", pixels);
        for (const Probe& p : probes)
        {
            const gltest::Rgb got = gltest::PixelAt(pixels, kCentre + p.dx, kCentre + p.dy);
            EXPECT_NEAR(got.r, p.colour.r, 2) << name << " at " << p.dx << ", " << p.dy;
            EXPECT_NEAR(got.g, p.colour.g, 2) << name << " at " << p.dx << ", " << p.dy;
            EXPECT_NEAR(got.b, p.colour.b, 2) << name << " at " << p.dx << ", " << p.dy;
        }
    }

private:
    // Binary PPM, top row first (GL rows come bottom first).
    static void SavePpm(const std::string& path, const std::vector<unsigned char>& pixels)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const int size = gltest::kWindowSize;
        out << "P6\n" << size << " " << size << "\n255\n";
        for (int y = size - 1; y >= 0; --y)
            out.write(reinterpret_cast<const char*>(&pixels[y * size * 3]), size * 3);
    }
};

} // namespace

TEST_F(GL_RenderTest, PatchedSphereShowsEachImageHalfOnItsHemisphere)
{
    // Left half of the picture red, right half green, split into 2 x 1 patches:
    // patch 0 covers longitudes 0 .. pi (z >= 0), patch 1 pi .. 2pi.
    const std::string path =
        tgatest::WriteRgb("render_body.tga", 8, 4, [](int x, int) { return x < 4 ? kRed : kGreen; });
    unsigned int* names = CGL_Texture().LoadSplitTextures(path.c_str(), 2, 1, false);
    ASSERT_NE(names, nullptr);
    const float colour[4] = {1, 1, 1, 1};
    CGL_EllipsoidPatched body;
    body.SetShape(20, 10, colour, 40.0f, 40.0f);
    body.SetPatchTextures(names, 2, 1);
    body.Create();

    // Seen with z turned upwards on the screen: z >= 0 is the upper half.
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    body.DrawPatches();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    ExpectPixels(
        "sphere",
        {{0, 20, kRed}, {-25, 10, kRed}, {0, -20, kGreen}, {25, -10, kGreen}, {0, 45, kBlack}, {-60, -60, kBlack}});

    // A patch whose texture name is 0 is not drawn: the background stays.
    const unsigned int green = names[1];
    names[1] = 0;
    glClear(GL_COLOR_BUFFER_BIT);
    body.DrawPatches();
    ExpectPixels("sphere_half", {{0, 20, kRed}, {0, -20, kBlack}, {25, -10, kBlack}});
    names[1] = green;

    body.Release();
    delete[] names;
}

TEST_F(GL_RenderTest, DiskCarriesItsRadialProfileFromCentreToRim)
{
    // Ring images hold their profile along the top row: the rim at the left (s = 0),
    // the centre at the right (s = 1).
    tgatest::WriteRgb("render_ring.tga", 2, 1, [](int x, int) { return x == 0 ? kGreen : kBlue; });
    tgatest::WriteGrey("A_render_ring.tga", 2, 1, [](int, int) { return 255; });
    CGL_Disk disk;
    ASSERT_TRUE(disk.LoadTextureTga2D("render_ring.tga", "A_render_ring.tga", false, false));
    disk.segments = 256;
    disk.radius = 50.0f;
    disk.CreateList();

    glEnable(GL_TEXTURE_2D);
    disk.Draw();
    glDisable(GL_TEXTURE_2D);
    ExpectPixels("disk", {{3, 0, kBlue},
                          {0, -4, kBlue},
                          {45, 0, kGreen},
                          {-30, 30, kGreen},
                          {0, -46, kGreen},
                          {40, 40, kBlack},
                          {0, 55, kBlack}});
    disk.DeleteList();
    disk.DeleteTexture();
}
