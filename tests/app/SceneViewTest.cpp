#include "app/SceneView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float kOrbit = 3233.0f;     // Neptun's orbit, scene units
const float kDistance = 80.0f;    // the camera's
const float kFieldOfView = 45.0f; // degrees

// The orbit's radius on the screen at zoom, window pixels.
float ShownRadius(float zoom, int height)
{
    const double f = 1.0 / std::tan(0.5 * kFieldOfView * 3.14159265358979 / 180.0);
    return static_cast<float>(kOrbit * zoom * f * 0.5 * height / kDistance);
}

} // namespace

// At every window size the fitted orbit spans more than 80 % of the shorter side between
// the bars, and stays clear of them and of the window's sides.
TEST(ZoomToFit, TheOrbitSpansMostOfTheShorterSideBetweenTheBars)
{
    struct Case
    {
        int width, height;
        CFreeBand band;
    } cases[] = {
        {800, 600, {76.0f, 500.0f}},     {1024, 768, {76.0f, 668.0f}},    {1920, 1080, {105.0f, 930.0f}},
        {2560, 1440, {140.0f, 1240.0f}}, {3840, 2160, {210.0f, 1860.0f}}, {600, 1000, {76.0f, 900.0f}},
    };
    for (const Case& c : cases)
    {
        const float radius =
            ShownRadius(ZoomToFit(kOrbit, kDistance, kFieldOfView, c.width, c.height, c.band), c.height);
        const float shorter = std::fmin(static_cast<float>(c.width), c.band.bottom - c.band.top);
        EXPECT_GE(2.0f * radius, 0.8f * shorter) << c.width << " x " << c.height;
        EXPECT_LT(0.5f * c.height + radius, c.band.bottom) << c.width << " x " << c.height;
        EXPECT_GT(0.5f * c.height - radius, c.band.top) << c.width << " x " << c.height;
        EXPECT_LT(2.0f * radius, static_cast<float>(c.width)) << c.width << " x " << c.height;
    }
}

// Above the fine zooms a step is 0.01; below them about 5 % of the zoom, the same on the
// way out and back in; the limits hold.
TEST(SceneViewZoom, StepsBelowTheFineZoomAreAboutFivePercent)
{
    CSceneView view;
    view.zoom = 0.7f;
    for (int i = 0; i < 10; ++i)
        view.ZoomStep(true);
    EXPECT_NEAR(view.zoom, 0.6f, 1e-5f);
    view.zoom = 0.1f;
    const float before = view.zoom;
    view.ZoomStep(true);
    EXPECT_NEAR(before / view.zoom, 1.05f, 1e-4f);
    view.ZoomStep(false);
    EXPECT_NEAR(view.zoom, before, 1e-6f);
    int steps = 0;
    for (; view.zoom > CSceneView::kLeastZoom && steps < 1000; ++steps)
        view.ZoomStep(true);
    EXPECT_EQ(view.zoom, CSceneView::kLeastZoom);
    EXPECT_LT(steps, 100) << "from 0.1 to the least zoom in steps of 5 %";
}
