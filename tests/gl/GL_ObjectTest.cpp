// Disk and circle display lists, drawn in feedback mode; list lifetime.
#include "gl/GL_Circle.h"
#include "gl/GL_Disk.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GlTestContext.h"

namespace {

// glOrtho(-2 .. 2) on a 128-pixel window: scene point p lies at window 64 + 32 p.
const float kHalf = 2.0f;
float WindowOf(float scene)
{
    return 64.0f + 32.0f * scene;
}

class GL_ObjectTest : public testing::Test
{
protected:
    void SetUp() override { gltest::ResetState(kHalf); }
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }
};

} // namespace

TEST_F(GL_ObjectTest, DiskListDrawsAFanFromTheCentre)
{
    CGL_Disk disk;
    disk.segments = 256;
    disk.radius = 1.5f;
    disk.CreateList();
    const auto primitives = gltest::Feedback([&] { disk.Draw(); });
    // 258 fan vertices make 256 triangles.
    ASSERT_EQ(gltest::CountPrimitives(primitives, GL_POLYGON_TOKEN), 256);
    ASSERT_EQ(primitives.size(), 256u);
    for (const gltest::FeedbackPrimitive& triangle : primitives)
    {
        ASSERT_EQ(triangle.vertices.size(), 3u);
        const gltest::FeedbackVertex& hub = triangle.vertices[0];
        EXPECT_FLOAT_EQ(hub.x, WindowOf(0.0f));
        EXPECT_FLOAT_EQ(hub.s, 1.0f);
        EXPECT_FLOAT_EQ(triangle.vertices[1].s, 0.0f);
    }
    const gltest::FeedbackVertex& firstRim = primitives.front().vertices[1];
    EXPECT_NEAR(firstRim.x, WindowOf(1.5f), 1e-3f);
    EXPECT_NEAR(firstRim.y, WindowOf(0.0f), 1e-3f);
    disk.DeleteList();
}

TEST_F(GL_ObjectTest, DiskListKeepsTheTextureBoundWhenItWasCompiled)
{
    GLuint names[2];
    glGenTextures(2, names);
    CGL_Disk disk;
    disk.segments = 8;
    disk.radius = 1.0f;
    disk.textureName = names[0];
    disk.CreateList();
    disk.textureName = names[1]; // a reloaded texture needs a new list
    glBindTexture(GL_TEXTURE_2D, 0);
    disk.Draw();
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), names[0]);
    disk.DeleteList();
    glDeleteTextures(2, names);
}

TEST_F(GL_ObjectTest, CircleLiesInTheSceneXzPlane)
{
    CGL_Circle circle;
    circle.segments = 64;
    circle.radius = 1.0f;
    circle.CreateList();
    // Seen along z, a circle in the XZ plane is a line through the centre.
    const auto primitives = gltest::Feedback([&] { circle.Draw(); });
    EXPECT_EQ(gltest::CountPrimitives(primitives, GL_LINE_TOKEN), 64);
    float minX = 1e9f, maxX = -1e9f;
    for (const gltest::FeedbackPrimitive& line : primitives)
    {
        for (const gltest::FeedbackVertex& v : line.vertices)
        {
            EXPECT_NEAR(v.y, WindowOf(0.0f), 1e-3f);
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
        }
    }
    EXPECT_NEAR(minX, WindowOf(-1.0f), 1e-3f);
    EXPECT_NEAR(maxX, WindowOf(1.0f), 1e-3f);
    // Seen from above (y), it is round; its own rotation is undone afterwards.
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    const auto fromAbove = gltest::Feedback([&] { circle.Draw(); });
    for (const gltest::FeedbackPrimitive& line : fromAbove)
    {
        for (const gltest::FeedbackVertex& v : line.vertices)
            EXPECT_NEAR(std::hypot(v.x - 64.0f, v.y - 64.0f), 32.0f, 1e-2f);
    }
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    circle.DeleteList();
}

TEST_F(GL_ObjectTest, DegenerateCirclesDrawNoLine)
{
    // 0 segments: a strip of the one vertex at angle 0 (Mesa reports it as a line
    // of length 0); a negative count: no vertex at all.
    const int counts[] = {0, -1};
    for (int segments : counts)
    {
        SCOPED_TRACE(segments);
        CGL_Circle circle;
        circle.segments = segments;
        circle.radius = 1.0f;
        circle.CreateList();
        EXPECT_NE(circle.displayList, 0u);
        const auto primitives = gltest::Feedback([&] { circle.Draw(); });
        if (segments < 0)
        {
            EXPECT_TRUE(primitives.empty());
        }
        for (const gltest::FeedbackPrimitive& line : primitives)
        {
            for (const gltest::FeedbackVertex& v : line.vertices)
            {
                EXPECT_NEAR(v.x, WindowOf(1.0f), 1e-3f);
                EXPECT_NEAR(v.y, WindowOf(0.0f), 1e-3f);
            }
        }
        circle.DeleteList();
    }
}

TEST_F(GL_ObjectTest, DeleteListTwiceLeavesOtherListsAlone)
{
    CGL_Disk a;
    a.segments = 4;
    a.radius = 1.0f;
    EXPECT_TRUE(gltest::Feedback([&] { a.Draw(); }).empty()); // no list yet: list 0 draws nothing
    a.CreateList();
    const GLuint first = a.displayList;
    ASSERT_TRUE(glIsList(first));
    a.DeleteList();
    EXPECT_EQ(a.displayList, 0u);
    EXPECT_FALSE(glIsList(first));

    // The freed name may be taken again (GL lets anyone take a free name); a's
    // second delete must not touch it.
    glNewList(first, GL_COMPILE);
    glEndList();
    a.DeleteList();
    EXPECT_TRUE(glIsList(first));
    glDeleteLists(first, 1);
}
