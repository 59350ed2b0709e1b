/*
 * Opens one GL window for the whole test program and gives tests two views of what they draw: the
 * colours left in the back buffer, and the primitives GL reports in feedback mode. A test puts GL
 * into a known state and draws, then reads pixels back and looks single ones up, or passes its
 * drawing to the feedback reader and counts the result. The window's context has to be current
 * throughout.
 */
#include "GlTestContext.h"

#include "common/TestGlWindow.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace gltest {

namespace {

class GlWindowEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        window = testwindow::Open("gl tests", kWindowSize, kWindowSize);
        glDrawBuffer(GL_BACK);
        glReadBuffer(GL_BACK);
    }

    void TearDown() override { testwindow::Close(window); }

private:
    int window = 0;
};

// Registered while static objects are initialised, so gtest knows the environment before it runs
// the tests; gtest owns and deletes it.
const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new GlWindowEnvironment);

// Floats per vertex in GL_3D_COLOR_TEXTURE feedback in RGBA mode: x, y, z, four
// colour components, four texture coordinates.
const int kVertexFloats = 3 + 4 + 4;

FeedbackVertex ReadVertex(const float* f)
{
    // Entries 3 to 6 are the colour and 9 and 10 the last two texture coordinates; both are
    // dropped.
    return FeedbackVertex{f[0], f[1], f[2], f[7], f[8]};
}

} // namespace

void ResetState(float half)
{
    glViewport(0, 0, kWindowSize, kWindowSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<unsigned char> ReadPixels()
{
    std::vector<unsigned char> pixels(kWindowSize * kWindowSize * 3);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWindowSize, kWindowSize, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return pixels;
}

Rgb PixelAt(const std::vector<unsigned char>& pixels, int x, int y)
{
    // Rows are packed without padding: (1, 2) starts at byte (2 * 128 + 1) * 3 = 771.
    const unsigned char* p = &pixels[(y * kWindowSize + x) * 3];
    return Rgb{p[0], p[1], p[2]};
}

std::vector<FeedbackPrimitive> Feedback(const std::function<void()>& draw)
{
    std::vector<float> buffer(1 << 20);
    // GL rejects a new feedback buffer while in feedback mode, so it is set first. A triangle
    // takes 2 + 3 * 11 = 35 floats.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode gives the number of floats written, or a negative number on overflow;
    // the list then stays empty.
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "feedback buffer overflow";

    std::vector<FeedbackPrimitive> primitives;
    for (GLint k = 0; k < used;)
    {
        const GLenum token = static_cast<GLenum>(buffer[k++]);
        int count = 0;
        if (token == GL_POLYGON_TOKEN)
            count = static_cast<int>(buffer[k++]);
        else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            count = 2;
        else if (token == GL_POINT_TOKEN)
            count = 1;
        else if (token == GL_PASS_THROUGH_TOKEN)
        {
            ++k;
            continue;
        }
        else
        {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        FeedbackPrimitive primitive{token, {}};
        for (int v = 0; v < count; ++v, k += kVertexFloats)
            primitive.vertices.push_back(ReadVertex(&buffer[k]));
        primitives.push_back(primitive);
    }
    return primitives;
}

int CountPrimitives(const std::vector<FeedbackPrimitive>& primitives, GLenum token)
{
    int n = 0;
    for (const FeedbackPrimitive& p : primitives)
    {
        const bool line = p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN;
        if (p.token == token || (token == GL_LINE_TOKEN && line))
            ++n;
    }
    return n;
}

int CountVisibleTriangles(const std::vector<FeedbackPrimitive>& primitives)
{
    int n = 0;
    for (const FeedbackPrimitive& p : primitives)
    {
        // A triangle that clipping turned into a quadrilateral has four vertices and is not
        // counted.
        if (p.token != GL_POLYGON_TOKEN || p.vertices.size() != 3)
            continue;
        const FeedbackVertex& a = p.vertices[0];
        const FeedbackVertex& b = p.vertices[1];
        const FeedbackVertex& c = p.vertices[2];
        // Twice the signed area in square pixels: legs of 10 and 10 give 100. The sign depends on
        // the winding, so only the magnitude is tested.
        const float doubleArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::fabs(doubleArea) > 1e-3f)
            ++n;
    }
    return n;
}

} // namespace gltest
