// Buttons, option buttons and sliders, and the menu operations on the tree.
//
// Sections: button references, layout and size; drawing; hit test and states;
// clicks; menu operations; option button; slider.
#include "g3d/resources/G3DResourceButton.h"

#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceString.h"

#include <algorithm>

namespace {

// Only the type code ERES_STRING makes the cast valid. Null covers a missing label as well as one
// that is not a string.
CG3DResourceString* ContentString(const CG3DResChild* content)
{
    if (content == nullptr || content->child == nullptr || content->child->type != ERES_STRING)
        return nullptr;
    return static_cast<CG3DResourceString*>(content->child);
}

bool RectEmpty(const CG3DResourceImage& image, int index)
{
    return index < 0 || index >= CG3DResourceImage::kRectCount || image.irect[index].Width() == 0;
}

} // namespace

// ---- button references, layout and size -------------------------------------------

CG3DResourceButton::CG3DResourceButton(int typeCode)
    : CG3DResourceImgRef(typeCode), CG3DGroup(TEXTROLL | ROLLOVER | FIND_PARENT)
{
}

void CG3DResourceButton::SetReference(CG3DResource* ref)
{
    if (ref == nullptr)
        return;
    if (ref->type == ERES_IMAGE)
    {
        // An image switches the label's rollover tint off unless TEXTROLL_GIVEN is already set, so
        // that flag has to be in place before the reference arrives. A box leaves TEXTROLL as it
        // is.
        image = static_cast<CG3DResourceImage*>(ref);
        if (!(flags & TEXTROLL_GIVEN))
            flags &= ~TEXTROLL;
    }
    else if (ref->type == ERES_BOX)
    {
        box = static_cast<CG3DResourceBox*>(ref);
    }
    else if (ref->type == ERES_BUTTON)
    {
        buttonRef = static_cast<CG3DResourceButton*>(ref);
    }
}

// DrawOwn writes savedColor into the label, and savedColor starts out null, so a layout pass
// belongs before the first draw.
void CG3DResourceButton::CalcPositions(const CG3DPos& pos)
{
    // The label's normal tint, kept for the states other than rollover. A layout pass
    // that runs while the pointer is over the button (every click is followed by one)
    // finds the label in the rollover colour: that is not its normal tint, and taking it
    // would leave the label in the hover colour after the pointer has left.
    if (const CG3DResourceString* label = ContentString(content))
        if (gG3DGlobals == nullptr || label->color != gG3DGlobals->rolloverColor)
            savedColor = label->color;
    // Without a normal picture the rollover rectangle gives the hit area.
    if (image != nullptr && RectEmpty(*image, BUTTON_NORMAL))
        imageIndex = BUTTON_ROLLOVER;
    FindGroupParent();
    CG3DResource::CalcPositions(pos);
}

void CG3DResourceButton::FindGroupParent()
{
    if (!(flags & FIND_PARENT))
        return;
    // The nearest dialog or root above the button wins. If the walk finds neither, groupParent
    // keeps its earlier value. The search is repeated in each layout pass because SetParents can
    // change the chain of parents.
    for (CG3DResource* r = parent; r != nullptr; r = r->parent)
        if (r->type == ERES_DIALOG || r->type == ERES_ROOT)
        {
            groupParent = r;
            return;
        }
}

int CG3DResourceButton::UnscaledWidth() const
{
    if (image != nullptr)
        return image->UnscaledWidth();
    if (box != nullptr)
        return box->UnscaledWidth();
    if (content != nullptr && content->child != nullptr)
        return content->child->UnscaledWidth();
    return 0;
}

int CG3DResourceButton::UnscaledHeight() const
{
    if (image != nullptr)
        return image->UnscaledHeight();
    if (box != nullptr)
        return box->UnscaledHeight();
    if (content != nullptr && content->child != nullptr)
        return content->child->UnscaledHeight();
    return 0;
}

// ---- drawing ------------------------------------------------------------------------

// Children first (the open menu), the button over them, the label on top.
void CG3DResourceButton::Draw(CG3DPos& pos)
{
    CG3DResource::Draw(pos);
    DrawOwn(pos);
    if (CG3DResChild* label = LabelLink())
        label->DrawChild(pos);
}

CG3DResChild* CG3DResourceButton::LabelLink()
{
    return content;
}

void CG3DResourceButton::DrawOwn(const CG3DPos& pos)
{
    if (image != nullptr)
    {
        image->DrawRect(state, pos);
    }
    else if (box != nullptr)
    {
        CG3DPos boxPos = pos;
        box->BoxDraw(state, boxPos);
    }
    CG3DResourceString* label = ContentString(content);
    if (label != nullptr && (flags & TEXTROLL))
    {
        const bool rollover = state == BUTTON_ROLLOVER && gG3DGlobals != nullptr;
        // Set at each draw, after the picture and before Draw reaches the label link, so the label
        // shows the tint of the current state in the same frame.
        label->color = rollover ? gG3DGlobals->rolloverColor : savedColor;
    }
}

