#pragma once

#include "g3d/resources/G3DResource.h"

// An invisible grouping node: draws only its children and has its parent's
// size, so its children align against the knot's parent. Knots with the same
// `group` under one parent are shown one at a time (SelectKnot).
class CG3DResourceKnot : public CG3DResource
{
public:
    int group = -1;                      // GROUP number; -1 = none
    CG3DResource* groupParent = nullptr; // not used by knots
    unsigned flags = 0x10;               // not used by knots

    CG3DResourceKnot() : CG3DResource(ERES_KNOT) {}

    // The parent's size; 0 for a knot that was never linked.
    int UnscaledWidth() const override { return parent ? parent->UnscaledWidth() : 0; }
    int UnscaledHeight() const override { return parent ? parent->UnscaledHeight() : 0; }
};
