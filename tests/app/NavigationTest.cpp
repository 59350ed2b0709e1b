#include "app/Viewer.h"

#include "g3d/G3DInterface.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

namespace {

// A viewer of its own with an interface that has loaded nothing,
// as before the first reshape: every command answers 0.
class Navigation : public testing::Test
{
protected:
    void SetUp() override
    {
        app.Attach(nullptr, &globals, &gui);
        SetZoom(app, 0.7f);
    }

    static void SetZoom(CViewer& viewer, float zoom)
    {
        CSceneView view = viewer.SceneView();
        view.zoom = zoom;
        viewer.SetSceneView(view);
    }

    CViewer app;
    CG3DGlobals globals;
    CG3DInterface gui;
};

} // namespace

TEST_F(Navigation, UpwardLeftDragTiltsAndClampsAt85Degrees)
{
    app.OnPointerMotion(0, 300, false, false); // pointer arrives without a button
    app.OnPointerMotion(0, 0, true, false);    // 300 px upwards: +100 degrees, clamped
    EXPECT_EQ(app.SceneView().angleX, 85.0f);
    app.OnPointerMotion(0, -50, true, false);
    EXPECT_EQ(app.SceneView().angleX, 85.0f);
    app.OnPointerMotion(0, 600, true, false); // far down: clamped the other way
    EXPECT_EQ(app.SceneView().angleX, -85.0f);
}

TEST_F(Navigation, HorizontalDragTurnsLessAtLargeZoom)
{
    struct Case
    {
        float zoom;
        float degrees; // angleY change for a 12 px drag to the right
    };
    for (const Case c : {Case{2.0f, 1.0f}, Case{0.7f, 4.0f}, Case{1.0f, 4.0f}})
    {
        CSceneView view;
        view.zoom = c.zoom;
        view.Drag(-12, 0); // dx = last - x: a move to the right gives -12
        EXPECT_FLOAT_EQ(view.angleY, c.degrees) << "zoom " << c.zoom;
    }
}

TEST_F(Navigation, TurningAboutYIsNotLimited)
{
    CSceneView view;
    view.zoom = 0.7f;
    for (int i = 0; i < 10; ++i)
        view.Drag(-300, 0);
    EXPECT_FLOAT_EQ(view.angleY, 1000.0f);
}

TEST_F(Navigation, TenWheelStepsUpFromDefaultGiveZoomPointEight)
{
    for (int i = 0; i < 10; ++i)
        app.ZoomStep(false);
    EXPECT_NEAR(app.SceneView().zoom, 0.8f, 1e-5f);
    for (int i = 0; i < 10; ++i)
        app.ZoomStep(true);
    EXPECT_NEAR(app.SceneView().zoom, 0.7f, 1e-5f);
}

TEST_F(Navigation, ZoomStaysWithinLimitsHoweverFarOneDragsOrScrolls)
{
    app.OnPointerMotion(0, 100000, false, false);
    app.OnPointerMotion(0, 0, false, true); // right drag far upwards
    EXPECT_EQ(app.SceneView().zoom, 3.0f);
    for (int i = 0; i < 500; ++i)
        app.ZoomStep(false);
    EXPECT_EQ(app.SceneView().zoom, 3.0f);
    app.OnPointerMotion(0, 100000, false, true); // and far downwards
    EXPECT_EQ(app.SceneView().zoom, CSceneView::kLeastZoom);
    for (int i = 0; i < 500; ++i)
        app.ZoomStep(true);
    EXPECT_EQ(app.SceneView().zoom, CSceneView::kLeastZoom);
}

TEST_F(Navigation, RightDragWithLeftButtonHeldRotatesAndDoesNotZoom)
{
    app.OnPointerMotion(0, 30, false, false);
    app.OnPointerMotion(0, 0, true, true);
    EXPECT_FLOAT_EQ(app.SceneView().zoom, 0.7f);
    EXPECT_FLOAT_EQ(app.SceneView().angleX, 10.0f);
}

TEST_F(Navigation, PassiveMotionMovesTheReferenceWithoutTurning)
{
    app.OnPointerMotion(500, 500, false, false);
    app.OnPointerMotion(510, 500, true, false);
    EXPECT_FLOAT_EQ(app.SceneView().angleY, 10.0f / 3.0f);
    EXPECT_EQ(app.SceneView().angleX, 0.0f);
}

