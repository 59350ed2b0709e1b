// The loaded interface.
//   Loading ............ Load, TryLoad, Reload, Parse
//   Lookups ............ FindResource, FindColor, SearchChild
//   Binding and layout . ResolveChildren, ResolveReferences, Update
//   Interface state .... Draw, MouseMove, Click, Show
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResourceImage.h"

#include "g3d/ErrorMessage.h"
#include "g3d/G3DCommand.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceLoader.h"
#include "g3d/TokenLine.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/FaultEnd.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceTableau.h"
#include "g3d/resources/G3DResourceTextfield.h"
#include "gl/GL_Texture.h"
#include "base/ReportSink.h"

#include <set>

namespace {

// Tree passes recurse through the links, so a resource that links itself, directly
// or through others, would recurse without end. Reports the first link that closes
// a cycle.
void CheckNoCycle(CG3DResource* r, std::set<const CG3DResource*>& open, std::set<const CG3DResource*>& done)
{
    if (done.count(r) != 0)
        return;
    open.insert(r);
    for (CG3DResChild& link : r->children)
    {
        if (link.child == nullptr)
            continue;
        if (open.count(link.child) != 0)
            throw CErrorMessage(CErrorMessage::unspecific, "cyclic link from: " + r->name + " to: " + link.name);
        CheckNoCycle(link.child, open, done);
    }
    open.erase(r);
    done.insert(r);
}

// Before a resource of an old load is freed: its texture goes, and the layout's
// memory of the links placed last must not point into it.
void ForgetObject(CG3DResource& r)
{
    if (r.type == ERES_TABLEAU)
        static_cast<CG3DResourceTableau&>(r).DeleteTexture();
    else if (r.type == ERES_FONT)
        static_cast<CG3DResourceFont&>(r).DeleteTexture();
    for (CG3DResChild& link : r.children)
    {
        if (CG3DResChild::LastObject == &link)
            CG3DResChild::LastObject = nullptr;
        if (CG3DResChild::LastReference == &link)
            CG3DResChild::LastReference = nullptr;
    }
}

} // namespace

// ---- Loading ----

void CG3DResourceList::Load(const std::string& path)
{
    CErrorMessage error(CErrorMessage::unspecific, "");
    if (!TryLoad(path, error))
    {
        error.Print();
        ReportEnd();
    }
}

void CG3DResourceList::Rescale(CInterfaceScale scale)
{
    const CGL_TextureLoad load; // part of the caller's load when it has one open
    for (CG3DResource* r : resources)
    {
        if (r->type == ERES_FONT)
            static_cast<CG3DResourceFont*>(r)->Rescale(scale);
        else if (r->type == ERES_TABLEAU)
            static_cast<CG3DResourceTableau*>(r)->Rescale(scale);
    }
    // Pictures cut from a sheet take their texture coordinates from its new files.
    for (CG3DResource* r : resources)
    {
        if (r->type == ERES_IMAGE)
        {
            CG3DResourceImage* image = static_cast<CG3DResourceImage*>(r);
            if (image->tableau != nullptr)
                image->SetReference(image->tableau);
        }
    }
    Update();
}

void CG3DResourceList::Reload()
{
    Load(fileName);
}

bool CG3DResourceList::TryLoad(const std::string& path, CErrorMessage& error)
{
    try
    {
        Parse(path);
    }
    catch (const CErrorMessage& fault)
    {
        error = fault;
        return false;
    }
    return true;
}

// A path without "/" keeps the directory of the earlier load.
void CG3DResourceList::StartLoad(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
    {
        fileName = path;
    }
    else
    {
        fileName = path.substr(slash + 1);
        directory = path.substr(0, slash + 1);
    }
    resources.clear();
    loads.emplace_back();
}

void CG3DResourceList::Parse(const std::string& path)
{
    StartLoad(path);
    std::vector<CTokenLine> lines;
    if (ReadTokenFile(lines, directory, fileName) == 0)
        return;
    CG3DResourceLoader loader(*this);
    for (const CTokenLine& line : lines)
        loader.ParseLine(line);
    ResolveChildren();
    ResolveReferences();
    Update();
    ReleaseOldLoads();
}

