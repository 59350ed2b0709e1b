#pragma once

#include "g3d/resources/G3DResChild.h"

#include <list>
#include <string>

struct CG3DGlobals;
class CG3DResourceKnot;

// Integer rectangle in pixels: x1, y1 inclusive corner, x2, y2 the far corner.
struct CG3DRect
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
};

// Type codes of the resources. Codes 0 to 15 have names (TypeName).
enum EG3DResourceType
{
    ERES_ANY = 0,
    ERES_VOID = 1, // before the loader sets the real code
    ERES_KNOT = 2,
    ERES_STRING = 3,
    ERES_BUTTON = 4,
    ERES_DIALOG = 5,
    ERES_IMAGE = 6,
    ERES_TABLEAU = 7,
    ERES_FONT = 8,
    ERES_FRAME = 9,
    ERES_BOX = 10,
    ERES_OPTIONBUTTON = 11,
    ERES_ROOT = 12,
    ERES_LINE = 13,
    ERES_TEXTFIELD = 14,
    ERES_SLIDER = 15,
    ERES_TOOLTIPP = 16,
    ERES_CLIPFRAME = 17,
};

// What CG3DResource::SetState is told.
enum EG3DStateMode
{
    STATE_LEAVE = 0, // the mouse left the object
    STATE_RESET = 1, // back to normal and closed
    STATE_MENU = 2,  // its children were just shown or hidden by a button
};

// One REF entry of a resource definition.
struct CG3DResRef
{
    std::string name;
    class CG3DResource* resource = nullptr; // null until resolved; not owned
};

// Thrown by FindChild to end a search with the first link whose child has the
// name searched for.
struct CSearchChild
{
    CG3DResChild* link;
};

// Thrown by the IsInside of an interactive resource to end a hit test with the
// resource hit.
struct CInsideObject
{
    CG3DResource* object;
};

// The interface-wide record registered by the application; read by every
// resource class. Not owned; null until registered.
extern CG3DGlobals* gG3DGlobals;

// White: the colour every drawing function leaves set.
extern const float gG3DDefaultColor[4];

// GL window y of a GUI y: screenHeight - y (screenHeight 0 without globals).
float FlipY(float y);

// Reads eight hexadecimal digits RRGGBBAA into out (each byte / 255). Any other
// length prints an error line and leaves out unchanged. Digits other than
// 0-9, a-f, A-F count as 0.
bool ParseColor(const char* text, float out[4]);

// Base of every element of the interface tree. Objects are created by the loader
// and owned by the resource list; they live until the program ends, so there is
// no virtual destructor. Links, references and `parent` never own.
class CG3DResource
{
public:
    std::string name;                 // unique in the resource file
    int type = ERES_VOID;             // EG3DResourceType
    std::list<CG3DResChild> children; // drawing and search order; addresses stay stable
    std::list<CG3DResRef> refs;       // REF entries in file order
    CG3DResource* parent = nullptr;   // linking resource; null for the root

    CG3DResource() = default;
    explicit CG3DResource(int typeCode) : type(typeCode) {}

    // Virtual operations, in this order.
    // Called once per resolved REF entry; each class keeps the types it uses.
    virtual void SetReference(CG3DResource* ref);
    // Draws the ACTIVE children at their placements under pos; a class may
    // adjust pos in place.
    virtual void Draw(CG3DPos& pos);
    // Debug dump to standard output.
    virtual void Show();
    // Layout pass: places every link, active or not, and recurses.
    virtual void CalcPositions(const CG3DPos& pos);
    // EG3DStateMode.
    virtual void SetState(int mode);
    // Whether the GUI point lies in the placed rectangle, bounds included.
    // Interactive classes throw CInsideObject instead of returning true.
    virtual bool IsInside(const CG3DPos& pos, int x, int y);
    // Size in pixels before scaling; the base reports an error and gives 0.
    virtual int UnscaledWidth() const;
    virtual int UnscaledHeight() const;
    virtual bool HasImage() const;
    // Whether Draw draws the ACTIVE children; false for the classes whose Draw draws
    // only the resource itself. The draw-order walk follows it.
    virtual bool DrawsChildren() const;

    // "ANY" ... "SLIDER" for codes 0 to 15, else "?=<code>" in a static buffer
    // valid until the next call.
    const char* TypeName() const;
    float ScaledWidth(const CG3DPos& p) const { return static_cast<float>(UnscaledWidth()) * p.scaleX; }
    float ScaledHeight(const CG3DPos& p) const { return static_cast<float>(UnscaledHeight()) * p.scaleY; }
    // Switches ACTIVE of every link to a tooltip child.
    void SetTooltipsActive(bool on);
    // Depth-first, pre-order search below this resource; throws CSearchChild with
    // the first link whose child is named `childName`, returns normally otherwise.
    void FindChild(const std::string& childName);
    // FindChild with the exception caught: the link found, or null.
    CG3DResChild* SearchChild(const std::string& childName);
    // On the knot's parent: among the links to knots of the knot's group, only
    // the one named like the knot stays ACTIVE. Knots of other groups keep theirs.
    void SelectKnot(const CG3DResourceKnot* knot);
};

// Places each ACTIVE link of r, in list order, from r's placement pos and hands it to
// placed: the one step by which the draw pass (CG3DResource::Draw) and the draw-order
// walk go from a resource to its children.
template<class F> void ForEachShownLink(CG3DResource& r, const CG3DPos& pos, F placed)
{
    for (CG3DResChild& link : r.children)
    {
        if (link.status & CG3DResChild::ACTIVE)
        {
            link.CalcAlignPosition(pos);
            placed(link);
        }
    }
}

// Tree passes, each started at the root with the root's placement.
// Draws the FRONTDRAW links once more, subtree first, before the normal pass.
void FrontDrawPass(CG3DResource* r, const CG3DPos& pos);
// Draws the BACKDRAW links once more, subtree first, after the normal pass.
void BackDrawPass(CG3DResource* r, const CG3DPos& pos);
// Children first, earlier links first; `test` says whether r itself is asked
// (its link has HITTEST). An interactive hit ends the pass with CInsideObject.
bool HitTest(CG3DResource* r, const CG3DPos& pos, int x, int y, bool test);
