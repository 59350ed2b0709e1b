#pragma once

#include "g3d/resources/G3DResourceBox.h"

class CG3DResourceString;

// The box that shows a string near a hovered resource. The loader makes one per
// TOOLTIPP line, named "_TT_", linked under the resource with ACTIVE | BACKDRAW
// so that it is drawn once more on top of the tree. Its colours are those of the
// globals (tooltip box, frame and font), so COLOR lines can restyle all tooltips.
class CG3DResourceTooltipp : public CG3DResourceBox
{
public:
    CG3DResourceString* text = nullptr; // from REF; not owned

    CG3DResourceTooltipp();

    // Keeps a STRING and gives it the tooltip font colour.
    void SetReference(CG3DResource* ref) override;
    // A box 16 pixels wider and 2 higher than the text, kept inside the window,
    // with the text 8 pixels in from its left edge. pos is moved in place.
    void Draw(CG3DPos& pos) override;
    // The string's size; 0 without one.
    int UnscaledWidth() const override;
    int UnscaledHeight() const override;
};
