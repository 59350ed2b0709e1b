// The viewer's frames: date time placed at the frame's start, the scene's pass(es), and
// the overlay with the moon labels, the interface, the pictures and their notice.
#include "app/Viewer.h"

#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "sky/CivilMoment.h"

#include <GL/gl.h>

namespace {

// The font that draws the moon labels: that of the "MondName" String; null without one.
const CG3DResourceFont* LabelFont(const CG3DResChild* link)
{
    const CG3DResource* label = link != nullptr ? link->child : nullptr;
    return label != nullptr && label->type == ERES_STRING ? static_cast<const CG3DResourceString*>(label)->font
                                                          : nullptr;
}

} // namespace

void CViewer::BeginFrame()
{
    BeginFrameAt(MonotonicSeconds(), PresentJulianDay());
}

void CViewer::BeginFrameAt(double monotonicNow, double present)
{
    if (!initialised || !dateTime.On())
        return;
    const CSkyPlacement& placed = dateTime.Frame(scene.SkyView(), monotonicNow, present);
    scene.Place(placed);
    if (panels.body != kSunIndex)
        view.planetSpin = static_cast<float>(placed.centreSpin);
    // Hidden, the time bar is written anew once it shows again.
    if (guiVisible)
        dateTime.UpdateTimeBar(*this, globals->language, monotonicNow);
}

void CViewer::DrawScene()
{
    // Blanked, the window shows only its black clear colour.
    if (!initialised || presenter.Blanked())
        return;
    const bool date = dateTime.On();
    glPushMatrix();
    if (view.angleZ != 0.0f)
        glRotatef(view.angleZ, 0.0f, 0.0f, 1.0f);
    glRotatef(view.angleX, 1.0f, 0.0f, 0.0f);
    glRotatef(view.angleY, 0.0f, 1.0f, 0.0f);
    glScalef(view.zoom, view.zoom, view.zoom);
    const CGL_MatObject modelview = view.Modelview(window->camera);
    // In date time the Sun lights the scene from where it stands, and the light turns
    // with the view; in model time it stays fixed to the viewer.
    if (date)
        window->lighting.PlaceLight(modelview, dateTime.Placed().light);
    // The Sun view's bodies to scale, if chosen; planet views always as designed.
    const float bodyScale = panels.body == kSunIndex && sizes.TrueSizes() ? CSizeChoice::TrueScale() : 1.0f;
    const float pixelsPerLogical = window->overlayScale.Factor();
    scene.DrawCentre(panels.body, view.planetSpin, window->anaglyph, pixelsPerLogical, bodyScale);
    if (CPlanet* body = scene.Body())
    {
        body->ProjectSatellites();
        body->DrawSatellites(rotationOn && !date, orbitsOn, pixelsPerLogical, window->lighting, bodyScale);
    }
    dateTime.ForgetEquinoxMark();
    if (date && panels.body == kSunIndex)
        dateTime.DrawEquinoxMark(OutermostOrbit());
    scene.DrawRing(panels.body, modelview, window->lighting);
    glPopMatrix();
    if (panels.body == kSunIndex)
        scene.DrawHalo(view.zoom);
    if (rotationOn && !date)
        view.AdvanceSpin();
}

void CViewer::AnimateSun()
{
    scene.AnimateSun();
}

void CViewer::DrawOverlay(const CGL_MouseState& mouse)
{
    if (!initialised)
        return;
    // With the interface hidden there are no labels and no hover updates either.
    if (guiVisible && !presenter.Blanked())
    {
        if (panels.body == kSunIndex)
            ShowSizes(); // the Sun's enlargement is known once the scene is drawn
        DrawMoonLabels();
        // The interface is laid out in logical pixels: the pointer is mapped back the
        // way the overlay is drawn.
        gui->Mouse(globals->scale.ToLogical(mouse.x), globals->scale.ToLogical(mouse.y));
        gui->Draw();
    }
    // The picture is read before the notice is drawn, so that it never holds one; a
    // blanked window shows no notice, as it shows nothing else.
    if (pictures.Wanted())
        pictures.Take(window->ReadFrame(), window->width, window->height, PresentJulianDay(), MonotonicSeconds());
    if (!presenter.Blanked())
        DrawPictureNotice();
}

const std::vector<CLabelBox>& CViewer::PlaceMoonLabels()
{
    const CG3DResourceFont* font = LabelFont(moonNameLink);
    const CG3DResourceList* list = CG3DInterface::ResourceList();
    if (font == nullptr || scene.Body() == nullptr || list == nullptr || list->root == nullptr)
        return moonLabels.Clear();
    return moonLabels.Place(*scene.Body(), panels.body, globals->language, *font, *list->root,
                            static_cast<float>(globals->screenHeight), window->overlayScale.Factor());
}

// Labels in the satellite's colour, brightened; positions are GL window coordinates
// (origin bottom-left), as the overlay's orthographic mode uses them. Where two
// labels would overlap, only the nearer moon's is drawn; none under the interface.
void CViewer::DrawMoonLabels()
{
    if (scene.Body() == nullptr)
        return;
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const CLabelBox& box : PlaceMoonLabels())
    {
        if (!box.shown)
            continue;
        float rgb[3];
        CMoonLabels::Colour(box.moon, rgb);
        glColor3f(rgb[0], rgb[1], rgb[2]);
        gui->DrawString(moonNameLink, moonLabels.Name(box.moon), box.x, box.y);
    }
    float x = 0.0f;
    float y = 0.0f;
    std::string equinox;
    if (panels.body == kSunIndex && moonNameLink != nullptr &&
        dateTime.EquinoxLabel(*this, globals->language, x, y, equinox))
    {
        const float factor = window->overlayScale.Factor();
        glColor3f(0.8f, 0.8f, 0.8f);
        gui->DrawString(moonNameLink, equinox.c_str(), x / factor + 4.0f, y / factor + 4.0f);
    }
    glColor3f(1.0f, 1.0f, 1.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

// The notice's box is never shown in the tree (so that the interface's own pass, which the
// picture holds, never draws it): it is placed and drawn here alone, with or without the
// interface. Its text is written when a picture or a language switch changes it, not in
// every frame it shows.
void CViewer::DrawPictureNotice()
{
    if (!pictures.NoticeShows(MonotonicSeconds()))
        return;
    CG3DResourceList* list = CG3DInterface::ResourceList();
    CG3DResChild* link =
        list != nullptr && list->root != nullptr ? list->SearchChild(guiname::kPictureNotice) : nullptr;
    if (link == nullptr || link->child == nullptr || link->child->type != ERES_BOX)
        return;
    std::string line;
    if (pictures.NoticeLine(*this, globals->language, line))
    {
        SetText(guiname::kPictureNoticeText, line);
        static_cast<CG3DResourceBox*>(link->child)->FitWidthToFirstChild();
    }
    // As in the interface's own pass, each resource sets and clears the state it draws with.
    link->DrawChild(list->root->pos);
}
