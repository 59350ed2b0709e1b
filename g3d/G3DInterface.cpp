/*
 * Turns the numbered commands of the application into calls on one process-wide resource list.
 * Command handles the globals and the load itself, since both must work before a list exists; the
 * rest pass a null check first. Commands without a record are dispatched directly, the others go
 * through RecordCommand. Several of those work on record.link, so a caller runs a search or click
 * first and then reuses the same record.
 */
#include "g3d/G3DInterface.h"
#include "g3d/resources/PixelRange.h"

#include "g3d/G3DCommand.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceKnot.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTextfield.h"
#include "base/ReportSink.h"

#include <cstring>

namespace {

const int kTextSlots = 8; // String text slots: 0 to 3 the languages, 4 to 7 free

// Created by the first load and kept until the process ends.
CG3DResourceList* gResourceList = nullptr;

CG3DResChild* Search(const char* name)
{
    return name != nullptr ? gResourceList->SearchChild(name) : nullptr;
}

void Load(const char* path)
{
    // Later loads reuse the same list, so pointers handed out by ResourceList stay valid across
    // them.
    if (gResourceList == nullptr)
        gResourceList = new CG3DResourceList;
    gResourceList->Load(path != nullptr ? path : "");
}

int SearchChild(CG3DCommand& record)
{
    record.link = gResourceList->SearchChild(record.name);
    if (record.link == nullptr)
        ReportLine("***** EG3DcomSearchChild NOT found:" + record.name);
    return record.link != nullptr ? 1 : 0;
}

// Writes the link's resulting offset back into the record.
int SetOffset(CG3DCommand& record)
{
    if (record.link == nullptr)
        return 0;
    record.link->SetOffset(record.point.x, record.point.y, record.value, &record.point.x, &record.point.y);
    return 1;
}

// Option buttons and sliders are left alone.
void SetButton(const CG3DCommand& record)
{
    CG3DResChild* link = gResourceList->SearchChild(record.name);
    if (link != nullptr && link->child->type == ERES_BUTTON)
        static_cast<CG3DResourceButton*>(link->child)
            ->SetVisualState((record.value & EG3DbuttonOn) ? BUTTON_SELECTED : BUTTON_NORMAL);
}

// Showing a knot of a group hides the other knots of that group under its parent.
void ShowCommand(const char* name)
{
    CG3DResChild* link = Search(name);
    if (link == nullptr)
    {
        ReportLine(std::string("***** Object not found! ") + (name != nullptr ? name : ""));
        return;
    }
    // The knot's own link is switched on before its group is handled; a knot with a negative group
    // leaves its siblings as they are.
    link->status |= CG3DResChild::ACTIVE;
    if (link->child->type != ERES_KNOT)
        return;
    const CG3DResourceKnot* knot = static_cast<const CG3DResourceKnot*>(link->child);
    if (knot->group >= 0 && knot->parent != nullptr)
        knot->parent->SelectKnot(knot);
}

void HideCommand(const char* name)
{
    CG3DResChild* link = Search(name);
    // Clears this one bit only: HITTEST and REKURSIV, set when the link was bound, must survive
    // for a later show.
    if (link != nullptr)
        link->status &= ~CG3DResChild::ACTIVE;
}

CG3DResourceString* LinkedString(const CG3DCommand& record)
{
    // static_cast checks nothing at run time, so the type field has to be tested before the cast
    // below.
    if (record.link == nullptr || record.link->child == nullptr || record.link->child->type != ERES_STRING)
        return nullptr;
    return static_cast<CG3DResourceString*>(record.link->child);
}

void SetText(const CG3DCommand& record)
{
    CG3DResourceString* string = LinkedString(record);
    // A slot outside 0 to 7 is dropped without a report. The text is only stored here; no layout
    // is run.
    if (string != nullptr && record.value >= 0 && record.value < kTextSlots)
        string->text[record.value] = record.text;
}

void SetScale(const CG3DCommand& record)
{
    if (record.link == nullptr)
        return;
    // The scale belongs to the link, not to the resource it leads to, so other links to that
    // resource keep theirs.
    record.link->opos.scaleX = record.point.x;
    record.link->opos.scaleY = record.point.y;
}

void DrawString(const CG3DCommand& record)
{
    CG3DResourceString* string = LinkedString(record);
    if (string != nullptr && record.textPtr != nullptr)
        string->DrawLabel(record.textPtr, record.point.x, record.point.y);
}

// Commands that take a record; data null does nothing.
int RecordCommand(int command, CG3DCommand& record)
{
    switch (command)
    {
    case EG3DcomClick: return gResourceList->Click(record);
    case EG3DcomSearchChild: return SearchChild(record);
    case EG3DcomSetOffset: return SetOffset(record);
    // Answers the x offset alone. A result of 0 can mean a null link as well as an offset that
    // converts to 0.
    case EG3DcomGetOffset: return record.link != nullptr ? PixelsFromFloat(record.link->opos.x) : 0;
    case EG3DcomSetButton: SetButton(record); return 0;
    case EG3DcomSetText: SetText(record); return 0;
    case EG3DcomSetScale: SetScale(record); return 0;
    case EG3DcomDrawString: DrawString(record); return 0;
    default: return 0;
    }
}

int KeyCommand(const char* key)
{
    CG3DResourceTextfield* focus = gResourceList->focus;
    if (focus == nullptr || key == nullptr)
        return 0;
    // Going through unsigned char keeps codes above 127 positive where char is signed: byte 0xE4
    // arrives as 228, not -28.
    focus->TypeChar(static_cast<unsigned char>(*key));
    return 1;
}

int MouseCommand(const void* data)
{
    if (data == nullptr)
        return 0;
    // The application's mouse record begins with int x, int y: window pixels,
    // origin top-left. Nothing else of it is read.
    int point[2];
    // Copies the two leading ints as bytes, so the record's real type does not matter, but data
    // must hold at least that much.
    std::memcpy(point, data, sizeof point);
    return gResourceList->MouseMove(point[0], point[1]);
}

} // namespace