TEST_F(Navigation, KeysSwitchLanguageAndInterfaceVisibility)
{
    app.OnKey('e');
    EXPECT_EQ(globals.language, LANGUAGE_ENGLISH);
    app.OnKey('d');
    EXPECT_EQ(globals.language, LANGUAGE_GERMAN);
    app.OnKey(' ');
    EXPECT_FALSE(app.InterfaceShown());
    app.OnKey(' ');
    EXPECT_TRUE(app.InterfaceShown());
}

TEST_F(Navigation, CapitalLettersAndOtherKeysDoNothing)
{
    globals.language = LANGUAGE_ENGLISH;
    for (char key : {'D', 'E', 'S', 'R', 'Q', 'F', '9', '=', 'x', '\r'})
    {
        app.OnKey(key);
        EXPECT_EQ(globals.language, LANGUAGE_ENGLISH) << "key " << key;
        EXPECT_TRUE(app.InterfaceShown());
        EXPECT_EQ(app.Body(), 0);
        EXPECT_EQ(app.Scene().Body(), nullptr);
        EXPECT_EQ(app.SceneView().angleX, 0.0f);
        EXPECT_EQ(app.SceneView().angleY, 0.0f);
        EXPECT_EQ(app.SceneView().zoom, 0.7f);
    }
    for (int key : {GLUT_KEY_F1, GLUT_KEY_F12, GLUT_KEY_END, GLUT_KEY_HOME, GLUT_KEY_SHIFT_L})
    {
        app.OnSpecialKey(key);
        EXPECT_EQ(app.SceneView().angleX, 0.0f) << "special key " << key;
        EXPECT_EQ(app.SceneView().angleY, 0.0f) << "special key " << key;
        EXPECT_EQ(app.SceneView().zoom, 0.7f) << "special key " << key;
    }
}

// Unlike a drag, a key press turns the same 5 degrees at every zoom.
TEST_F(Navigation, ArrowKeysTurnFiveDegreesAPressWithTheDragsClamp)
{
    SetZoom(app, 2.0f);
    app.OnSpecialKey(GLUT_KEY_RIGHT);
    app.OnSpecialKey(GLUT_KEY_RIGHT);
    app.OnSpecialKey(GLUT_KEY_LEFT);
    EXPECT_EQ(app.SceneView().angleY, 5.0f);
    app.OnSpecialKey(GLUT_KEY_UP);
    EXPECT_EQ(app.SceneView().angleX, 5.0f);
    for (int i = 0; i < 20; ++i)
        app.OnSpecialKey(GLUT_KEY_UP);
    EXPECT_EQ(app.SceneView().angleX, 85.0f);
    for (int i = 0; i < 40; ++i)
        app.OnSpecialKey(GLUT_KEY_DOWN);
    EXPECT_EQ(app.SceneView().angleX, -85.0f);
    EXPECT_EQ(app.SceneView().angleY, 5.0f);
}

TEST_F(Navigation, PlusAndMinusZoomAsTheWheelDoes)
{
    CViewer wheel;
    SetZoom(wheel, app.SceneView().zoom);
    for (int i = 0; i < 10; ++i)
    {
        app.OnKey('+');
        wheel.ZoomStep(false);
    }
    EXPECT_EQ(app.SceneView().zoom, wheel.SceneView().zoom);
    app.OnKey('-');
    wheel.ZoomStep(true);
    EXPECT_EQ(app.SceneView().zoom, wheel.SceneView().zoom);
    for (int i = 0; i < 500; ++i)
        app.OnKey('+');
    EXPECT_EQ(app.SceneView().zoom, 3.0f);
    for (int i = 0; i < 500; ++i)
        app.OnKey('-');
    EXPECT_EQ(app.SceneView().zoom, CSceneView::kLeastZoom);
}

TEST_F(Navigation, ClickWithNothingActivatedChangesNothing)
{
    app.OnGuiClick();
    EXPECT_TRUE(app.Moving());
    EXPECT_TRUE(app.OrbitsShown());
    EXPECT_EQ(app.Scene().Body(), nullptr);
}
