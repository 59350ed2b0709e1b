// Drawing of the scene: the central body, satellites, rings, the Sun's halo and
// animation, and the overlay with the satellite labels and the interface.
#include "app/SolarSystem.h"

#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DDrawWalk.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/PixelRange.h"
#include "g3d/resources/InterfaceScale.h"
#include "gl/GL_DirectionalLight.h"
#include "gl/GL_MatObject.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdlib>

namespace {

const int kSaturnIndex = 5;
const int kUranusIndex = 6;
const float kRingTilt = 270.0f; // degrees about x, from the disk's XY plane to the equator

// Draws a ring or halo disk texture-blended. lit: lighting is on (a ring), with
// the scene's light when it could be described (else null); off for the halo.
void DrawBlendedDisk(CGL_Disk& disk, bool lit, const CGL_DirectionalLight* light)
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (lit)
        disk.DrawLit(light);
    else
        disk.DrawUnlit();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

// Height of a text's quads in logical pixels: its tallest glyph, which may reach
// above the line height. Glyph rectangles are in texels of the font made for the
// scale, so each is converted as LineHeight converts the space glyph's.
int TallestGlyph(const CGL_FontTableau& font, const char* text)
{
    int tallest = font.LineHeight();
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c)
    {
        const int32_t* r = font.glyphRect[*c];
        const long long texels = static_cast<long long>(r[3]) - r[1];
        tallest = std::max(tallest, ClampPixels(font.scale.TexelsToLogical(texels)));
    }
    return tallest;
}

// The font that draws the moon labels: that of the "MondName" String; null without one.
const CG3DResourceFont* LabelFont(const CG3DResChild* link)
{
    const CG3DResource* label = link != nullptr ? link->child : nullptr;
    return label != nullptr && label->type == ERES_STRING ? static_cast<const CG3DResourceString*>(label)->font
                                                          : nullptr;
}

// The label texts of body's moons, looked up again only for another body or language.
void LookUpLabelNames(const CPlanet& body, int bodyIndex, int language, CLabelNames& out)
{
    if (out.body == bodyIndex && out.language == language && out.names.size() == body.satellites.size())
        return;
    out.body = bodyIndex;
    out.language = language;
    out.names.clear();
    for (const CMond& moon : body.satellites)
        out.names.push_back(SatelliteDisplayName(*moon.info, language));
}

// Widens r (width below 0: still empty) to take in p; both in GUI coordinates.
void Grow(CLabelRect& r, const CG3DPos& p)
{
    if (r.width < 0.0f)
    {
        r = CLabelRect{p.x, p.y, p.width, p.height};
        return;
    }
    const float right = std::max(r.x + r.width, p.x + p.width);
    const float bottom = std::max(r.y + r.height, p.y + p.height);
    r.x = std::min(r.x, p.x);
    r.y = std::min(r.y, p.y);
    r.width = right - r.x;
    r.height = bottom - r.y;
}

// What the interface draws over the scene, one rectangle per shown child of the root
// (a bar, a panel, the about box) around all that is drawn of it, in the overlay's
// logical pixels, GL orientation. A knot draws nothing of its own yet has its
// parent's size, and a tooltip shows only under the pointer: neither counts.
void InterfaceRects(CG3DResourceRoot& root, float screenHeight, std::vector<CLabelRect>& rects)
{
    rects.clear();
    // Captures one reference, so the walk's std::function holds it without allocating.
    WalkDrawOrder(root, root.pos, [&rects](const CG3DDrawStep& step) {
        if (step.depth == 1)
            rects.push_back(CLabelRect{0.0f, 0.0f, -1.0f, -1.0f});
        const CG3DPos& p = step.link.pos;
        const int type = step.link.child->type;
        if (type != ERES_KNOT && type != ERES_TOOLTIPP && p.width > 0.0f && p.height > 0.0f)
            Grow(rects.back(), p);
    });
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const CLabelRect& r) { return r.width < 0.0f; }),
                rects.end());
    for (CLabelRect& r : rects)
        r.y = screenHeight - r.y - r.height; // GUI y downwards to GL y upwards
}

} // namespace

float HaloFlicker(int r)
{
    return 1.0f + static_cast<float>(r / 2147483648.0 / 100.0);
}

// The modelview under which DrawScene draws a ring: the camera's, the view's turn
// and zoom, and the ring laid into the equatorial plane; the same products as the
// GL calls form, so the ring's lit colours need no read-back.
CGL_MatObject CSolarSystem::RingModelview() const
{
    CGL_MatObject m = SceneModelview();
    m.RotateX(kRingTilt);
    return m;
}

CGL_MatObject CSolarSystem::SceneModelview() const
{
    CGL_MatObject m;
    window->camera.ViewMatrix(m);
    m.RotateZ(angleZ);
    m.RotateX(angleX);
    m.RotateY(angleY);
    m.Scale(zoom);
    return m;
}