// ---- hit test and states ------------------------------------------------------------

// A provisional rollover: kept only when the point turns out to hit the button.
void CG3DResourceButton::Hover()
{
    if ((flags & ROLLOVER) && state != BUTTON_SELECTED)
        state = BUTTON_ROLLOVER;
}

bool CG3DResourceButton::IsInsideButton(const CG3DPos& pos, int x, int y)
{
    if (image != nullptr)
    {
        // The hit is worked out first, then Hover runs, then the throw, after which nothing here
        // could set the rollover. With a rollover picture and the ROLLOVER flag, a hit in state 0
        // leaves with state 1; a miss gets state 1 as well and relies on IsInside to take it back.
        const bool inside = image->RectContains(imageIndex, pos, x, y);
        if (!RectEmpty(*image, BUTTON_ROLLOVER))
            Hover();
        if (inside)
            throw CInsideObject{this};
    }
    if (box != nullptr)
    {
        const bool inside = box->IsInside(pos, x, y);
        Hover();
        if (inside)
            throw CInsideObject{this};
    }
    if (content != nullptr && content->child != nullptr)
    {
        // Tested at the button's placement, not at the content link's.
        const bool inside = content->child->IsInside(pos, x, y);
        Hover();
        if (inside)
            throw CInsideObject{this};
    }
    return false;
}

bool CG3DResourceButton::IsInside(const CG3DPos& pos, int x, int y)
{
    IsInsideButton(pos, x, y);
    SetState(STATE_LEAVE);
    return false;
}

void CG3DResourceButton::SetState(int mode)
{
    if (mode == STATE_LEAVE)
    {
        if (state == BUTTON_ROLLOVER)
            state = BUTTON_NORMAL;
        ContentLeave();
    }
    else if (mode == STATE_RESET)
    {
        // If the image has no normal rectangle, SetVisualState clears SELECTED but leaves a
        // rollover state standing; the leave step then ends it.
        SetVisualState(BUTTON_NORMAL);
        SetState(STATE_LEAVE);
    }
}

void CG3DResourceButton::ContentLeave()
{
    if ((flags & TEXTROLL) && content != nullptr && content->child != nullptr)
        content->child->SetState(STATE_LEAVE);
}

// The picture shown and the open flag can differ. A button whose image lacks rectangle 2 keeps its
// state, say 1, when called with BUTTON_SELECTED, yet SELECTED is set and the next Click closes
// it. With neither image nor box only the flag changes.
void CG3DResourceButton::SetVisualState(int index)
{
    if (image != nullptr)
    {
        if (!RectEmpty(*image, index))
            state = index;
    }
    else if (box != nullptr)
    {
        if (index >= 0 && index < CG3DResourceBox::kSlotCount)
            state = index;
    }
    if (index == BUTTON_NORMAL)
        flags &= ~SELECTED;
    else if (index == BUTTON_SELECTED)
        flags |= SELECTED;
}

// ---- clicks -------------------------------------------------------------------------

void CG3DResourceButton::Click()
{
    // SELECTED decides, not state, because state may never reach BUTTON_SELECTED. It is tested
    // first so that a second click closes the button.
    if (flags & SELECTED)
    {
        SetVisualState(BUTTON_NORMAL);
        CloseChildren(*this);
        ContentLeave();
    }
    else if (optionParent != nullptr)
    {
        CG3DResourceOButton& list = *optionParent;
        // The list now points at the option's own link; the label itself is not duplicated. The
        // options are then hidden and SELECTED is cleared, which makes the next click on the list
        // open it again.
        list.content = content;
        ShowChildren(list, false);
        state = BUTTON_NORMAL;
        list.flags &= ~SELECTED;
        list.state = BUTTON_NORMAL;
    }
    else if (flags & NOACTIVE)
    {
        SetState(STATE_RESET);
    }
    else
    {
        Open();
    }
}

void CG3DResourceButton::Open()
{
    SetVisualState(BUTTON_SELECTED);
    // Group -1 is left out, as otherwise all ungrouped buttons would count as one group. Closing
    // the others comes before ShowChildren because a menu linked from two members would otherwise
    // have its inner links hidden again right after opening.
    if (group >= 0 && groupParent != nullptr)
        DeselectGroup(*groupParent, *this);
    ShowChildren(*this, true);
    SetParents(*this, parent);
}

// ---- menu operations ----------------------------------------------------------------

void ShowChildren(CG3DResource& r, bool show)
{
    for (CG3DResChild& link : r.children)
    {
        CG3DResource* child = link.child;
        if (child != nullptr && (child->type == ERES_STRING || child->type == ERES_LINE))
        {
            link.status |= CG3DResChild::ACTIVE;
            continue;
        }
        if (show)
            link.status |= CG3DResChild::ACTIVE;
        else
            link.status &= ~CG3DResChild::ACTIVE;
        if (child != nullptr && (link.status & CG3DResChild::REKURSIV))
            ShowChildren(*child, show);
    }
    r.SetState(STATE_MENU);
}

