#pragma once

#include "g3d/resources/G3DResource.h"

// A filled and/or outlined rectangle with children. Three colour slots match a
// button's states (0 normal, 1 rollover, 2 selected); a slot without fill and
// outline draws no colour. The colours are not owned (named colours of the
// resource list or fields of the globals).
class CG3DResourceBox : public CG3DResource
{
public:
    static const int kSlotCount = 3;

    CG3DRect frect;                           // window pixels; 0, 0, 0, 0 without FRECT
    const float* boxColor[kSlotCount] = {};   // RGBA fill per slot, null = none
    const float* frameColor[kSlotCount] = {}; // RGBA outline per slot, null = none
    int colorIndex = -1;                      // slot of the last COLORREF line

    CG3DResourceBox() : CG3DResource(ERES_BOX) {}

    void Draw(CG3DPos& pos) override;
    int UnscaledWidth() const override { return frect.Width(); }
    int UnscaledHeight() const override { return frect.Height(); }

    // Draws the colours of `slot` (0 to 2) at pos with pos's scale, then the
    // box's own children. Leaves the colour white and blending off.
    void BoxDraw(int slot, CG3DPos& pos);
    // Makes the box as wide as its first child's resource with the child's left offset
    // on either side: a box around a text the application writes. Draws nothing.
    void FitWidthToFirstChild();

protected:
    explicit CG3DResourceBox(int typeCode) : CG3DResource(typeCode) {}

private:
    void DrawColours(int slot, const CG3DPos& pos) const;
};