void CSolarSystem::DrawScene()
{
    // Blanked, the window shows only its black clear colour.
    if (!initialised || blanked)
        return;
    glPushMatrix();
    if (angleZ != 0.0f)
        glRotatef(angleZ, 0.0f, 0.0f, 1.0f);
    glRotatef(angleX, 1.0f, 0.0f, 0.0f);
    glRotatef(angleY, 0.0f, 1.0f, 0.0f);
    glScalef(zoom, zoom, zoom);
    // In date time the Sun lights the scene from where it stands, and the light turns
    // with the view; in model time it stays fixed to the viewer.
    if (DateTime())
        window->lighting.PlaceLight(SceneModelview(), sunLight);

    if (bodyIndex != kSunIndex && currentBody != nullptr)
    {
        glPushMatrix();
        glRotatef(planetSpin, 0.0f, 1.0f, 0.0f);
        currentBody->DrawPatches();
        glPopMatrix();
    }
    else if (bodyIndex == kSunIndex && sunBody != nullptr)
    {
        // The Sun is unlit, its grey noise tinted orange (neutral grey in anaglyph).
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
        if (window->anaglyph)
            glColor3f(0.8f, 0.8f, 0.8f);
        else
            glColor3f(1.0f, 0.8f, 0.5f);
        sunBody->DrawPatches();
        glColor3f(1.0f, 1.0f, 1.0f);
        glEnable(GL_LIGHTING);
    }

    if (currentBody != nullptr)
    {
        currentBody->ProjectSatellites();
        currentBody->DrawSatellites(rotationOn && !DateTime(), orbitsOn, window->overlayScale.Factor(),
                                    window->lighting);
    }
    equinoxWinZ = 2.0;
    if (DateTime() && bodyIndex == kSunIndex)
        DrawEquinoxMark();

    if (bodyIndex == kSaturnIndex || bodyIndex == kUranusIndex)
    {
        // The disk is built in the XY plane; this lays it into the equatorial plane.
        glRotatef(kRingTilt, 1.0f, 0.0f, 0.0f);
        CGL_DirectionalLight light;
        const bool described = window->lighting.LightFor(RingModelview(), light);
        glDisable(GL_CULL_FACE);
        DrawBlendedDisk(bodyIndex == kSaturnIndex ? saturnRing : uranusRing, true, described ? &light : nullptr);
        glEnable(GL_CULL_FACE);
    }
    glPopMatrix();

    if (bodyIndex == kSunIndex)
    {
        // Outside the view rotation, so the halo always faces the viewer; without
        // depth test, so it lies over the Sun and any planet in front of it.
        const int r1 = std::rand();
        const int r2 = std::rand();
        // The viewer looks at the halo's back face (the camera stands at -z).
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glPushMatrix();
        glScalef(zoom * HaloFlicker(r1), zoom * HaloFlicker(r2), zoom);
        DrawBlendedDisk(sunHalo, false, nullptr);
        glPopMatrix();
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
    }

    if (rotationOn && !DateTime())
    {
        planetSpin += 0.1f;
        if (planetSpin > 360.0f)
            planetSpin -= 360.0f;
    }
}

void CSolarSystem::AnimateSun()
{
    if (sunBody != nullptr)
        sunBody->NextTextureFrame();
}

void CSolarSystem::DrawOverlay(const CGL_MouseState& mouse)
{
    if (!initialised)
        return;
    // With the interface hidden there are no labels and no hover updates either.
    if (guiVisible && !blanked)
    {
        DrawSatelliteNames();
        // The interface is laid out in logical pixels: the pointer is mapped back the
        // way the overlay is drawn.
        gG3Dinterface->Mouse(globals->scale.ToLogical(mouse.x), globals->scale.ToLogical(mouse.y));
        gG3Dinterface->Draw();
    }
    // The picture is read before the notice is drawn, so that it never holds one; a
    // blanked window shows no notice, as it shows nothing else.
    if (picturesWanted > 0)
        TakePictures();
    if (!blanked)
        DrawPictureNotice();
}

const std::vector<CLabelBox>& CSolarSystem::PlaceSatelliteNames()
{
    std::vector<CLabelBox>& boxes = moonLabels.boxes;
    boxes.clear();
    const CG3DResourceFont* font = LabelFont(moonNameLink);
    const CG3DResourceList* list = CG3DInterface::ResourceList();
    if (font == nullptr || currentBody == nullptr || list == nullptr || list->root == nullptr)
        return boxes;
    LookUpLabelNames(*currentBody, bodyIndex, globals->language, moonLabels.names);
    InterfaceRects(*list->root, static_cast<float>(globals->screenHeight), moonLabels.avoid);
    for (std::size_t i = 0; i < currentBody->satellites.size(); ++i)
    {
        const CMond& moon = currentBody->satellites[i];
        if (!moon.LabelVisible())
            continue;
        CLabelBox box;
        // The moon's window pixel, in the overlay's logical pixels.
        box.x = static_cast<float>(PixelsFromFloat(moon.winX)) / window->overlayScale.Factor();
        box.y = static_cast<float>(PixelsFromFloat(moon.winY)) / window->overlayScale.Factor();
        // Measured as drawn: the moon's name in the current language.
        const char* name = moonLabels.names.names[i];
        box.width = static_cast<float>(font->TextWidth(name));
        box.height = static_cast<float>(TallestGlyph(*font, name));
        box.depth = moon.winZ;
        box.moon = i;
        boxes.push_back(box);
    }
    moonLabels.LeaveOutCovered();
    return boxes;
}

// Labels in the satellite's colour, brightened; positions are GL window coordinates
// (origin bottom-left), as the overlay's orthographic mode uses them. Where two
// labels would overlap, only the nearer moon's is drawn; none under the interface.
void CSolarSystem::DrawSatelliteNames()
{
    if (currentBody == nullptr)
        return;
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const CLabelBox& box : PlaceSatelliteNames())
    {
        if (!box.shown)
            continue;
        const float* colour = gSatelliteColours[box.moon % 11];
        glColor3f(std::min(colour[0] * 1.5f, 1.0f), std::min(colour[1] * 1.5f, 1.0f), std::min(colour[2] * 1.5f, 1.0f));
        gG3Dinterface->DrawString(moonNameLink, moonLabels.names.names[box.moon], box.x, box.y);
    }
    DrawEquinoxLabel();
    glColor3f(1.0f, 1.0f, 1.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}
