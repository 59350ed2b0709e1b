/*
 * Enter hands a link to the visitor, then Walk descends into its resource with link.pos as parent
 * placement, giving a depth-first order. Placing the links rewrites their pos and the process-wide
 * LastObject and LastReference.
 */
#include "g3d/resources/G3DDrawWalk.h"

#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceButton.h"

namespace {

using CVisit = std::function<void(const CG3DDrawStep&)>;

void Walk(CG3DResource& r, const CG3DResChild* own, const CG3DPos& pos, int depth, const CVisit& visit);

// The link and then what its resource draws.
void Enter(CG3DResChild& link, const CG3DResChild* own, const CG3DResChild* labelOf, int depth, const CVisit& visit)
{
    if (link.child == nullptr)
        return;
    visit(CG3DDrawStep{link, depth, labelOf, own});
    Walk(*link.child, &link, link.pos, depth, visit);
}

void Walk(CG3DResource& r, const CG3DResChild* own, const CG3DPos& pos, int depth, const CVisit& visit)
{
    if (!r.DrawsChildren())
        return;
    ForEachShownLink(r, pos, [&](CG3DResChild& link) { Enter(link, own, nullptr, depth + 1, visit); });
    if (!IsButtonResource(&r))
        return;
    CG3DResChild* label = static_cast<CG3DResourceButton&>(r).LabelLink();
    if (label == nullptr || label->child == nullptr)
        return;
    // Placed after the children's subtrees, since a RIGHT_OBJECT or BOTTOM_OBJECT anchor depends
    // on which links were placed before.
    label->CalcAlignPosition(pos);
    // When the walk starts at this button, own is null, so labelOf is null too.
    Enter(*label, own, own, depth + 1, visit);
}

} // namespace

void WalkDrawOrder(CG3DResource& r, const CG3DPos& pos, const std::function<void(const CG3DDrawStep&)>& visit)
{
    Walk(r, nullptr, pos, 0, visit);
}
