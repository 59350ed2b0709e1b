// Base of the interface tree.
//
// Sections: globals and colour notation; virtual operations of the base;
// non-virtual operations (type names, tooltips, search); tree passes.

#include "g3d/resources/G3DResource.h"

#include "g3d/G3DGlobals.h"
#include "base/ReportSink.h"

#include <cstdio>

CG3DGlobals* gG3DGlobals = nullptr;
const float gG3DDefaultColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// ---- globals and colour notation -------------------------------------------

float FlipY(float y)
{
    // With a screenHeight of 600 a GUI y of 30 becomes 570; before the globals are registered the
    // height counts as 0 and the result is -30.
    const int height = gG3DGlobals ? gG3DGlobals->screenHeight : 0;
    return static_cast<float>(height) - y;
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

const char* const kTypeNames[16] = {
    "ANY",  "VOID",  "KNOT", "STRING",       "BUTTON", "DIALOG", "IMAGE",     "TABLEAU",
    "FONT", "FRAME", "BOX",  "OPTIONBUTTON", "ROOT",   "LINE",   "TEXTFIELD", "SLIDER",
};

// Word of the debug dump; only a few types have one.
const char* ShowTypeWord(int type)
{
    switch (type)
    {
    case ERES_VOID: return "void";
    case ERES_STRING: return "string";
    case ERES_BUTTON: return "button";
    case ERES_DIALOG: return "dialog";
    case ERES_IMAGE: return "image";
    case ERES_TABLEAU: return "tableau";
    case ERES_OPTIONBUTTON: return "option button";
    default: return "";
    }
}

void ReportNoSize(const CG3DResource& r, const char* operation)
{
    ReportLine(std::string("***** Error no implementation of CG3DResource::") + operation + " for resources of type " +
               r.TypeName());
    ReportLine("***** Resource name=" + r.name);
    ReportFlush();
}

} // namespace

bool ParseColor(const char* text, float out[4])
{
    const std::string digits = text ? text : "";
    if (digits.size() != 8)
    {
        ReportLine("***** Colorlen must be 8 digits: " + digits);
        ReportFlush();
        return false;
    }
    for (int channel = 0; channel < 4; ++channel)
    {
        // Each channel takes two digits, the high one first: for "FF8000FF" channel 1 reads '8'
        // and '0', 8 * 16 + 0 = 128, and stores 128 / 255, about 0.502.
        const int value = HexDigit(digits[2 * channel]) * 16 + HexDigit(digits[2 * channel + 1]);
        out[channel] = static_cast<float>(value / 255.0);
    }
    return true;
}

// ---- virtual operations of the base ----------------------------------------

void CG3DResource::SetReference(CG3DResource*) {}

void CG3DResource::Draw(CG3DPos& pos)
{
    // The child gets link.pos by reference, so an adjustment made by its Draw stays in the link
    // until the link is placed again.
    ForEachShownLink(*this, pos, [](CG3DResChild& link) {
        if (link.child)
            link.child->Draw(link.pos);
    });
}

void CG3DResource::Show()
{
    ReportLine("Name=" + name);
    ReportFlush();
    ReportLine(std::string("  Type=") + ShowTypeWord(type));
    ReportFlush();
    for (const CG3DResChild& link : children)
    {
        ReportLine("  Child=" + link.name);
        ReportFlush();
    }
    for (const CG3DResRef& ref : refs)
    {
        ReportLine("  Ref=" + ref.name);
        ReportFlush();
    }
    ReportLine("Show ok");
    ReportFlush();
}

void CG3DResource::CalcPositions(const CG3DPos& pos)
{
    for (CG3DResChild& link : children)
    {
        // The link is placed before the recursion because the child's own links are laid out from
        // link.pos. A child linked from several places is laid out once per link, and its links
        // keep the placement of the last visit.
        link.CalcAlignPosition(pos);
        if (link.child)
            link.child->CalcPositions(link.pos);
    }
}

// Ignoring every mode here lets the menu operations call SetState on any child without asking for
// its type.
void CG3DResource::SetState(int) {}

