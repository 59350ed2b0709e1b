// Patched ellipsoids: their display lists in feedback mode, drawing, textures
// and lists freed by Release.
#include "gl/GL_EllipsoidPatched.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GlTestContext.h"

namespace {

const float kColour[4] = {0.5f, 0.8f, 1.0f, 1.0f};

class GL_EllipsoidTest : public testing::Test
{
protected:
    void SetUp() override { gltest::ResetState(25.0f); }
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }
};

// A planet of radius 20 cut as the application cuts it: 60 x 30 quads, 6 x 3 patches.
void ShapePlanet(CGL_EllipsoidPatched& body, unsigned int* textures)
{
    body.SetShape(60, 30, kColour, 20.0f, 20.0f);
    body.SetPatchTextures(textures, 6, 3);
}

// count real texture objects (bound once, so glIsTexture knows them).
std::vector<GLuint> MakeTextures(int count)
{
    std::vector<GLuint> names(count);
    glGenTextures(count, names.data());
    const unsigned char white[3] = {255, 255, 255};
    for (GLuint name : names)
    {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, white);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return names;
}

} // namespace

TEST_F(GL_EllipsoidTest, CreateBuilds18ListsOf10Strips)
{
    CGL_EllipsoidPatched body;
    ShapePlanet(body, nullptr);
    body.Create();
    ASSERT_NE(body.displayList, 0u);
    for (int n = 0; n < 18; ++n)
    {
        SCOPED_TRACE(n);
        ASSERT_TRUE(glIsList(body.displayList + n));
        // 10 strips of 22 vertices are 10 x 20 triangles; in the polar rows the
        // first triangle of each strip has two corners on the pole.
        const bool polar = n < 6 || n >= 12;
        const auto primitives = gltest::Feedback([&] { glCallList(body.displayList + n); });
        EXPECT_EQ(gltest::CountVisibleTriangles(primitives), polar ? 190 : 200);
    }
    EXPECT_FALSE(glIsList(body.displayList + 18));
    // The object matrix is turned about y by half a patch row's angle, 60 degrees.
    EXPECT_FLOAT_EQ(body.halfPatchAngle, 60.0f);
    EXPECT_NEAR(body.m[0], 0.5f, 1e-6f);
    EXPECT_NEAR(body.m[8], std::sqrt(3.0f) / 2, 1e-6f);
    glDeleteLists(body.displayList, 18);
}

TEST_F(GL_EllipsoidTest, BuildPatchEmitsTheListGeometryInImmediateMode)
{
    CGL_EllipsoidPatched body;
    ShapePlanet(body, nullptr);
    body.Create();
    for (int n : {0, 7, 17})
    {
        SCOPED_TRACE(n);
        const auto immediate = gltest::Feedback([&] { body.BuildPatch(n); });
        EXPECT_EQ(gltest::CountPrimitives(immediate, GL_POLYGON_TOKEN), 200);
        const auto listed = gltest::Feedback([&] { glCallList(body.displayList + n); });
        EXPECT_EQ(gltest::CountVisibleTriangles(immediate), gltest::CountVisibleTriangles(listed));
        // Both start at the patch's north-western corner with s = 1, t = 0.
        const gltest::FeedbackVertex& a = immediate.front().vertices[0];
        const gltest::FeedbackVertex& b = listed.front().vertices[0];
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_FLOAT_EQ(a.s, 1.0f);
        EXPECT_FLOAT_EQ(b.s, 1.0f);
        EXPECT_FLOAT_EQ(b.t, 0.0f);
    }
    EXPECT_FLOAT_EQ(body.startLatitude, static_cast<float>(-2 * 3.14159265358979 / 3));
    glDeleteLists(body.displayList, 18);
}

