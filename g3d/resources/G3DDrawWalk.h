#pragma once

#include "g3d/resources/G3DResChild.h"

#include <functional>

class CG3DResource;

// One link as the normal draw pass reaches it, already placed (link.pos) as the pass
// places it.
struct CG3DDrawStep
{
    CG3DResChild& link;
    int depth;                   // 1 for the links of the resource the walk starts at
    const CG3DResChild* labelOf; // a button's label: the button's link; null otherwise
    const CG3DResChild* drawnIn; // link of the resource that draws this one; null: the start
};

// Visits, in the order of the normal draw pass below r (CG3DResource::Draw and the
// overrides), every link whose resource that pass draws, after placing it with
// CalcAlignPosition from its parent's placement as the pass does: the ACTIVE children
// of each resource that draws children, each followed by its own subtree, and after a
// button's children its label (CG3DResourceButton::LabelLink). Links without a resource
// draw nothing and are not visited. Not part of it: the extra FRONTDRAW and BACKDRAW
// passes, and the links of a BOX that a button, dialog or tooltip draws through its REF
// rather than through a link. Draws nothing: no GL.
void WalkDrawOrder(CG3DResource& r, const CG3DPos& pos, const std::function<void(const CG3DDrawStep&)>& visit);
