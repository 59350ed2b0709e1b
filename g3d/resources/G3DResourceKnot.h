#pragma once

#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceButton.h"

// An invisible grouping node: draws only its children and has its parent's
// size, so its children align against the knot's parent. Knots with the same
// `group` under one parent are shown one at a time (SelectKnot).
// Of its group record a knot uses only `group`.
class CG3DResourceKnot : public CG3DResource, public CG3DGroup
{
public:
    CG3DResourceKnot() : CG3DResource(ERES_KNOT), CG3DGroup(FIND_PARENT) {}

    // The parent's size; 0 for a knot that was never linked.
    int UnscaledWidth() const override { return parent ? parent->UnscaledWidth() : 0; }
    int UnscaledHeight() const override { return parent ? parent->UnscaledHeight() : 0; }
};