bool CG3DResourceList::InUse(const CLoad& load) const
{
    for (const std::shared_ptr<CG3DResource>& object : load)
    {
        const CG3DResource* r = object.get();
        if (r == root || r == hovered || r == focus)
            return true;
    }
    return false;
}

void CG3DResourceList::ReleaseOldLoads()
{
    for (std::size_t i = 0; i + 1 < loads.size();)
    {
        if (InUse(loads[i]))
        {
            ++i;
            continue;
        }
        for (const std::shared_ptr<CG3DResource>& object : loads[i])
            ForgetObject(*object);
        loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Faults end a line, the binding of one link or reference, or the reading of the
// file; the check goes on after each. A program-ending fault has been reported where
// it was found and arrives here as CFaultStop: while the check loads, the designed
// ends of the program throw.
bool CG3DResourceList::LoadListingFaults(const std::string& path, const CLoadListener& listener)
{
    CFaultEndThrows throwing;
    int faults = 0;
    const auto fault = [&](const CErrorMessage& error) {
        ++faults;
        if (listener.fault)
            listener.fault(error);
    };
    const auto step = [&](const std::function<void()>& work) {
        try
        {
            work();
        }
        catch (const CErrorMessage& error)
        {
            fault(error);
        }
        catch (const CFaultStop&)
        {
            ++faults;
        }
    };
    StartLoad(path);
    std::vector<CTokenLine> lines;
    step([&]() { ReadTokenFile(lines, directory, fileName); });
    CG3DResourceLoader loader(*this);
    loader.notice = listener.notice;
    for (const CTokenLine& line : lines)
        step([&]() { loader.ParseLine(line); });
    if (lines.empty())
        return faults == 0;
    // Each step on its own: a cycle found after the links are bound leaves the
    // references to bind.
    step([&]() { ResolveChildren(fault); });
    step([&]() { ResolveReferences(fault); });
    if (faults == 0)
        step([&]() { Update(); });
    return faults == 0;
}

// ---- Lookups ----

CG3DResource* CG3DResourceList::FindResource(const CG3DResource* from, const std::string& name, int type) const
{
    for (CG3DResource* r : resources)
    {
        if (r->name == name && (type == 0 || r->type == type))
            return r;
    }
    const std::string text = from != nullptr ? "from: " + from->name + " to: " + name : "not found: " + name;
    throw CErrorMessage(CErrorMessage::referenceNotFound, text);
}

CG3DResource* CG3DResourceList::Find(const CG3DResource* from, const std::string& name,
                                     const std::function<void(const CErrorMessage&)>& onFault) const
{
    if (!onFault)
        return FindResource(from, name, 0);
    try
    {
        return FindResource(from, name, 0);
    }
    catch (const CErrorMessage& error)
    {
        onFault(error);
    }
    return nullptr;
}

CG3DColor* CG3DResourceList::FindColor(const std::string& name)
{
    for (CG3DColor& color : colors)
    {
        if (color.name == name)
            return &color;
    }
    return nullptr;
}

CG3DResChild* CG3DResourceList::SearchChild(const std::string& name) const
{
    return root != nullptr ? root->SearchChild(name) : nullptr;
}

// ---- Binding and layout ----

// Links made with their child attached (LINE, TOOLTIPP) take none of the settings
// that depend on the child's type. A STRING linked under a button becomes its label,
// replacing what a CONTENT line gave.
void CG3DResourceList::ResolveChildren(const std::function<void(const CErrorMessage&)>& onFault)
{
    for (CG3DResource* r : resources)
    {
        for (CG3DResChild& link : r->children)
        {
            if (IsButtonResource(r))
                link.status &= ~CG3DResChild::ACTIVE;
            if (link.child != nullptr)
                continue;
            CG3DResource* child = Find(r, link.name, onFault);
            if (child == nullptr)
                continue;
            link.child = child;
            child->parent = r;
            if (IsButtonResource(child) || child->type == ERES_TEXTFIELD)
                link.status |= CG3DResChild::HITTEST;
            else if (child->type == ERES_DIALOG || child->type == ERES_BOX)
                link.status |= CG3DResChild::REKURSIV;
            else if (child->type == ERES_STRING && IsButtonResource(r))
                static_cast<CG3DResourceButton*>(r)->content = &link;
        }
    }
    std::set<const CG3DResource*> open, done;
    for (CG3DResource* r : resources)
        CheckNoCycle(r, open, done);
}

void CG3DResourceList::ResolveReferences(const std::function<void(const CErrorMessage&)>& onFault)
{
    for (CG3DResource* r : resources)
    {
        for (CG3DResRef& ref : r->refs)
        {
            ref.resource = Find(r, ref.name, onFault);
            if (ref.resource != nullptr)
                r->SetReference(ref.resource);
        }
    }
}

void CG3DResourceList::Update()
{
    const CG3DPos none;
    for (CG3DResource* r : resources)
    {
        if (r->type == ERES_FONT)
            r->CalcPositions(none);
    }
    if (root != nullptr)
        root->Layout();
}

// ---- Interface state ----

void CG3DResourceList::Draw()
{
    if (root == nullptr)
        return;
    CG3DPos pos = root->pos;
    FrontDrawPass(root, pos);
    root->Draw(pos);
    BackDrawPass(root, pos);
}

// A tooltip shows from the (tooltipDelay + 3)-th step on the same resource on: the
// tooltips of the hovered resource are switched off at every step and on again only
// once the count has passed the delay.
int CG3DResourceList::MouseMove(int x, int y)
{
    if (hovered != nullptr)
        hovered->SetTooltipsActive(false);
    CG3DResource* hit = nullptr;
    if (root != nullptr)
    {
        try
        {
            HitTest(root, root->pos, x, y, false);
        }
        catch (const CInsideObject& inside)
        {
            hit = inside.object;
        }
    }
    if (hit == nullptr)
    {
        if (hovered == nullptr)
            return 0;
        hovered = nullptr;
        ReleaseOldLoads();
        return 1;
    }
    if (hit != hovered)
    {
        if (hovered != nullptr)
            hovered->SetState(STATE_LEAVE);
        hoverCount = 0;
        hovered = hit;
        ReleaseOldLoads();
        return 1;
    }
    const int steps = hoverCount++;
    const int delay = gG3DGlobals != nullptr ? gG3DGlobals->tooltipDelay : 0;
    if (steps > delay)
        hit->SetTooltipsActive(true);
    return 1;
}

// Acts on the resource of the last hover step; the click position is not tested.
int CG3DResourceList::Click(CG3DCommand& record)
{
    if (hovered == nullptr)
    {
        record.link = nullptr;
        return 0;
    }
    if (IsButtonResource(hovered))
    {
        static_cast<CG3DResourceButton*>(hovered)->Click();
        ReleaseFocus();
    }
    else if (hovered->type == ERES_TEXTFIELD)
    {
        ReleaseFocus();
        focus = static_cast<CG3DResourceTextfield*>(hovered);
        focus->focused = true;
    }
    record.name = hovered->name;
    CG3DResChild* link = SearchChild(record.name);
    Update();
    record.value = EG3DclickPlain;
    if (link != nullptr && link->child->type == ERES_BUTTON &&
        static_cast<CG3DResourceButton*>(link->child)->state == BUTTON_SELECTED)
        record.value = EG3DclickSelected;
    else if (link != nullptr && link->child->type == ERES_SLIDER)
        record.value = EG3DclickSlider;
    record.link = link;
    ReleaseOldLoads();
    return 1;
}

void CG3DResourceList::ReleaseFocus()
{
    if (focus != nullptr)
        focus->focused = false;
    focus = nullptr;
}

void CG3DResourceList::Show() const
{
    ReportLine("CG3DResourceList::Show START");
    for (CG3DResource* r : resources)
        r->Show();
    ReportLine("CG3DResourceList::Show OK");
    ReportFlush();
}