bool CG3DResource::IsInside(const CG3DPos& pos, int x, int y)
{
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    // Compared in GUI coordinates, without FlipY. At pos.x 10 with an unscaled width of 20 and
    // scaleX 2 the hit range is 10 to 50, both ends included.
    return px >= pos.x && px <= pos.x + ScaledWidth(pos) && py >= pos.y && py <= pos.y + ScaledHeight(pos);
}

int CG3DResource::UnscaledWidth() const
{
    ReportNoSize(*this, "UnscaledWidth()");
    return 0;
}

int CG3DResource::UnscaledHeight() const
{
    ReportNoSize(*this, "UnscaledHeight()");
    return 0;
}

bool CG3DResource::HasImage() const
{
    return true;
}

bool CG3DResource::DrawsChildren() const
{
    return true;
}

// ---- non-virtual operations ------------------------------------------------

const char* CG3DResource::TypeName() const
{
    // Only codes outside 0 to 15 use the buffer: ERES_TOOLTIPP gives "?=16". Two such results held
    // at once show the same text, that of the later call.
    static char buffer[64];
    if (type >= 0 && type < 16)
        return kTypeNames[type];
    std::snprintf(buffer, sizeof buffer, "?=%d", type);
    return buffer;
}

void CG3DResource::SetTooltipsActive(bool on)
{
    // Looks at direct children only; tooltips deeper down keep their status.
    for (CG3DResChild& link : children)
    {
        if (!link.child || link.child->type != ERES_TOOLTIPP)
            continue;
        if (on)
            link.status |= CG3DResChild::ACTIVE;
        else
            link.status &= ~CG3DResChild::ACTIVE;
    }
}

void CG3DResource::FindChild(const std::string& childName)
{
    for (CG3DResChild& link : children)
    {
        if (!link.child)
            continue;
        // Compares the name of the child, not that of the link, and does so before descending, so
        // a match wins over those in its own subtree. The throw leaves all levels of the recursion
        // at once.
        if (link.child->name == childName)
            throw CSearchChild{&link};
        link.child->FindChild(childName);
    }
}

CG3DResChild* CG3DResource::SearchChild(const std::string& childName)
{
    try
    {
        FindChild(childName);
    }
    catch (const CSearchChild& found)
    {
        return found.link;
    }
    return nullptr;
}

// ---- tree passes -----------------------------------------------------------

namespace {

// Draws the ACTIVE links carrying `flag` once more, depth-first with the
// subtree before the link itself, so a flagged descendant comes before its
// flagged ancestor. The flag is off while its child draws.
void ExtraDrawPass(CG3DResource* r, const CG3DPos& pos, unsigned flag)
{
    for (CG3DResChild& link : r->children)
    {
        if (!(link.status & CG3DResChild::ACTIVE))
            continue;
        link.CalcAlignPosition(pos);
        if (!link.child)
            continue;
        // Descends through unflagged links too, so a flagged link is found at any depth as long as
        // every link above it is ACTIVE.
        ExtraDrawPass(link.child, link.pos, flag);
        if (link.status & flag)
        {
            link.status &= ~flag;
            link.child->Draw(link.pos);
            link.status |= flag;
        }
    }
}

} // namespace

void FrontDrawPass(CG3DResource* r, const CG3DPos& pos)
{
    ExtraDrawPass(r, pos, CG3DResChild::FRONTDRAW);
}

void BackDrawPass(CG3DResource* r, const CG3DPos& pos)
{
    ExtraDrawPass(r, pos, CG3DResChild::BACKDRAW);
}

bool HitTest(CG3DResource* r, const CG3DPos& pos, int x, int y, bool test)
{
    for (CG3DResChild& link : r->children)
    {
        if (!(link.status & CG3DResChild::ACTIVE))
            continue;
        link.CalcAlignPosition(pos);
        // The returned value is dropped: a hit below r gets out only as CInsideObject, which also
        // skips the links still to come. Children are asked even if the point misses r, so they
        // may lie outside its rectangle.
        if (link.child)
            HitTest(link.child, link.pos, x, y, (link.status & CG3DResChild::HITTEST) != 0);
    }
    // Without `test` r's IsInside is not called at all, which matters because it may throw or
    // change a button's state.
    return test ? r->IsInside(pos, x, y) : false;
}
