/*
 * Switches between the knots of one group under a parent: links with the given knot's name become
 * ACTIVE, the group's others lose that flag, and other children stay untouched.
 */
#include "g3d/resources/G3DResourceKnot.h"

void CG3DResource::SelectKnot(const CG3DResourceKnot* knot)
{
    for (CG3DResChild& link : children)
    {
        if (!link.child || link.child->type != ERES_KNOT)
            continue;
        if (static_cast<const CG3DResourceKnot*>(link.child)->group != knot->group)
            continue;
        if (link.name == knot->name)
            link.status |= CG3DResChild::ACTIVE;
        else
            link.status &= ~CG3DResChild::ACTIVE;
    }
}
