#pragma once

#include <functional>
#include <string>

class CG3DResChild;
struct CG3DRect;
class CG3DResource;
class CG3DResourceBox;
class CG3DResourceButton;
class CG3DResourceImage;
class CG3DResourceList;
class CG3DResourceOButton;
class CG3DResourceSlider;
class CG3DResourceString;
class CG3DResourceTextfield;
struct CTokenLine;

// Turns the logical lines of one resource file into resources of a list: one
// ParseLine per line, in file order. Every fault throws CErrorMessage with the
// line's file and number. The objects that later lines act on (the last resource,
// the last link, the last object of each kind) live only for one load.
class CG3DResourceLoader
{
public:
    explicit CG3DResourceLoader(CG3DResourceList& list) : list(list) {}

    void ParseLine(const CTokenLine& line);

    // Told of what a line holds that the loader accepts without effect or reads
    // otherwise than written (an ignored line or token, a number with a fraction the
    // loader drops): notes for a check of the file. Unset, nothing is told.
    std::function<void(const CTokenLine& line, const std::string& text)> notice;

    // Names of LINE objects are "_LN_" and a process-wide count that no load resets.
    static int lineCounter;

private:
    CG3DResourceList& list;
    CG3DResource* current = nullptr;     // resource of the last NAME line
    CG3DResChild* currentLink = nullptr; // last CHILD, CONTENT, FRAMEREF or LINE link
    // Group fields of the last KNOT or BUTTON.
    struct GroupTarget
    {
        int* group = nullptr;
        CG3DResource** parent = nullptr;
        unsigned* flags = nullptr;
    } groupTarget;
    CG3DResourceButton* buttonTarget = nullptr; // last BUTTON or OBUTTON
    CG3DResourceOButton* lastOButton = nullptr;
    CG3DResourceSlider* lastSlider = nullptr;
    CG3DResourceString* lastString = nullptr;
    CG3DResourceTextfield* lastTextfield = nullptr;
    CG3DResourceImage* lastImage = nullptr;
    CG3DResourceBox* lastBox = nullptr;
    CG3DRect* rectTarget = nullptr; // rectangle of the last FRAME, CLIPFRAME or BOX

    void Name(const CTokenLine& line);
    CG3DResource* Create(int typeCode);
    void NewLink(const CTokenLine& line, bool content);
    void FrameRef(const CTokenLine& line);
    void Ref(const CTokenLine& line);
    void Irect(const CTokenLine& line);
    void Frect(const CTokenLine& line);
    void Text(const CTokenLine& line);
    void Files(const CTokenLine& line);
    void Scale(const CTokenLine& line);
    void Status(const CTokenLine& line);
    void Color(const CTokenLine& line);
    void ColorRef(const CTokenLine& line);
    void Group(const CTokenLine& line);
    void GroupParent(const CTokenLine& line);
    void Line(const CTokenLine& line);
    void Stretch(const CTokenLine& line);
    void TParams(const CTokenLine& line);
    void BtProp(const CTokenLine& line);
    void OPos(const CTokenLine& line);
    void SliderLimit(const CTokenLine& line);
    void Tooltipp(const CTokenLine& line);
    void TooltippTime(const CTokenLine& line);

    CG3DResource& Current(const CTokenLine& line) const;
    void Notice(const CTokenLine& line, const std::string& text) const;
    // For keywords that read the first n tokens: fewer is a fault, more a notice.
    void Reads(const CTokenLine& line, int n) const;
    // Tokens first to last (inclusive) are numbers, whole ones when whole is set.
    void Numbers(const CTokenLine& line, int first, int last, bool whole) const;
    CG3DResChild& CurrentLink(const CTokenLine& line) const;
};

// Nothing when line has n tokens (keyword included); else "wrong parameter count. ".
void CheckParamCount(const CTokenLine& line, int n);
// For keywords that read the first n tokens and ignore the rest: fewer than n
// tokens are reported as a wrong count.
void CheckMinParamCount(const CTokenLine& line, int n);
// Anchor and stretch words; an unknown word throws "unknown type: ".
int ParseAlign(const std::string& word, const CTokenLine& line);
int ParseStretch(const std::string& word, const CTokenLine& line);