// Unlike ShowChildren with false, this hides strings and lines too and ignores REKURSIV. The
// resource r itself is not reset; Click and DeselectGroup put the button back to normal before
// they call.
void CloseChildren(CG3DResource& r)
{
    for (CG3DResChild& link : r.children)
    {
        link.status &= ~CG3DResChild::ACTIVE;
        if (link.child == nullptr)
            continue;
        link.child->SetState(STATE_RESET);
        CloseChildren(*link.child);
    }
}

void DeselectGroup(CG3DResource& r, const CG3DResourceButton& clicked)
{
    for (CG3DResChild& link : r.children)
    {
        CG3DResource* child = link.child;
        if (child == nullptr)
            continue;
        // Buttons are not entered: what lies in their menus is reached only through CloseChildren,
        // and the clicked button's own menu stays untouched.
        if (!IsButtonResource(child))
        {
            DeselectGroup(*child, clicked);
            continue;
        }
        CG3DResourceButton& other = *static_cast<CG3DResourceButton*>(child);
        // With A and B in group 3 and C in group 4, a click on A closes B and leaves C. The
        // clicked button is recognised by name, so names have to be unique.
        if (other.group == clicked.group && other.name != clicked.name)
        {
            other.SetState(STATE_RESET);
            other.flags &= ~CG3DGroup::SELECTED;
            CloseChildren(other);
        }
    }
}

// A resource linked in several places is owned, for the group parent search and
// a knot's size, by the parent through which it was opened last.
void SetParents(CG3DResource& r, CG3DResource* p)
{
    // The links below r must not form a cycle, or the recursion would not end. A resource linked
    // twice below r keeps the parent visited last.
    r.parent = p;
    for (CG3DResChild& link : r.children)
        if (link.child != nullptr)
            SetParents(*link.child, &r);
}

// ---- option button ------------------------------------------------------------------

CG3DResourceOButton::CG3DResourceOButton() : CG3DResourceButton(ERES_OPTIONBUTTON)
{
    flags &= ~ROLLOVER;
}

void CG3DResourceOButton::SetReference(CG3DResource* ref)
{
    // The order of the references counts: the first IMAGE becomes the button's picture, each later
    // one the mark.
    if (image != nullptr && ref != nullptr && ref->type == ERES_IMAGE)
        markImage = static_cast<CG3DResourceImage*>(ref);
    else
        CG3DResourceButton::SetReference(ref);
}

// The mark stands right of the button's picture, unscaled.
CG3DPos CG3DResourceOButton::MarkPos(const CG3DPos& pos) const
{
    CG3DPos mark;
    const int width = image ? image->irect[BUTTON_NORMAL].Width() : 0;
    // With x 10, a picture 120 wide and scaleX 0.5 the mark starts at 10 + 60 = 70.
    mark.x = pos.x + static_cast<float>(width) * pos.scaleX;
    mark.y = pos.y;
    return mark;
}

void CG3DResourceOButton::Draw(CG3DPos& pos)
{
    // The base draws the children first; here they come after the picture and the mark, so an open
    // list covers both.
    DrawOwn(pos);
    if (markImage != nullptr)
        markImage->DrawRect(state, MarkPos(pos));
    CG3DResource::Draw(pos);
    if (CG3DResChild* label = LabelLink())
        label->DrawChild(pos);
}

CG3DResChild* CG3DResourceOButton::LabelLink()
{
    if (content == nullptr)
        return nullptr;
    contentLink.child = content->child;
    contentLink.status = content->status;
    contentLink.align = content->align;
    contentLink.stretch = content->stretch;
    return &contentLink;
}

void CG3DResourceOButton::SetState(int mode)
{
    if (mode == STATE_MENU)
        for (CG3DResChild& link : children)
            if (link.child != nullptr && link.child->type == ERES_BUTTON)
            {
                // Claiming the options makes Click on them take the option branch. TEXTROLL goes
                // off because the chosen option's string also serves as this button's label, and
                // two DrawOwn calls would set its colour.
                CG3DResourceButton& option = *static_cast<CG3DResourceButton*>(link.child);
                option.optionParent = this;
                option.flags &= ~TEXTROLL;
            }
    CG3DResourceButton::SetState(mode);
}

bool CG3DResourceOButton::IsInside(const CG3DPos& pos, int x, int y)
{
    CG3DResourceButton::IsInside(pos, x, y);
    if (markImage != nullptr && markImage->RectContains(imageIndex, MarkPos(pos), x, y))
        throw CInsideObject{this};
    SetState(STATE_LEAVE);
    return false;
}

// ---- slider -------------------------------------------------------------------------

void CG3DResourceSlider::ClampOffset(CG3DPos& opos) const
{
    // A reference into opos, so the caller's offset changes and the other axis does not. With
    // limits 0 and 100, -5 becomes 0 and 130 becomes 100; if limitMin exceeds limitMax, limitMax
    // wins.
    float& moving = vertical ? opos.y : opos.x;
    if (moving < limitMin)
        moving = limitMin;
    if (moving > limitMax)
        moving = limitMax;
}
