#pragma once

#include "g3d/resources/G3DResource.h"

class CG3DResourceTableau;

// Texture coordinates of one image rectangle: s1, t1 at the bottom-left
// corner, s2, t2 at the top-right (texture row 0 is the picture's top row).
struct CG3DTexRect
{
    float s1 = 0.0f;
    float t1 = 0.0f;
    float s2 = 0.0f;
    float t2 = 0.0f;
};

// Up to three pictures cut out of a tableau. Rectangle 0 is the normal picture;
// buttons use 1 for rollover and 2 for selected, text fields 1 for the cursor.
// A rectangle with x2 = x1 is empty. Sizes are those of rectangle 0.
class CG3DResourceImage : public CG3DResource
{
public:
    static const int kRectCount = 3;

    CG3DResourceTableau* tableau = nullptr; // from REF; not owned
    CG3DRect irect[kRectCount];             // texture pixels
    CG3DTexRect texRect[kRectCount];        // computed when the tableau is referenced

    CG3DResourceImage() : CG3DResource(ERES_IMAGE) {}

    // Keeps a TABLEAU and computes the texture coordinates of the non-empty
    // rectangles from its size (all 0 for a tableau without size).
    void SetReference(CG3DResource* ref) override;
    void Draw(CG3DPos& pos) override;
    bool DrawsChildren() const override { return false; } // Draw draws itself only
    int UnscaledWidth() const override { return irect[0].Width(); }
    int UnscaledHeight() const override { return irect[0].Height(); }

    // Draws rectangle `index` (0 to 2) at pos with pos's scale, the texture
    // stretched over it; returns the rectangle's unscaled width, 0 for an empty
    // rectangle (nothing drawn) or an index outside 0 to 2.
    int DrawRect(int index, const CG3DPos& pos) const;
    // Whether the GUI point lies in rectangle `index` placed at pos with pos's
    // scale, bounds included (so an empty rectangle contains its left edge).
    bool RectContains(int index, const CG3DPos& pos, int x, int y) const;
};
