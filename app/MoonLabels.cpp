// The moon labels: measured as drawn, kept off the interface and off each other.
#include "app/MoonLabels.h"

#include "app/BodyInfo.h"
#include "app/Planet.h"
#include "g3d/resources/G3DDrawWalk.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/PixelRange.h"

#include <algorithm>

namespace {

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

const std::vector<CLabelBox>& CMoonLabels::Place(const CPlanet& body, int bodyIndex, int language,
                                                 const CG3DResourceFont& font, CG3DResourceRoot& root,
                                                 float screenHeight, float pixelsPerLogical)
{
    std::vector<CLabelBox>& boxes = placement.boxes;
    boxes.clear();
    LookUpLabelNames(body, bodyIndex, language, placement.names);
    InterfaceRects(root, screenHeight, placement.avoid);
    for (std::size_t i = 0; i < body.satellites.size(); ++i)
    {
        const CMond& moon = body.satellites[i];
        if (!moon.LabelVisible())
            continue;
        CLabelBox box;
        // The moon's window pixel, in the overlay's logical pixels.
        box.x = static_cast<float>(PixelsFromFloat(moon.winX)) / pixelsPerLogical;
        box.y = static_cast<float>(PixelsFromFloat(moon.winY)) / pixelsPerLogical;
        // Measured as drawn: the moon's name in the current language.
        const char* name = placement.names.names[i];
        box.width = static_cast<float>(font.TextWidth(name));
        box.height = static_cast<float>(TallestGlyph(font, name));
        box.depth = moon.winZ;
        box.moon = i;
        boxes.push_back(box);
    }
    placement.LeaveOutCovered();
    return boxes;
}

void CMoonLabels::Colour(std::size_t moon, float rgb[3])
{
    const float* colour = gSatelliteColours[moon % 11];
    for (int k = 0; k < 3; ++k)
        rgb[k] = std::min(colour[k] * 1.5f, 1.0f);
}
