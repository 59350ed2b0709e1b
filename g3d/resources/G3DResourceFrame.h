#pragma once

#include "g3d/resources/G3DResource.h"

// A region with a size of its own (window pixels, fixed at load time); draws
// only its children.
class CG3DResourceFrame : public CG3DResource
{
public:
    CG3DRect frect; // 0, 0, screenWidth, screenHeight at creation

    CG3DResourceFrame();

    int UnscaledWidth() const override { return frect.Width(); }
    int UnscaledHeight() const override { return frect.Height(); }

protected:
    explicit CG3DResourceFrame(int typeCode);
};

// A frame whose children are clipped to `frect`, taken as GL window
// coordinates (origin bottom-left) whatever the frame's placement. Clip frames
// do not nest: an inner one replaces the rectangle and ends the clipping.
class CG3DResourceClipframe : public CG3DResourceFrame
{
public:
    CG3DResourceClipframe() : CG3DResourceFrame(ERES_CLIPFRAME) {}

    void Draw(CG3DPos& pos) override;
};
