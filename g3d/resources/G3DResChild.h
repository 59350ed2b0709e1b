#pragma once

#include <string>

class CG3DResource;

// Placement of a resource in GUI coordinates: pixels, origin at the top-left
// corner of the window, y downwards.
struct CG3DPos
{
    float x = 0.0f; // top-left corner
    float y = 0.0f;
    float scaleX = 1.0f; // factors applied to the unscaled size
    float scaleY = 1.0f;
    float width = 0.0f;  // UnscaledWidth() x scaleX
    float height = 0.0f; // UnscaledHeight() x scaleY
};

// Anchor words of a link: how the child is placed against its parent.
enum EG3DAlign : unsigned
{
    LEFT_TOP = 0,
    CENTER_TOP = 1,
    RIGHT_TOP = 4,
    LEFT_CENTER = 8,
    CENTER_CENTER = 9,
    RIGHT_CENTER = 12,
    LEFT_BOTTOM = 16,
    CENTER_BOTTOM = 17,
    RIGHT_BOTTOM = 20,
    RIGHT_OBJECT = 32,  // right of the link placed last (LastObject)
    BOTTOM_OBJECT = 64, // below LastReference and everything shown inside it
    LEFT_BOTTOM2 = 128, // child's top edge on the parent's bottom edge
};

// Anchor bits.
enum EG3DAlignBit : unsigned
{
    ALIGN_CENTER_X = 0x1,
    ALIGN_RIGHT = 0x4,
    ALIGN_CENTER_Y = 0x8,
    ALIGN_BOTTOM = 0x10,
    ALIGN_RIGHT_OBJECT = 0x20,
    ALIGN_BOTTOM_OBJECT = 0x40,
    ALIGN_BELOW = 0x80,
};

// Stretch modes of a link: the child takes the parent's width and/or height.
enum EG3DStretch
{
    STRETCH_NONE = 0,
    STRETCH_X = 1,
    STRETCH_Y = 2,
    STRETCH_XY = 3,
};

// Modes of CG3DResChild::SetOffset: which coordinates of the offset move. X wins
// over Y when both bits are given.
enum EG3DOffsetMode
{
    OFFSET_XY = 0,
    OFFSET_X = 0x1,
    OFFSET_Y = 0x2,
};

// One child link, owned by the parent's `children` list. The link, not the
// child, carries the placement, so one resource may be linked from several
// parents at different places. `child` is not owned.
class CG3DResChild
{
public:
    // Status bits. A new link has exactly ACTIVE.
    enum EG3DLinkStatus : unsigned
    {
        ACTIVE = 0x2,         // drawn, hit-tested, measured
        REKURSIV = 0x4,       // opening a button shows the grandchildren
        DEBUG = 0x8,          // stored only
        DISABLED = 0x10,      // stored only
        BACKDRAW = 0x20,      // drawn again after the normal pass
        INHERITSCALE = 0x100, // scale multiplied by the parent's
        HITTEST = 0x200,      // child's IsInside called by the hit test
        FRONTDRAW = 0x400,    // drawn again before the normal pass
        REFERENCE = 0x800,    // becomes LastReference when placed
    };

    std::string name;              // name written after CHILD, CONTENT, FRAMEREF; "_TT_", "_LN_<n>"
    CG3DResource* child = nullptr; // resolved by name after loading; not owned
    unsigned status = ACTIVE;
    CG3DPos pos;                // absolute placement, rewritten by every pass
    CG3DPos opos;               // offset x, y from the parent's origin; relative scale
    unsigned align = LEFT_TOP;  // EG3DAlign bits
    int stretch = STRETCH_NONE; // EG3DStretch

    // The link placed last by any pass, and the last placed link with REFERENCE.
    // Process-wide, never reset; not owned.
    static CG3DResChild* LastObject;
    static CG3DResChild* LastReference;

    CG3DResChild() = default;
    CG3DResChild(const std::string& linkName, CG3DResource* linked) : name(linkName), child(linked) {}

    // Computes `pos` from the parent's placement, the offset, the anchor and the
    // stretch mode; updates LastObject and LastReference. An unresolved child is
    // reported and leaves `pos` partly computed. RIGHT_OBJECT without LastObject
    // and BOTTOM_OBJECT without LastReference end the program (ReportEnd).
    void CalcAlignPosition(const CG3DPos& parent);
    // CalcAlignPosition, then the child's Draw at `pos`.
    void DrawChild(const CG3DPos& parent);
    // Moves the link by EG3DOffsetMode: OFFSET_X sets x only, else OFFSET_Y y only, else both. A
    // slider child's moving coordinate is clamped to its limits. Returns the
    // resulting offset in x, y.
    void SetOffset(float x, float y, int mode, float* newX, float* newY);

private:
    // Anchor bits against the parent, for a child of scaled size sw x sh.
    void AlignToParent(const CG3DPos& parent, float sw, float sh);
    // RIGHT_OBJECT and BOTTOM_OBJECT.
    void AlignToEarlierLinks();
};
