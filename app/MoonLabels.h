#pragma once

#include "app/LabelPlacement.h"

#include <cstddef>
#include <vector>

class CG3DResourceFont;
class CG3DResourceRoot;
class CPlanet;

// The moon labels of the view shown: which moons get one, where, in which words. It knows
// neither the viewer nor the window: the caller hands it the body, the label font, the
// interface's tree (whose panels no label may lie under) and draws the boxes it returns.
class CMoonLabels
{
public:
    // The label boxes of body's moons whose labels would show, in table order, in the
    // overlay's logical pixels; a label that would cover a nearer moon's or lie under the
    // interface is marked as left out. Valid until the next call.
    const std::vector<CLabelBox>& Place(const CPlanet& body, int bodyIndex, int language, const CG3DResourceFont& font,
                                        CG3DResourceRoot& root, float screenHeight, float pixelsPerLogical);
    // No labels this frame (no font, no body).
    const std::vector<CLabelBox>& Clear()
    {
        placement.boxes.clear();
        return placement.boxes;
    }
    // The text of a box's label, in the language of the last Place.
    const char* Name(std::size_t moon) const { return placement.names.names[moon]; }
    // The colour a moon's label is drawn in: its satellite colour, brightened.
    static void Colour(std::size_t moon, float rgb[3]);

private:
    CLabelPlacement placement; // its buffers kept from frame to frame
};
