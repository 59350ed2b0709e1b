#pragma once

#include "g3d/G3DCommand.h"
#include "g3d/G3DGlobals.h"

#include <string>

class CG3DResourceList;

// Front object through which the application drives the on-screen interface.
// It has no state of its own; every command works on the process-wide resource list.
class CG3DInterface
{
public:
    // Registers globals, then loads the resource file. Returns true, also when the
    // file cannot be opened.
    bool Init(const char* fileName, CG3DGlobals* globals);
    // One command code with its data; see the command table in G3DCommand.h.
    int Command(int command, void* data);
    // The process-wide resource list: null before the first load. The hover step's
    // second result is its `hovered`.
    static CG3DResourceList* ResourceList();

    // Typed face of Command: each sends the command of its name with a record or
    // datum it makes itself, so callers neither fill records nor cast.
    void Draw() { Command(EG3DcomDraw, nullptr); }
    // Lays the tree out again: after a window resize or a language change.
    void Update() { Command(EG3DcomUpdate, nullptr); }
    void Reload() { Command(EG3DcomReload, nullptr); }
    // Fonts and pictures loaded again for the globals' interface scale, the tree
    // laid out again; nothing before the first load.
    void Rescale();
    // True when a focused text field took the character.
    bool Key(char c) { return Command(EG3DcomKey, &c) != 0; }
    // One hover step at the GUI point (window pixels, origin top-left), given as
    // the leading int x, y that the command reads of a mouse record. True when a
    // resource is or was just under the mouse.
    bool Mouse(int x, int y)
    {
        int point[2] = {x, y};
        return Command(EG3DcomMouse, point) != 0;
    }
    // Activates the resource of the last hover step; false when there is none.
    // Otherwise record holds its name, link and EG3DClickValue.
    bool Click(CG3DCommand& record) { return Command(EG3DcomClick, &record) != 0; }
    // An unknown name is reported by Show, passed over by Hide.
    void Show(const std::string& name) { NameCommand(EG3DcomShow, name); }
    void Hide(const std::string& name) { NameCommand(EG3DcomHide, name); }
    // Show when shown, else Hide.
    void SetShown(const std::string& name, bool shown) { NameCommand(shown ? EG3DcomShow : EG3DcomHide, name); }
    // The first link called name, depth-first from the root; null (and reported) when none.
    CG3DResChild* SearchChild(const std::string& name)
    {
        CG3DCommand record;
        record.name = name;
        Command(EG3DcomSearchChild, &record);
        return record.link;
    }
    // Selects or clears the BUTTON called name, without opening or closing its
    // menu. The name is looked up first, so a missing one is reported.
    void SetButton(const std::string& name, bool on)
    {
        CG3DCommand record;
        record.name = name;
        Command(EG3DcomSearchChild, &record);
        record.value = on ? EG3DbuttonOn : 0;
        Command(EG3DcomSetButton, &record);
    }
    // Writes one text slot of the STRING called name (reported when missing). Slot
    // LANGUAGE_GERMAN is the one every language shows whose own slot is empty.
    void SetText(const std::string& name, const std::string& text, int slot = LANGUAGE_GERMAN)
    {
        CG3DCommand record;
        record.name = name;
        Command(EG3DcomSearchChild, &record);
        record.text = text;
        record.value = slot;
        Command(EG3DcomSetText, &record);
    }
    // Draws text with the font of the STRING that link (from SearchChild) leads to,
    // at GL window position (x, y), origin bottom-left. A null link draws nothing.
    void DrawString(CG3DResChild* link, const char* text, float x, float y)
    {
        CG3DCommand record;
        record.link = link;
        record.textPtr = text;
        record.point = {x, y};
        Command(EG3DcomDrawString, &record);
    }

private:
    // The commands that take a bare name only read it; a copy gives them the
    // mutable pointer the protocol asks for.
    void NameCommand(int command, const std::string& name)
    {
        std::string copy = name;
        Command(command, copy.data());
    }
};
