#pragma once

#include "g3d/resources/G3DResourceImgRef.h"

class CG3DResourceBox;

// A panel with a background (image rectangle 0 and/or a box) and children;
// the default group parent of buttons.
class CG3DResourceDialog : public CG3DResourceImgRef
{
public:
    CG3DResourceBox* box = nullptr; // from REF; not owned

    CG3DResourceDialog() : CG3DResourceImgRef(ERES_DIALOG) {}

    // Keeps an IMAGE as `image` and a BOX as `box`.
    void SetReference(CG3DResource* ref) override;
    // Image, then the box with its own children at the dialog's placement,
    // then the dialog's children.
    void Draw(CG3DPos& pos) override;
    // The image rectangle if an image is linked, else the box's size, else 0.
    int UnscaledWidth() const override;
    int UnscaledHeight() const override;
};
