#pragma once

#include <GL/gl.h>

#include <functional>
#include <vector>

// The GL tests draw into the back buffer of one GLUT window, opened once per test
// program before the first test (the program fails with a message when there is
// no X display). Mesa's software renderer under Xvfb is enough.
namespace gltest {

const int kWindowSize = 128; // pixels, square

// Resets the state the tests touch: viewport over the window, identity
// modelview, glOrtho(-half .. half) on all three axes, black clear colour, white
// current colour, texturing, lighting, depth test, blending and culling off.
void ResetState(float half);

// Window pixels as RGB rows, bottom row first, read from the back buffer.
std::vector<unsigned char> ReadPixels();
// The RGB pixel at window position (x, y), origin bottom left.
struct Rgb
{
    int r, g, b;
};
Rgb PixelAt(const std::vector<unsigned char>& pixels, int x, int y);

// One vertex as feedback mode reports it: window position and texture coordinate.
struct FeedbackVertex
{
    float x, y, z;
    float s, t;
};

// One primitive after clipping: GL_POINT_TOKEN, GL_LINE_TOKEN or
// GL_LINE_RESET_TOKEN, or GL_POLYGON_TOKEN.
struct FeedbackPrimitive
{
    GLenum token;
    std::vector<FeedbackVertex> vertices;
};

// Runs draw in GL_FEEDBACK mode (GL_3D_COLOR_TEXTURE) and returns what it emitted.
std::vector<FeedbackPrimitive> Feedback(const std::function<void()>& draw);

// Counts the primitives of one token kind (GL_LINE_TOKEN counts both line tokens).
int CountPrimitives(const std::vector<FeedbackPrimitive>& primitives, GLenum token);

// Counts the polygons that cover some area on screen. Mesa joins the triangle
// strips of a display list into one strip with zero-area triangles between
// them; those, and the triangles that meet at a pole, do not count.
int CountVisibleTriangles(const std::vector<FeedbackPrimitive>& primitives);

} // namespace gltest