TEST_F(GL_EllipsoidTest, AnimationModeIsFixedWhenTheListsAreBuilt)
{
    // Animated bodies tile their texture: entry (1, 0) has s = 0.1 instead of
    // 1 - 1/10. A body animated only after Create keeps its normal lists.
    struct Case
    {
        const char* name;
        bool animateBeforeCreate;
        float secondS;
    };
    const Case cases[] = {{"animated first", true, 0.1f}, {"animated after", false, 0.9f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGL_EllipsoidPatched body;
        ShapePlanet(body, nullptr);
        if (c.animateBeforeCreate)
            body.SetAnimation(0, 32, 4);
        body.Create();
        body.SetAnimation(0, 32, 4);
        const auto primitives = gltest::Feedback([&] { glCallList(body.displayList + 7); });
        ASSERT_FALSE(primitives.empty());
        EXPECT_NEAR(primitives.front().vertices[1].s, c.secondS, 1e-6f);
        glDeleteLists(body.displayList, 18);
    }
}

TEST_F(GL_EllipsoidTest, DrawPatchesBindsTheCurrentAnimationTexture)
{
    std::vector<GLuint> frames = MakeTextures(32);
    CGL_EllipsoidPatched sun;
    ShapePlanet(sun, frames.data());
    sun.SetAnimation(0, 32, 4);
    sun.Create();
    for (int tick = 0; tick < 4 * 5; ++tick)
        sun.NextTextureFrame();
    // Every patch list is drawn with frame 5; texturing is switched off again.
    const auto primitives = gltest::Feedback([&] { sun.DrawPatches(); });
    EXPECT_EQ(gltest::CountVisibleTriangles(primitives), 18 * 200 - 12 * 10);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), frames[5]);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    glDeleteLists(sun.displayList, 18);
    glDeleteTextures(32, frames.data());
}

TEST_F(GL_EllipsoidTest, DrawPatchesSkipsPatchesWithoutTexture)
{
    std::vector<GLuint> textures = MakeTextures(18);
    textures[4] = 0;
    CGL_EllipsoidPatched body;
    ShapePlanet(body, textures.data());
    body.Create();
    const auto all = gltest::Feedback([&] { body.DrawPatches(); });
    EXPECT_EQ(gltest::CountVisibleTriangles(all), 17 * 200 - 11 * 10);
    // Without lists nothing is drawn, whatever the textures.
    CGL_EllipsoidPatched unbuilt;
    ShapePlanet(unbuilt, textures.data());
    EXPECT_TRUE(gltest::Feedback([&] { unbuilt.DrawPatches(); }).empty());
    EXPECT_TRUE(gltest::Feedback([&] { unbuilt.DrawPatch(0, textures[0], 0.0f); }).empty());
    body.Release();
}

TEST_F(GL_EllipsoidTest, ReleaseDeletesTexturesAndListsOnce)
{
    unsigned int* textures = new unsigned int[18];
    const std::vector<GLuint> made = MakeTextures(18);
    std::copy(made.begin(), made.end(), textures);
    CGL_EllipsoidPatched body;
    ShapePlanet(body, textures);
    body.Create();
    const GLuint first = body.displayList;
    body.Release();
    for (int n = 0; n < 18; ++n)
    {
        EXPECT_FALSE(glIsTexture(made[n])) << n;
        EXPECT_FALSE(glIsList(first + n)) << n;
    }
    // Freed names may be handed out again (GL lets anyone take a free name):
    // a second Release must not delete what now belongs to someone else.
    const unsigned char white[3] = {255, 255, 255};
    for (int n = 0; n < 18; ++n)
    {
        glBindTexture(GL_TEXTURE_2D, made[n]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, white);
        glNewList(first + n, GL_COMPILE);
        glEndList();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    body.Release();
    for (int n = 0; n < 18; ++n)
    {
        EXPECT_TRUE(glIsTexture(made[n])) << n;
        EXPECT_TRUE(glIsList(first + n)) << n;
    }
    glDeleteTextures(18, made.data());
    glDeleteLists(first, 18);
    delete[] textures;
}

TEST_F(GL_EllipsoidTest, ReleaseWithoutTexturesDeletesNothing)
{
    // Another object's list under a low name, and a body whose lists exist but
    // whose texture array was never set; then a body with textures but without
    // lists, whose list range would start at name 0.
    GLuint other = 1;
    while (glIsList(other))
        ++other;
    ASSERT_LT(other, 18u);
    glNewList(other, GL_COMPILE);
    glEndList();
    CGL_EllipsoidPatched bare;
    ShapePlanet(bare, nullptr);
    bare.Create();
    bare.Release();
    EXPECT_TRUE(glIsList(bare.displayList));
    EXPECT_TRUE(glIsList(other));

    std::vector<GLuint> textures = MakeTextures(18);
    CGL_EllipsoidPatched unbuilt;
    ShapePlanet(unbuilt, textures.data());
    unbuilt.Release();
    EXPECT_TRUE(glIsList(other));
    EXPECT_TRUE(glIsList(bare.displayList));
    glDeleteLists(bare.displayList, 18);
    glDeleteLists(other, 1);
}
