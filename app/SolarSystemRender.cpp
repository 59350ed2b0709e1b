// Drawing of the scene: the central body, satellites, rings, the Sun's halo and
// animation, and the overlay with the satellite labels and the interface.
#include "app/SolarSystem.h"

#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/Planet.h"
#include "g3d/G3DInterface.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/PixelRange.h"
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

// Height of a text's quads: its tallest glyph, which may reach above the line height.
int TallestGlyph(const CGL_FontTableau& font, const char* text)
{
    int tallest = font.LineHeight();
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c)
        tallest = std::max(tallest, static_cast<int>(font.glyphRect[*c][3] - font.glyphRect[*c][1]));
    return tallest;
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
    CGL_MatObject m;
    window->camera.ViewMatrix(m);
    m.RotateX(angleX);
    m.RotateY(angleY);
    m.Scale(zoom);
    m.RotateX(kRingTilt);
    return m;
}

void CSolarSystem::DrawScene()
{
    if (!initialised)
        return;
    glPushMatrix();
    glRotatef(angleX, 1.0f, 0.0f, 0.0f);
    glRotatef(angleY, 0.0f, 1.0f, 0.0f);
    glScalef(zoom, zoom, zoom);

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
        currentBody->DrawSatellites(rotationOn, orbitsOn);
    }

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

    if (rotationOn)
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
    // With the interface hidden there are no labels and no hover updates either.
    if (!initialised || !guiVisible)
        return;
    DrawSatelliteNames();
    // The interface is laid out in logical pixels: the pointer is mapped back the
    // way the overlay is drawn.
    gG3Dinterface->Mouse(globals->scale.ToLogical(mouse.x), globals->scale.ToLogical(mouse.y));
    gG3Dinterface->Draw();
}

std::vector<CLabelBox> CSolarSystem::PlaceSatelliteNames() const
{
    std::vector<CLabelBox> boxes;
    const CG3DResource* label = moonNameLink != nullptr ? moonNameLink->child : nullptr;
    const CG3DResourceFont* font =
        label != nullptr && label->type == ERES_STRING ? static_cast<const CG3DResourceString*>(label)->font : nullptr;
    if (font == nullptr)
        return boxes;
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
        const char* name = SatelliteDisplayName(*moon.info, globals->language);
        box.width = static_cast<float>(font->TextWidth(name));
        box.height = static_cast<float>(TallestGlyph(*font, name));
        box.depth = moon.winZ;
        box.moon = i;
        boxes.push_back(box);
    }
    LeaveOutCoveredLabels(boxes);
    return boxes;
}

// Labels in the satellite's colour, brightened; positions are GL window coordinates
// (origin bottom-left), as the overlay's orthographic mode uses them. Where two
// labels would overlap, only the nearer moon's is drawn.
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
        const CMond& moon = currentBody->satellites[box.moon];
        const float* colour = gSatelliteColours[box.moon % 11];
        glColor3f(std::min(colour[0] * 1.5f, 1.0f), std::min(colour[1] * 1.5f, 1.0f), std::min(colour[2] * 1.5f, 1.0f));
        gG3Dinterface->DrawString(moonNameLink, SatelliteDisplayName(*moon.info, globals->language), box.x, box.y);
    }
    glColor3f(1.0f, 1.0f, 1.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}