bool CG3DInterface::Init(const char* fileName, CG3DGlobals* globals)
{
    // The globals go in before the load, because the load ends with a layout that takes the screen
    // size from them.
    Command(EG3DcomSetGlobals, globals);
    // The cast only satisfies the void* parameter; Load reads the path as const char* again.
    Command(EG3DcomLoad, const_cast<char*>(fileName));
    return true;
}

// Commands other than 0 and 1 before the first load do nothing and answer 0; so do
// those that need the tree while no root exists (the lookups then find nothing).
int CG3DInterface::Command(int command, void* data)
{
    if (command == EG3DcomSetGlobals)
    {
        gG3DGlobals = static_cast<CG3DGlobals*>(data);
        return 0;
    }
    if (command == EG3DcomLoad)
    {
        Load(static_cast<const char*>(data));
        return 0;
    }
    if (gResourceList == nullptr)
        return 0;
    switch (command)
    {
    case EG3DcomDraw: gResourceList->Draw(); return 0;
    case EG3DcomUpdate: gResourceList->Update(); return 0;
    case EG3DcomReload: gResourceList->Reload(); return 0;
    case EG3DcomKey: return KeyCommand(static_cast<const char*>(data));
    case EG3DcomMouse: return MouseCommand(data);
    case EG3DcomShow: ShowCommand(static_cast<const char*>(data)); return 0;
    case EG3DcomHide: HideCommand(static_cast<const char*>(data)); return 0;
    default:
        // Unassigned codes land here too: 12 with a record reaches RecordCommand's default and
        // answers 0.
        if (data == nullptr)
            return 0;
        return RecordCommand(command, *static_cast<CG3DCommand*>(data));
    }
}

CG3DResourceList* CG3DInterface::ResourceList()
{
    return gResourceList;
}

void CG3DInterface::Rescale()
{
    if (gResourceList != nullptr && gG3DGlobals != nullptr)
        gResourceList->Rescale(gG3DGlobals->scale);
}
