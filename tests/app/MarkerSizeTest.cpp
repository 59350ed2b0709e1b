// How large a body is drawn: its own size, or a marker of kLeastBodyPixels logical pixels
// when it would show smaller; worked out without GL, from matrices as the scene forms them.
#include "app/Planet.h"
#include "gl/GL_Camera.h"
#include "gl/GL_MatObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const int kViewportHeight = 768;
const double kFieldOfView = 45.0; // degrees, as the window's perspective has it
const double kAspect = 4.0 / 3.0;

// gluPerspective's matrix, column-major, over the window's near and far planes.
void Perspective(double out[16])
{
    const double nearPlane = 0.1;
    const double farPlane = 2000.0;
    const double f = 1.0 / std::tan(kFieldOfView * 3.14159265358979323846 / 360.0);
    for (int i = 0; i < 16; ++i)
        out[i] = 0.0;
    out[0] = f / kAspect;
    out[5] = f;
    out[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
    out[11] = -1.0;
    out[14] = 2.0 * farPlane * nearPlane / (nearPlane - farPlane);
}

// The modelview of a body standing distance scene units behind the centre (away from the
// eye), as the scene draws it: the camera's look-at, then the zoom.
void ModelView(float zoom, float distance, double out[16])
{
    CGL_Camera camera;
    CGL_MatObject m;
    camera.ViewMatrix(m);
    m.Scale(zoom);
    m.Translate(0.0f, 0.0f, distance);
    for (int i = 0; i < 16; ++i)
        out[i] = m.m[i];
}

struct CSizeCase
{
    const char* body;
    float radius;   // scene units, as the body tables make it
    float distance; // scene units before zoom, behind the centre
    float zoom;
    float scale;    // window pixels per logical pixel
    float expected; // logical pixels across, as drawn
};

// The own sizes are 2 r zoom cot(22.5 deg) (768 / 2) / depth / scale, worked out by hand.
const CSizeCase kSizes[] = {
    {"Mercury in the Sun view", 0.0691246f, 0.0f, 0.7f, 1.0f, 8.0f},
    {"Mercury in the Sun view", 0.0691246f, 0.0f, 0.7f, 1.5f, 8.0f},
    {"the Sun", 20.2f, 0.0f, 0.7f, 1.0f, 436.953f},
    {"the Sun", 20.2f, 0.0f, 0.7f, 1.5f, 291.302f},
    {"the Sun zoomed out", 20.2f, 0.0f, 0.01f, 1.0f, 8.0f},
    {"the Sun zoomed out", 20.2f, 0.0f, 0.01f, 1.5f, 8.0f},
    {"Jupiter at its orbit", 2.05525f, 559.4452f, 0.7f, 1.0f, 8.0f},
    {"Jupiter at its orbit", 2.05525f, 559.4452f, 0.1f, 1.5f, 8.0f},
    {"the Moon in the Earth view", 5.44998f, 0.0f, 0.7f, 1.0f, 117.891f},
    {"the Moon in the Earth view", 5.44998f, 0.0f, 0.7f, 1.5f, 78.594f},
    // Just above the threshold at scale 1, and at scale 1.5 above and below it.
    {"a small moon", 0.4f, 0.0f, 0.7f, 1.0f, 8.6525f},
    {"a small moon", 0.4f, 0.0f, 1.0f, 1.5f, 8.2405f},
    {"a small moon", 0.4f, 0.0f, 0.7f, 1.5f, 8.0f},
    // Behind the eye: not shown, and not enlarged into view.
    {"a body behind the eye", 0.4f, -100.0f, 1.0f, 1.0f, 0.0f},
};

TEST(MarkerSize, BodyIsDrawnAtItsOwnSizeOrAsAnEightPixelMarker)
{
    double projection[16];
    Perspective(projection);
    for (const CSizeCase& c : kSizes)
    {
        double modelView[16];
        ModelView(c.zoom, c.distance, modelView);
        const float shown = ShownDiameter(c.radius, modelView, projection, kViewportHeight, c.scale);
        const float drawn = shown * MarkerEnlargement(shown);
        EXPECT_NEAR(drawn, c.expected, 1e-3f * c.expected + 1e-5f)
            << c.body << " at zoom " << c.zoom << ", scale " << c.scale << " (shown " << shown << ")";
    }
}

TEST(MarkerSize, EnlargementReachesTheLeastSizeAndNeverShrinks)
{
    const struct
    {
        float shown;
        float factor;
    } kFactors[] = {{-3.0f, 1.0f},       {0.0f, 1.0f}, {0.5f, 16.0f}, {2.0f, 4.0f},  {3.0f, 8.0f / 3.0f},
                    {7.9f, 8.0f / 7.9f}, {8.0f, 1.0f}, {8.1f, 1.0f},  {400.0f, 1.0f}};
    for (const auto& f : kFactors)
        EXPECT_FLOAT_EQ(MarkerEnlargement(f.shown), f.factor) << "shown " << f.shown;
}

} // namespace
