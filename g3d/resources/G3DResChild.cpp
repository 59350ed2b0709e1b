// Placement of a child link: anchors, stretch, relative scale and the two
// process-wide references to links placed earlier. Pure arithmetic on sizes the
// resources report; no GL.

#include "g3d/resources/G3DResChild.h"

#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceButton.h"
#include "base/ReportSink.h"

#include <string>

CG3DResChild* CG3DResChild::LastObject = nullptr;
CG3DResChild* CG3DResChild::LastReference = nullptr;

namespace {

void EndProgram(const char* message)
{
    ReportLine(message);
    ReportEnd();
}

// Offset and relative scale of a link under placement q, without anchors or
// stretch (the measure of a reference's extent).
CG3DPos LocalPlacement(const CG3DResChild& link, const CG3DPos& q)
{
    CG3DPos m = q;
    m.x = q.x + link.opos.x;
    m.y = q.y + link.opos.y;
    const bool inherit = (link.status & CG3DResChild::INHERITSCALE) != 0;
    m.scaleX = inherit ? q.scaleX * link.opos.scaleX : link.opos.scaleX;
    m.scaleY = inherit ? q.scaleY * link.opos.scaleY : link.opos.scaleY;
    return m;
}

// Lowest bottom edge of anything shown below `r` (placed at q), if lower than
// `extent`.
float ShownExtent(const CG3DResource* r, const CG3DPos& q, float extent)
{
    for (const CG3DResChild& link : r->children)
    {
        if (!(link.status & CG3DResChild::ACTIVE) || !link.child)
            continue;
        const CG3DPos m = LocalPlacement(link, q);
        const float bottom = m.y + static_cast<float>(link.child->UnscaledHeight()) * m.scaleY;
        if (bottom > extent)
            extent = bottom;
        extent = ShownExtent(link.child, m, extent);
    }
    return extent;
}

// Height from the reference's top to the lowest bottom edge shown inside it.
float ReferenceExtent(const CG3DResChild& reference)
{
    const CG3DResource* r = reference.child;
    if (!r)
        return 0.0f;
    float extent = static_cast<float>(r->UnscaledHeight()) * reference.pos.scaleY;
    CG3DPos local = reference.opos;
    local.x = 0.0f;
    local.y = 0.0f;
    return ShownExtent(r, local, extent);
}

// Scale that makes `size` pixels (at relative scale `relative`) fill `target`.
// A child without size keeps the scale it has.
float StretchScale(float target, int size, float relative, float current)
{
    const float scaled = static_cast<float>(size) * relative;
    return scaled != 0.0f ? target / scaled : current;
}

} // namespace

void CG3DResChild::CalcAlignPosition(const CG3DPos& parent)
{
    const CG3DPos local = LocalPlacement(*this, parent);
    pos.x = local.x;
    pos.y = local.y;
    pos.scaleX = local.scaleX;
    pos.scaleY = local.scaleY;
    if (!child)
    {
        ReportLine("***** NULL Error in CG3DResChild::CalcAlignPosition");
        ReportFlush();
        return;
    }
    const int w = child->UnscaledWidth();
    const int h = child->UnscaledHeight();
    if (stretch & STRETCH_X)
        pos.scaleX = StretchScale(parent.width, w, opos.scaleX, pos.scaleX);
    if (stretch & STRETCH_Y)
        pos.scaleY = StretchScale(parent.height, h, opos.scaleY, pos.scaleY);
    const float sw = static_cast<float>(w) * pos.scaleX;
    const float sh = static_cast<float>(h) * pos.scaleY;
    AlignToParent(parent, sw, sh);
    AlignToEarlierLinks();
    LastObject = this;
    if (status & REFERENCE)
        LastReference = this;
    pos.width = sw;
    pos.height = sh;
}

void CG3DResChild::AlignToParent(const CG3DPos& parent, float sw, float sh)
{
    if (align & ALIGN_CENTER_X)
        pos.x += 0.5f * parent.width - 0.5f * sw;
    if (align & ALIGN_CENTER_Y)
        pos.y += 0.5f * parent.height - 0.5f * sh;
    if (align & ALIGN_RIGHT)
        pos.x += parent.width - sw;
    if (align & ALIGN_BOTTOM)
        pos.y += parent.height - sh;
    if (align & ALIGN_BELOW)
        pos.y += parent.height;
}

// RIGHT_OBJECT adds the previous object's right edge to the offset (the
// parent's x stays in the sum); BOTTOM_OBJECT replaces y by the bottom of the
// reference and of everything shown inside it.
void CG3DResChild::AlignToEarlierLinks()
{
    if (align & ALIGN_RIGHT_OBJECT)
    {
        if (!LastObject)
            EndProgram("****** LastObject=NULL in CG3DResChild::CalcAlignPosition");
        const CG3DResource* previous = LastObject->child;
        if (child->name == "BigBox2")
        {
            ReportLine("LastObject=" + (previous ? previous->name : std::string()));
            ReportFlush();
        }
        const float previousWidth = previous ? previous->ScaledWidth(LastObject->pos) : 0.0f;
        pos.x += LastObject->pos.x + previousWidth;
    }
    if (align & ALIGN_BOTTOM_OBJECT)
    {
        if (!LastReference)
            EndProgram("****** LastReference=NULL in CG3DResChild::CalcAlignPosition");
        pos.y = LastReference->pos.y + ReferenceExtent(*LastReference);
    }
}

void CG3DResChild::DrawChild(const CG3DPos& parent)
{
    CalcAlignPosition(parent);
    if (child)
        child->Draw(pos);
}

void CG3DResChild::SetOffset(float x, float y, int mode, float* newX, float* newY)
{
    if (mode & OFFSET_X)
    {
        opos.x = x;
    }
    else if (mode & OFFSET_Y)
    {
        opos.y = y;
    }
    else
    {
        opos.x = x;
        opos.y = y;
    }
    if (child && child->type == ERES_SLIDER)
        static_cast<const CG3DResourceSlider*>(child)->ClampOffset(opos);
    if (newX)
        *newX = opos.x;
    if (newY)
        *newY = opos.y;
}
