#pragma once

#include "g3d/G3DColor.h"
#include "g3d/resources/InterfaceScale.h"

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CErrorMessage;
class CG3DResChild;
class CG3DResource;
class CG3DResourceRoot;
class CG3DResourceTextfield;
struct CG3DCommand;
struct CTokenLine;

// What a check of a resource file is told while the file loads.
struct CLoadListener
{
    // A fault that would end the program; the load goes on where that is safe. Faults
    // that end the program from deeper down (a malformed $INCLUDE, a missing font
    // metrics file, an anchor with nothing placed before it) print their own report.
    std::function<void(const CErrorMessage& fault)> fault;
    // A line that is accepted but not (wholly) taken as written.
    std::function<void(const CTokenLine& line, const std::string& text)> notice;
};

// The loaded interface: every resource of the current resource file, the named
// colours, the root of the tree, and the hover and focus state the interface
// commands work on. One per process, created by the first load and kept until the
// program ends.
class CG3DResourceList
{
public:
    std::list<CG3DResource*> resources;     // NAME and TOOLTIPP objects of the current load, in line order
    CG3DResourceTextfield* focus = nullptr; // text field that receives typed characters
    CG3DResource* hovered = nullptr;        // resource under the mouse after the last hover step
    std::deque<CG3DColor> colors;           // first definition of each name; a deque keeps entry addresses on append
    CG3DResourceRoot* root = nullptr;       // resource of the last ROOT line read
    int hoverCount = 0;                     // hover steps spent on `hovered`
    std::string fileName;                   // current resource file, without directory
    std::string directory;                  // with its trailing "/", or empty

    // Loads path (Reload: fileName from the same directory). A fault in the file is
    // reported and ends the program through the report sink (ReportEnd): by default
    // with the fault status.
    void Load(const std::string& path);
    void Reload();
    // As Load, but a fault in the file is handed back in error and the result is
    // false; what was built up to the fault stays listed.
    bool TryLoad(const std::string& path, CErrorMessage& error);
    // As Load, for a check of the file: a faulty line is handed to the listener and
    // the next line is read; every link and reference that cannot be bound is handed
    // over too. The tree is laid out only when no fault was found. False on a fault.
    bool LoadListingFaults(const std::string& path, const CLoadListener& listener);

    // First listed resource called name (of that type unless type is 0). Throws
    // CErrorMessage "reference not found: " when there is none.
    CG3DResource* FindResource(const CG3DResource* from, const std::string& name, int type) const;
    // First colour defined with name, or null.
    CG3DColor* FindColor(const std::string& name);

    // Steps after parsing: bind links by name, hand over references, lay out. A name
    // that no resource bears throws, or, when onFault is given, is handed to it and
    // left unbound.
    void ResolveChildren(const std::function<void(const CErrorMessage&)>& onFault = nullptr);
    void ResolveReferences(const std::function<void(const CErrorMessage&)>& onFault = nullptr);
    // Fonts take the screen height, the root the window size; the tree is laid out.
    void Update();
    // Loads every font and picture of the current load again for the interface
    // scale (fonts and pictures made for it, InterfaceScale.h), then lays the tree
    // out; the tree and its state stay as they are. A load of its own, like the
    // interface's first (CGL_TextureLoad): its faults are reported once.
    void Rescale(CInterfaceScale scale);

    // Draws the tree: FRONTDRAW links, the whole tree, BACKDRAW links (tooltips).
    void Draw();
    // One hover step at the GUI point (x, y); 1 when a resource is or was just
    // under the mouse.
    int MouseMove(int x, int y);
    // Activates the hovered resource and fills record; 1 when one was activated.
    int Click(CG3DCommand& record);
    // No text field takes typed characters any more.
    void ReleaseFocus();
    // First link below the root, depth-first, whose child is named name; null when
    // none (or there is no root).
    CG3DResChild* SearchChild(const std::string& name) const;
    // Diagnostic dump of every listed resource.
    void Show() const;

    // Takes ownership of a resource made by the loader for the current load.
    template<class T> T* Adopt(std::shared_ptr<T> object)
    {
        if (loads.empty())
            loads.emplace_back();
        loads.back().push_back(object);
        return object.get();
    }
    // Frees the objects of earlier loads that nothing refers to any more, with the
    // textures of their tableaux and fonts: a load is kept while `root`, `hovered`
    // or `focus` is one of its objects (objects of one load refer only to each
    // other). Runs after every load, hover step and click. Needs the GL context
    // when textures are freed.
    void ReleaseOldLoads();
    // Loads whose objects still exist, the current one included.
    std::size_t LoadsKept() const { return loads.size(); }

private:
    // The objects of each load, oldest first; the last is the current load.
    // shared_ptr frees each through its own class, since resources have no
    // virtual destructor.
    using CLoad = std::vector<std::shared_ptr<CG3DResource>>;
    std::vector<CLoad> loads;

    bool InUse(const CLoad& load) const;
    void Parse(const std::string& path);
    // FindResource with type 0; a missing name goes to onFault (null returned) when
    // it is given.
    CG3DResource* Find(const CG3DResource* from, const std::string& name,
                       const std::function<void(const CErrorMessage&)>& onFault) const;
    // Sets fileName and directory from path; empties `resources`.
    void StartLoad(const std::string& path);
};
