// The draw-order walk against the draw pass itself: a tree of every kind of resource
// whose Draw makes no GL call here records each Draw the pass makes, with the place it
// is drawn at; the walk must visit exactly those, in that order, at those places.

#include "g3d/resources/G3DDrawWalk.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceDialog.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One resource drawn (or visited) at a place: "name@x,y".
std::vector<std::string> gDrawn;

std::string Entry(const CG3DResource& r, const CG3DPos& pos)
{
    return r.name + "@" + std::to_string(int(pos.x)) + "," + std::to_string(int(pos.y));
}

// A resource of class T, 10 x 10, that notes each Draw and then draws as T draws. No
// picture, font or colour is set, so T's own drawing makes no GL call.
template<class T> class CDrawn : public T
{
public:
    explicit CDrawn(const char* resourceName) { this->name = resourceName; }
    void Draw(CG3DPos& pos) override
    {
        gDrawn.push_back(Entry(*this, pos));
        T::Draw(pos);
    }
    int UnscaledWidth() const override { return 10; }
    int UnscaledHeight() const override { return 10; }
};

CG3DResChild& Link(CG3DResource& parent, CG3DResource& child, float x, float y, bool active = true)
{
    parent.children.emplace_back(child.name, &child);
    CG3DResChild& link = parent.children.back();
    link.opos.x = x;
    link.opos.y = y;
    if (!active)
        link.status &= ~CG3DResChild::ACTIVE;
    child.parent = &parent;
    return link;
}

} // namespace

TEST(DrawWalkTest, VisitsWhatTheDrawPassDrawsInItsOrderAtItsPlaces)
{
    CDrawn<CG3DResource> root("Root"), panel("Panel"), hidden("Hidden"), underHidden("UnderHidden");
    CDrawn<CG3DResourceBox> box("Box");
    CDrawn<CG3DResourceString> text("Text"), underText("UnderText"), inBox("InBox"), label("Label"),
        optionLabel("OptionLabel"), inDialog("InDialog");
    CDrawn<CG3DResourceImage> picture("Picture"), underPicture("UnderPicture");
    CDrawn<CG3DResourceButton> button("Button"), menuItem("MenuItem"), closedItem("ClosedItem");
    CDrawn<CG3DResourceOButton> option("Option");
    CDrawn<CG3DResourceDialog> dialog("Dialog");

    Link(root, panel, 5, 7);
    Link(panel, text, 1, 2);
    Link(text, underText, 3, 3); // a STRING draws no children
    Link(panel, box, 20, 0);
    Link(box, inBox, 2, 2); // a BOX draws its children after its colours
    Link(panel, picture, 40, 0);
    Link(picture, underPicture, 1, 1); // an IMAGE draws no children
    Link(root, hidden, 0, 0, false);
    Link(hidden, underHidden, 0, 0);
    // A button: its open menu item, then itself, then its label; closed items not.
    Link(root, button, 100, 50);
    Link(button, menuItem, 0, 12);
    Link(button, closedItem, 0, 24, false);
    button.content = &Link(button, label, 4, 1, false);
    // An option button draws its label through a link of its own, at that link's offset.
    Link(root, option, 150, 50);
    option.content = &Link(option, optionLabel, 2, 2, false);
    option.contentLink.opos.x = 6;
    option.contentLink.opos.y = 3;
    Link(root, dialog, 200, 100);
    Link(dialog, inDialog, 8, 9);

    CG3DPos start;
    gDrawn.clear();
    root.Draw(start);
    const std::vector<std::string> drawn(gDrawn.begin() + 1, gDrawn.end()); // without the root itself

    std::vector<std::string> walked;
    std::vector<std::string> labels;
    WalkDrawOrder(root, start, [&](const CG3DDrawStep& step) {
        walked.push_back(Entry(*step.link.child, step.link.pos));
        if (step.labelOf != nullptr)
            labels.push_back(step.link.child->name + " of " + step.labelOf->name);
    });

    EXPECT_EQ(walked, drawn);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Panel@5,7", "Text@6,9", "Box@25,7", "InBox@27,9", "Picture@45,7",
                                               "Button@100,50", "MenuItem@100,62", "Label@104,51", "Option@150,50",
                                               "OptionLabel@156,53", "Dialog@200,100", "InDialog@208,109"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Label of Button", "OptionLabel of Option"}));
}

TEST(DrawWalkTest, DepthAndDrawingResourceFollowTheLinks)
{
    CDrawn<CG3DResource> root("Root"), panel("Panel"), row("Row");
    CDrawn<CG3DResourceButton> button("Button");
    CDrawn<CG3DResourceString> label("Label");
    Link(root, panel, 0, 0);
    Link(panel, row, 0, 0);
    Link(root, button, 0, 0);
    button.content = &Link(button, label, 0, 0, false);

    std::vector<std::string> steps;
    WalkDrawOrder(root, CG3DPos(), [&](const CG3DDrawStep& step) {
        const std::string in = step.drawnIn != nullptr ? step.drawnIn->name : std::string("-");
        steps.push_back(step.link.name + " " + std::to_string(step.depth) + " in " + in);
    });
    EXPECT_EQ(steps,
              (std::vector<std::string>{"Panel 1 in -", "Row 2 in Panel", "Button 1 in -", "Label 2 in Button"}));
}
