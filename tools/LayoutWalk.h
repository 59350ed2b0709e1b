#pragma once

#include <map>
#include <string>
#include <vector>

class CG3DResChild;
class CG3DResourceRoot;
struct CG3DDrawStep;

// A rectangle of the layout in logical pixels, GUI y downwards.
struct CPlacedRect
{
    float x = 0, y = 0, w = 0, h = 0;

    bool Inside(const CPlacedRect& o) const;
    bool Overlaps(const CPlacedRect& o) const;
    std::string Text() const; // "(x, y, w x h)"
};

// One object as the draw pass places it.
struct CPlaced
{
    int depth;
    std::string name; // link name
    std::string type;
    CPlacedRect rect;
    std::string container; // nearest frame, box, dialog (or, for a label, its button); empty: the window
    CPlacedRect containerRect;
    bool checked; // a text or button
    std::string labelOf;
};

// Every link the draw pass draws, in its order and at its place (the interface's own
// draw-order walk), with the nearest frame, box or dialog around it; tooltips, which
// show only under the pointer, are left out.
class CLayoutWalk
{
public:
    std::vector<CPlaced> placed;

    explicit CLayoutWalk(CG3DResourceRoot& root);

    // One line per placed link: "depth TAB name TAB type TAB x TAB y TAB w TAB h".
    std::string DumpLines() const;

private:
    struct CContainer
    {
        std::string name;
        CPlacedRect rect;
    };
    std::map<const CG3DResChild*, CContainer> containers; // what each placed link's children lie in

    void Place(const CG3DDrawStep& step, const CContainer& container);
};
