/*
 * Turns the interface's draw-order walk into a flat list of placed objects, each with the
 * container it lies in. The constructor does the work: for each step that is not a tooltip it
 * looks up what the parent link's children lie in, stores the same for this link's own children,
 * then appends one row. The lookup depends on a parent being visited before its children; a link
 * whose parent has no entry is taken to lie in the window.
 */
#include "tools/LayoutWalk.h"

#include "g3d/resources/G3DDrawWalk.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "tools/CheckReport.h"

#include <sstream>

namespace {

CPlacedRect RectOf(const CG3DPos& p)
{
    return CPlacedRect{p.x, p.y, p.width, p.height};
}

bool HoldsPanel(const CG3DResource& r)
{
    return r.type == ERES_FRAME || r.type == ERES_CLIPFRAME || r.type == ERES_BOX || r.type == ERES_DIALOG;
}

} // namespace

bool CPlacedRect::Inside(const CPlacedRect& o) const
{
    // Touching edges count as inside, so a rectangle is inside itself.
    return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h;
}

bool CPlacedRect::Overlaps(const CPlacedRect& o) const
{
    // Rectangles that merely share an edge do not overlap: with x 0, w 10 beside x 10, the test 10
    // < 10 fails.
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

std::string CPlacedRect::Text() const
{
    std::ostringstream s;
    s << "(" << x << ", " << y << ", " << w << " x " << h << ")";
    return s.str();
}

CLayoutWalk::CLayoutWalk(CG3DResourceRoot& root)
{
    const CG3DPos pos = root.pos;
    const CPlacedRect window = RectOf(pos);
    WalkDrawOrder(root, pos, [&](const CG3DDrawStep& step) {
        if (step.link.child->type == ERES_TOOLTIPP)
            return;
        // A label lies in its button; anything else in its parent's container.
        const CG3DResChild* in = step.labelOf != nullptr ? step.labelOf : step.drawnIn;
        const auto around = containers.find(in);
        const CContainer container = step.labelOf != nullptr      ? CContainer{in->name, RectOf(in->pos)}
                                     : around != containers.end() ? around->second
                                                                  : CContainer{std::string(), window};
        // A panel becomes the container of its children; another link hands on the container it
        // lies in itself, so nested objects still find the nearest panel.
        containers[&step.link] =
            HoldsPanel(*step.link.child) ? CContainer{step.link.name, RectOf(step.link.pos)} : container;
        Place(step, container);
    });
}

void CLayoutWalk::Place(const CG3DDrawStep& step, const CContainer& container)
{
    const CG3DResChild& link = step.link;
    const CG3DResource& child = *link.child;
    bool checked = IsButtonResource(&child) || child.type == ERES_TEXTFIELD;
    // A string with nothing to display keeps its row but is not marked as checked.
    if (child.type == ERES_STRING)
        checked = !static_cast<const CG3DResourceString&>(child).DisplayedText().empty();
    const std::string labelOf = step.labelOf != nullptr ? step.labelOf->name : std::string();
    placed.push_back(CPlaced{step.depth, link.name, TypeWord(child), RectOf(link.pos), container.name, container.rect,
                             checked, labelOf});
}

std::string CLayoutWalk::DumpLines() const
{
    std::ostringstream out;
    for (const CPlaced& p : placed)
        out << p.depth << "\t" << p.name << "\t" << p.type << "\t" << p.rect.x << "\t" << p.rect.y << "\t" << p.rect.w
            << "\t" << p.rect.h << "\n";
    return out.str();
}
