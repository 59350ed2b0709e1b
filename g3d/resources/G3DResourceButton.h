#pragma once

#include "g3d/resources/G3DResourceImgRef.h"

class CG3DResourceBox;
class CG3DResourceImage;
class CG3DResourceOButton;

// Group membership of a button: buttons with the same `group` under the same
// group parent are mutually exclusive.
struct CG3DGroup
{
    // Flag bits.
    enum EG3DGroupFlag : unsigned
    {
        TEXTROLL = 0x1,       // content string takes the rollover colour
        ROLLOVER = 0x2,       // hovering puts the button in state BUTTON_ROLLOVER
        SELECTED = 0x4,       // open
        TEXTROLL_GIVEN = 0x8, // BTPROP TEXTROLL: an image keeps TEXTROLL
        FIND_PARENT = 0x10,   // look for the group parent at layout time
        NOACTIVE = 0x40,      // a click never selects the button
    };

    int group = -1;                      // GROUP number; -1 = none
    CG3DResource* groupParent = nullptr; // not owned
    unsigned flags = FIND_PARENT;

    CG3DGroup() = default;
    explicit CG3DGroup(unsigned initialFlags) : flags(initialFlags) {}
};

// Visual states of a button; each is also the image rectangle and the box colour
// slot the button draws.
enum EG3DButtonState
{
    BUTTON_NORMAL = 0,
    BUTTON_ROLLOVER = 1, // while hovered
    BUTTON_SELECTED = 2, // open
};

// A button: one image rectangle (or one box colour slot) per visual state
// (EG3DButtonState), and a menu whose child links stay hidden until a click opens it.
// Its label is the `content` link (a STRING child or the CONTENT line), drawn
// over the image.
class CG3DResourceButton : public CG3DResourceImgRef, public CG3DGroup
{
public:
    CG3DResourceBox* box = nullptr;              // from REF: colour slot = state
    CG3DResourceButton* buttonRef = nullptr;     // from REF; stored only
    int state = BUTTON_NORMAL;                   // EG3DButtonState
    CG3DResourceOButton* optionParent = nullptr; // option button that lists this one
    const float* savedColor = nullptr;           // content tint outside rollover
    CG3DResChild* content = nullptr;             // label link; not owned

    CG3DResourceButton() : CG3DResourceButton(ERES_BUTTON) {}

    void SetReference(CG3DResource* ref) override;
    void Draw(CG3DPos& pos) override;
    void CalcPositions(const CG3DPos& pos) override;
    // STATE_LEAVE: rollover ends; STATE_RESET: normal and closed; STATE_MENU: nothing.
    void SetState(int mode) override;
    // Throws CInsideObject when hit; a hover sets BUTTON_ROLLOVER that
    // SetState(STATE_LEAVE) takes back when the point misses.
    bool IsInside(const CG3DPos& pos, int x, int y) override;
    // Size of image rectangle 0, else of the box, else of the content, else 0.
    int UnscaledWidth() const override;
    int UnscaledHeight() const override;

    // Shows state `index` when the image has that rectangle (or a box is linked);
    // BUTTON_NORMAL closes and BUTTON_SELECTED opens the button in any case,
    // without touching children.
    void SetVisualState(int index);
    // The reaction to a click: close an open button, choose an option, or open
    // the button (closing the other members of its group).
    void Click();
    void DrawOwn(const CG3DPos& pos);
    // The link that draws the label, last of all that the button draws; null without
    // a label.
    virtual CG3DResChild* LabelLink();
    // The content string gets its normal tint back.
    void ContentLeave();
    void FindGroupParent();

protected:
    explicit CG3DResourceButton(int typeCode);
    bool IsInsideButton(const CG3DPos& pos, int x, int y);

private:
    void Hover();
    void Open();
};

// A drop-down choice: opening it shows its child buttons as options; choosing
// one copies the option's label into this button and closes the list.
class CG3DResourceOButton : public CG3DResourceButton
{
public:
    CG3DResourceImage* markImage = nullptr; // second IMAGE: drawn right of the button
    CG3DResChild contentLink;               // draws the chosen label at its own offset

    CG3DResourceOButton();

    void SetReference(CG3DResource* ref) override;
    void Draw(CG3DPos& pos) override;
    // contentLink, brought up to date with the content link (all but its offset).
    CG3DResChild* LabelLink() override;
    // STATE_MENU claims the child buttons as options, then as a button.
    void SetState(int mode) override;
    bool IsInside(const CG3DPos& pos, int x, int y) override;

private:
    CG3DPos MarkPos(const CG3DPos& pos) const;
};

// A button whose link offset is clamped to [limitMin, limitMax] along its moving
// axis when the link is moved (CG3DResChild::SetOffset).
class CG3DResourceSlider : public CG3DResourceButton
{
public:
    int vertical = 0; // 1: moves along y, 0: along x
    float limitMin = 0.0f;
    float limitMax = 0.0f;

    CG3DResourceSlider() : CG3DResourceButton(ERES_SLIDER) {}

    // Clamps the moving coordinate of a link offset: first up to limitMin, then
    // down to limitMax.
    void ClampOffset(CG3DPos& opos) const;
};

// Menu operations on any resource of the tree.
// Shows or hides the children (STRING and LINE children are always shown),
// through REKURSIV links into the grandchildren; then SetState(STATE_MENU) of r.
void ShowChildren(CG3DResource& r, bool show);
// Hides and resets every descendant, at all levels.
void CloseChildren(CG3DResource& r);
// Closes every button below r (not inside other buttons) that shares the
// clicked button's group and is not the clicked button.
void DeselectGroup(CG3DResource& r, const CG3DResourceButton& clicked);
// Points the parent of r at p and of every descendant at its linking resource.
void SetParents(CG3DResource& r, CG3DResource* p);

inline bool IsButtonResource(const CG3DResource* r)
{
    return r && (r->type == ERES_BUTTON || r->type == ERES_OPTIONBUTTON || r->type == ERES_SLIDER);
}
