// Resource-file grammar: one handler per keyword.
//   Checks and word tables ........ CheckParamCount, ParseAlign, ParseStretch
//   Dispatch ...................... ParseLine
//   NAME and the objects it makes . Name, Create
//   Links and references .......... NewLink, FrameRef, Ref, Line, Tooltipp
//   Properties of earlier objects . Irect ... SliderLimit
#include "g3d/G3DResourceLoader.h"
#include "g3d/resources/PixelRange.h"

#include "g3d/ErrorMessage.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/G3DWords.h"
#include "g3d/TokenLine.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceDialog.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceFrame.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceKnot.h"
#include "g3d/resources/G3DResourceLine.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceString.h"
#include "g3d/resources/G3DResourceTableau.h"
#include "g3d/resources/G3DResourceTextfield.h"
#include "g3d/resources/G3DResourceTooltipp.h"
#include "base/ReportSink.h"

#include <cctype>
#include <memory>

// Line() uses the old value and then adds one, so the first LINE object of the process is "_LN_0"
// and the next "_LN_1". Being static, the count is shared by all loaders, which keeps these names
// apart across files.
int CG3DResourceLoader::lineCounter = 0;

namespace {

// Limit that Irect gives to CheckedIndex before it indexes the irect array, so it must not exceed
// that array's size.
const int kImageRects = 3;             // rectangles of an image: normal, rollover, selected
// The same kind of limit for ColorRef, which indexes both boxColor and frameColor with the checked
// slot.
const int kColorSlots = 3;             // colour slots of a box, one per button state
const int kLanguages = LANGUAGE_COUNT; // TEXT slots DE, EN, ES, FR

const CG3DGlobals& Globals()
{
    static const CG3DGlobals none;
    return gG3DGlobals != nullptr ? *gG3DGlobals : none;
}

int Count(const CTokenLine& line)
{
    // The keyword counts as a token, so "NAME BOX panel" gives 3. The cast lets counts be compared
    // with the int limits and loop indexes used below.
    return static_cast<int>(line.tokens.size());
}

// A keyword that acts on an earlier object when there is none.
[[noreturn]] void NotDefined(const std::string& what, const CTokenLine& line)
{
    // Since this never returns, callers can test a pointer, call it, and dereference the pointer
    // on the next line without an else branch.
    throw CErrorMessage(CErrorMessage::notDefined, what, line);
}

// An index parameter outside 0 to limit - 1.
int CheckedIndex(const std::string& token, int limit, const CTokenLine& line)
{
    // With limit 3 the indexes 0, 1 and 2 pass, while -1 and 3 throw. An IRECT line with 3 is
    // reported as "IRECT index 3".
    const int index = ParseInt(token);
    if (index < 0 || index >= limit)
        NotDefined(line.tokens[0] + " index " + std::to_string(index), line);
    return index;
}

// A number as written in a file: an optional sign and digits, for a fraction with a
// point and more digits, and an exponent.
bool IsPlainNumber(const std::string& token, bool whole)
{
    // Steps over one leading sign. For "-12" the digits start at 1; for an empty token i stays 0,
    // no digit is found and the result is false.
    std::size_t i = !token.empty() && (token[0] == '-' || token[0] == '+') ? 1 : 0;
    const std::size_t digitsFrom = i;
    // The cast to unsigned char is needed because std::isdigit is undefined for negative values,
    // which a plain char above 127 can have.
    while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])))
        ++i;
    bool digits = i > digitsFrom;
    if (!whole && i < token.size() && token[i] == '.')
    {
        // Digits on either side of the point are enough: "5." and ".5" both pass, while "." alone
        // has none and fails.
        const std::size_t fractionFrom = ++i;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])))
            ++i;
        digits = digits || i > fractionFrom;
    }
    // The scan must have used up the whole token. "12px" stops at index 2 of 4 and fails, as does
    // "1.5" when a whole number is asked for, since the point is then not stepped over.
    return digits && i == token.size();
}

// An empty text passes, as the loop finds nothing to object to; Line tests for eight characters
// before it asks.
bool IsHexColour(const std::string& text)
{
    for (const char c : text)
    {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// Coordinates are held to the pixel range as they are read, so that the sums the
// layout makes of them stay far inside the int range.
float IntAsFloat(const std::string& token)
{
    return static_cast<float>(ClampPixels(ParseInt(token)));
}

// Reads four tokens from first on in the order x1, y1, x2, y2. The caller must have checked that
// they exist: Irect passes 2 and Frect passes 1, each on a line of at least six tokens.
void SetRect(CG3DRect& rect, const CTokenLine& line, int first)
{
    rect.x1 = ClampPixels(ParseInt(line.tokens[first]));
    rect.y1 = ClampPixels(ParseInt(line.tokens[first + 1]));
    rect.x2 = ClampPixels(ParseInt(line.tokens[first + 2]));
    rect.y2 = ClampPixels(ParseInt(line.tokens[first + 3]));
}

} // namespace

// ---- Checks and word tables ----

void CheckParamCount(const CTokenLine& line, int n)
{
    // For "NAME BOX" with n = 3 the message reads "expected 3, got 2"; both numbers include the
    // keyword.
    if (Count(line) != n)
        throw CErrorMessage(CErrorMessage::wrongParameterCount,
                            "expected " + std::to_string(n) + ", got " + std::to_string(Count(line)), line);
}

void CheckMinParamCount(const CTokenLine& line, int n)
{
    // Delegating is enough to throw here, because a count below n also differs from n. The message
    // is therefore the same as for an exact check.
    if (Count(line) < n)
        CheckParamCount(line, n);
}

int ParseAlign(const std::string& word, const CTokenLine& line)
{
    // The result may be 0, which is a valid code and not a miss; only a negative value means that
    // the word is not in the table.
    const int value = LookupWord(word, gAnchorTable);
    if (value < 0)
        throw CErrorMessage(CErrorMessage::unknownType, word, line);
    return value;
}

int ParseStretch(const std::string& word, const CTokenLine& line)
{
    // Used by STRETCH lines, where an unknown word is a fault. FrameRef looks in the same table
    // directly because it tolerates such a word.
    const int value = LookupWord(word, gStretchTable);
    if (value < 0)
        throw CErrorMessage(CErrorMessage::unknownType, word, line);
    return value;
}

// ---- Dispatch ----

void CG3DResourceLoader::ParseLine(const CTokenLine& line)
{
    // The first token selects the handler, so a line must hold at least one token when it gets
    // here. Handlers receive the whole line and check its length themselves.
    switch (LookupWord(line.tokens[0], gKeywordTable))
    {
    // -1 is what LookupWord returns on a miss, so no keyword code may be -1.
    case -1: throw CErrorMessage(CErrorMessage::unknownKeyword, line.tokens[0], line);
    case ERTAG_NAME: Name(line); break;
    case ERTAG_OPOS: OPos(line); break;
    case ERTAG_REF: Ref(line); break;
    case ERTAG_FRAMEREF: FrameRef(line); break;
    case ERTAG_CHILD: NewLink(line, false); break;
    case ERTAG_CONTENT: NewLink(line, true); break;
    case ERTAG_IRECT: Irect(line); break;
    case ERTAG_FRECT: Frect(line); break;
    case ERTAG_TEXT: Text(line); break;
    case ERTAG_FILES: Files(line); break;
    case ERTAG_SCALE: Scale(line); break;
    case ERTAG_STATUS: Status(line); break;
    case ERTAG_COLOR: Color(line); break;
    case ERTAG_COLORREF: ColorRef(line); break;
    case ERTAG_GROUP: Group(line); break;
    case ERTAG_GROUPPARENT: GroupParent(line); break;
    case ERTAG_LINE: Line(line); break;
    case ERTAG_STRETCH: Stretch(line); break;
    case ERTAG_TPARAMS: TParams(line); break;
    case ERTAG_BTPROP: BtProp(line); break;
    case ERTAG_SLIDERLIMIT: SliderLimit(line); break;
    case ERTAG_TOOLTIPP: Tooltipp(line); break;
    case ERTAG_TOOLTIPPTIME: TooltippTime(line); break;
    default: // VOID, TYPE, POS, PARENT, PBUTTON, JOIN: accepted and ignored
        // Keywords that are in the table but have no case above end here with a notice, whereas a
        // word missing from the table throws.
        Notice(line, line.tokens[0] + " lines are ignored");
        break;
    }
}

// Gives handlers a reference they need not test: a property or link line ahead of the first NAME
// line throws here instead of using a null pointer.
CG3DResource& CG3DResourceLoader::Current(const CTokenLine& line) const
{
    if (current == nullptr)
        NotDefined("NAME", line);
    return *current;
}

void CG3DResourceLoader::Notice(const CTokenLine& line, const std::string& text) const
{
    // Calling an empty std::function throws std::bad_function_call, so an unset callback has to be
    // skipped.
    if (notice)
        notice(line, text);
}

void CG3DResourceLoader::Reads(const CTokenLine& line, int n) const
{
    // Throws on a short line, so after this call the handler may index tokens 0 to n - 1. Extra
    // tokens only cause a notice.
    CheckMinParamCount(line, n);
    if (Count(line) > n)
        Notice(line, line.tokens[0] + " reads " + std::to_string(n) + " tokens, the line has " +
                         std::to_string(Count(line)) + ": the rest is ignored");
}

void CG3DResourceLoader::Numbers(const CTokenLine& line, int first, int last, bool whole) const
{
    // Only tells of odd tokens and never throws; the handler still parses them afterwards. The
    // test against Count keeps a range that is longer than the line from reading past its end.
    for (int i = first; i <= last && i < Count(line); ++i)
    {
        if (IsPlainNumber(line.tokens[i], whole))
            continue;
        const std::string& token = line.tokens[i];
        // Shows the result of ParseInt itself. Coordinates are clamped only later, so the value
        // stored for a very large one can differ from the one in the notice.
        if (whole)
            Notice(line, "'" + token + "' is not a whole number: read as " + std::to_string(ParseInt(token)));
        else
            Notice(line, "'" + token + "' is not a number: read as " + std::to_string(ParseFloat(token)));
    }
}

CG3DResChild& CG3DResourceLoader::CurrentLink(const CTokenLine& line) const
{
    // NewLink, FrameRef and Line set this pointer. A new NAME line does not clear it, so SCALE,
    // STATUS and STRETCH keep acting on the last link even when it belongs to an earlier resource.
    if (currentLink == nullptr)
        NotDefined("CHILD", line);
    return *currentLink;
}

// ---- NAME and the objects it makes ----

void CG3DResourceLoader::Name(const CTokenLine& line)
{
    CheckParamCount(line, 3);
    const std::string& name = line.tokens[2];
    // Names must be unique among the listed resources. This and the type check come before Create,
    // so a rejected line leaves the list and the loader's records as they were.
    for (const CG3DResource* r : list.resources)
    {
        if (r->name == name)
            throw CErrorMessage(CErrorMessage::doubleNameTag, name, line);
    }
    const int typeCode = LookupWord(line.tokens[1], gTypeWordTable);
    if (typeCode < 0)
        throw CErrorMessage(CErrorMessage::unknownType, line.tokens[1], line);
    // Create only makes the object and updates the records. Name, type code and the place in the
    // resource list are set here, once for all types.
    CG3DResource* made = Create(typeCode);
    made->name = name;
    made->type = typeCode;
    // Becoming current is the last step, so the links, references and FILES lines that follow go
    // to this object.
    list.resources.push_back(made);
    current = made;
}

// Makes the object of a type code and points the loader's "last object" records at
// it; a Root also becomes the list's root.
CG3DResource* CG3DResourceLoader::Create(int typeCode)
{
    switch (typeCode)
    {
    case ERES_ROOT:
    {
        // A later ROOT replaces list.root, while the earlier root object stays among the
        // resources.
        CG3DResourceRoot* root = list.Adopt(std::make_shared<CG3DResourceRoot>());
        root->FitScreen();
        list.root = root;
        return root;
    }
    case ERES_KNOT:
    {
        // A knot starts with group -1 and with FIND_PARENT set; a GROUP line overwrites the first
        // and a GROUPPARENT line clears the second.
        CG3DResourceKnot* knot = list.Adopt(std::make_shared<CG3DResourceKnot>());
        knot->group = -1;
        knot->flags = CG3DGroup::FIND_PARENT;
        // Holds the addresses of the three fields, so GROUP and GROUPPARENT can write to a knot or
        // a button without knowing which. All three are set together, which is why testing the
        // group pointer alone is enough later.
        groupTarget = GroupTarget{&knot->group, &knot->groupParent, &knot->flags};
        return knot;
    }
    case ERES_BUTTON:
    {
        // A button is the target both of group lines and of BTPROP and CONTENT, so it updates two
        // records.
        CG3DResourceButton* button = list.Adopt(std::make_shared<CG3DResourceButton>());
        groupTarget = GroupTarget{&button->group, &button->groupParent, &button->flags};
        buttonTarget = button;
        return button;
    }
    case ERES_SLIDER: return lastSlider = list.Adopt(std::make_shared<CG3DResourceSlider>());
    case ERES_OPTIONBUTTON:
        // An option button takes over buttonTarget but leaves groupTarget alone: a GROUP line
        // after it still writes to the last KNOT or BUTTON.
        lastOButton = list.Adopt(std::make_shared<CG3DResourceOButton>());
        buttonTarget = lastOButton;
        return lastOButton;
    case ERES_DIALOG: return list.Adopt(std::make_shared<CG3DResourceDialog>());
    // STRING and TEXTFIELD clear each other's record, so at most one of the two is set and a
    // STRCOLOR line colours whichever was made later.
    case ERES_STRING: lastTextfield = nullptr; return lastString = list.Adopt(std::make_shared<CG3DResourceString>());
    case ERES_IMAGE: return lastImage = list.Adopt(std::make_shared<CG3DResourceImage>());
    case ERES_TABLEAU: return list.Adopt(std::make_shared<CG3DResourceTableau>());
    case ERES_FONT: return list.Adopt(std::make_shared<CG3DResourceFont>());
    case ERES_FRAME:
    {
        // Frames, clip frames and boxes share one rectangle record, so an FRECT line goes to the
        // latest object of these three kinds, even if other resources were named in between.
        CG3DResourceFrame* frame = list.Adopt(std::make_shared<CG3DResourceFrame>());
        rectTarget = &frame->frect;
        return frame;
    }
    case ERES_CLIPFRAME:
    {
        CG3DResourceClipframe* frame = list.Adopt(std::make_shared<CG3DResourceClipframe>());
        rectTarget = &frame->frect;
        return frame;
    }
    case ERES_BOX:
        // Recorded twice: COLORREF needs the box itself, FRECT only its rectangle.
        lastBox = list.Adopt(std::make_shared<CG3DResourceBox>());
        rectTarget = &lastBox->frect;
        return lastBox;
    default: // ERES_TEXTFIELD: the type table holds no other code
        // As a result a TEXT line that follows a TEXTFIELD throws until another STRING is named.
        lastString = nullptr;
        return lastTextfield = list.Adopt(std::make_shared<CG3DResourceTextfield>());
    }
}

// ---- Links and references ----

// CHILD and CONTENT: name alone (offset 0, 0, anchor LEFT_TOP), or name, x, y, anchor.
void CG3DResourceLoader::NewLink(const CTokenLine& line, bool content)
{
    // Any count other than 2 is measured against 5, so a line of three tokens is reported as
    // "expected 5, got 3".
    if (Count(line) != 2)
        CheckParamCount(line, 5);
    CG3DResource& owner = Current(line);
    // Tested before the link is stored, so a CONTENT line without a button adds nothing to the
    // owner.
    if (content && buttonTarget == nullptr)
        NotDefined("BUTTON", line);
    CG3DResChild link;
    link.name = line.tokens[1];
    if (Count(line) == 5)
    {
        Numbers(line, 2, 3, true);
        link.opos.x = IntAsFloat(line.tokens[2]);
        link.opos.y = IntAsFloat(line.tokens[3]);
        const int align = ParseAlign(line.tokens[4], line);
        // A code of 0 is turned into LEFT_TOP; unknown words have already thrown in ParseAlign.
        link.align = align > 0 ? static_cast<unsigned>(align) : LEFT_TOP;
    }
    // The link is copied into the children first and the pointer is taken from the stored element,
    // since the local one ends with this call. Later lines use that pointer, so children must keep
    // its elements in place when it grows.
    owner.children.push_back(link);
    currentLink = &owner.children.back();
    // The link is stored with the current resource but noted as content of the last BUTTON or
    // OBUTTON, and these need not be the same object.
    if (content)
        buttonTarget->content = currentLink;
}

void CG3DResourceLoader::FrameRef(const CTokenLine& line)
{
    // Unlike CHILD there is no short form: name, x, y, anchor and stretch word are all required.
    CheckParamCount(line, 6);
    CG3DResource& owner = Current(line);
    Numbers(line, 2, 3, true);
    CG3DResChild link;
    link.name = line.tokens[1];
    link.opos.x = IntAsFloat(line.tokens[2]);
    link.opos.y = IntAsFloat(line.tokens[3]);
    const int align = ParseAlign(line.tokens[4], line);
    link.align = align > 0 ? static_cast<unsigned>(align) : LEFT_TOP;
    // An unknown stretch word is no fault here.
    const int stretch = LookupWord(line.tokens[5], gStretchTable);
    // Code 0 leaves the link's default stretch, a positive code is stored, and -1 for an unknown
    // word only gives a notice.
    if (stretch > 0)
        link.stretch = stretch;
    else if (stretch < 0)
        Notice(line, "unknown stretch word " + line.tokens[5] + " is ignored");
    owner.children.push_back(link);
    currentLink = &owner.children.back();
}

void CG3DResourceLoader::Ref(const CTokenLine& line)
{
    // Only the name is stored and nothing is looked up, so the line is accepted even if no
    // resource of that name has been listed yet.
    Reads(line, 2);
    CG3DResRef ref;
    ref.name = line.tokens[1];
    Current(line).refs.push_back(ref);
}

// A line object with its link, already bound; it is not listed as a resource.
void CG3DResourceLoader::Line(const CTokenLine& line)
{
    CheckParamCount(line, 6);
    // Fetched before the object is made, so a LINE ahead of any NAME throws without leaving an
    // unused object in the list.
    CG3DResource& owner = Current(line);
    Numbers(line, 2, 5, true);
    // Only words of exactly eight characters are checked here; other lengths go to ParseColor
    // without this notice.
    if (line.tokens[1].size() == 8 && !IsHexColour(line.tokens[1]))
        Notice(line, "colour " + line.tokens[1] + " holds characters that are not hexadecimal digits: read as 0");
    CG3DResourceLine* object = list.Adopt(std::make_shared<CG3DResourceLine>());
    object->name = "_LN_" + std::to_string(lineCounter++);
    object->type = ERES_LINE;
    ParseColor(line.tokens[1].c_str(), object->color);
    object->from[0] = IntAsFloat(line.tokens[2]);
    object->from[1] = IntAsFloat(line.tokens[3]);
    object->to[0] = IntAsFloat(line.tokens[4]);
    object->to[1] = IntAsFloat(line.tokens[5]);
    // The link carries the object's pointer as well as its name. That matters because the object
    // is not in list.resources, where a search by name would look.
    owner.children.push_back(CG3DResChild(object->name, object));
    currentLink = &owner.children.back();
}

// A tooltip object showing the named STRING, linked under the current resource and
// drawn on top; the current resource and the current link stay.
void CG3DResourceLoader::Tooltipp(const CTokenLine& line)
{
    Reads(line, 2);
    CG3DResource& owner = Current(line);
    CG3DResourceTooltipp* tip = list.Adopt(std::make_shared<CG3DResourceTooltipp>());
    // All tooltips share this name. That raises no duplicate error because only Name compares
    // names, and this object is added without it.
    tip->name = "_TT_";
    tip->type = ERES_TOOLTIPP;
    CG3DResRef ref;
    ref.name = line.tokens[1];
    tip->refs.push_back(ref);
    list.resources.push_back(tip);
    CG3DResChild link(tip->name, tip);
    // Assigns the whole status instead of adding bits, so whatever the link had by default is
    // dropped.
    link.status = CG3DResChild::ACTIVE | CG3DResChild::BACKDRAW;
    owner.children.push_back(link);
}

// ---- Properties of earlier objects ----

void CG3DResourceLoader::Irect(const CTokenLine& line)
{
    if (lastImage == nullptr)
        NotDefined("IMAGE", line);
    Reads(line, 6);
    Numbers(line, 1, 5, true);
    // Must come before the array is written. "IRECT 1 0 0 64 32" fills irect[1] with 0, 0, 64, 32,
    // while index 3 throws.
    const int index = CheckedIndex(line.tokens[1], kImageRects, line);
    SetRect(lastImage->irect[index], line, 2);
}

// Window pixels; a right or bottom anchor measures from the window's right or bottom
// edge as it is at load time.
void CG3DResourceLoader::Frect(const CTokenLine& line)
{
    CheckParamCount(line, 6);
    // A missing rectangle is only reported and the load goes on, whereas a wrong token count has
    // already thrown above.
    if (rectTarget == nullptr)
    {
        ReportLine("***** ERTAG_FRECT RectPtr=NULL");
        return;
    }
    Numbers(line, 1, 4, true);
    // Built in a local copy, so an unknown anchor word throws in ParseAlign before the target
    // rectangle is touched.
    CG3DRect rect;
    SetRect(rect, line, 1);
    const int align = ParseAlign(line.tokens[5], line);
    if (align & (ALIGN_RIGHT | ALIGN_BOTTOM))
        Notice(line, "anchor " + line.tokens[5] + " moves the rectangle once, by the window size at load time");
    // With a window 800 wide, x from -100 to -20 becomes 700 to 780. The bottom test below is
    // separate, so an anchor with both bits moves the rectangle on both axes.
    if (align & ALIGN_RIGHT)
    {
        rect.x1 += Globals().screenWidth;
        rect.x2 += Globals().screenWidth;
    }
    if (align & ALIGN_BOTTOM)
    {
        rect.y1 += Globals().screenHeight;
        rect.y2 += Globals().screenHeight;
    }
    *rectTarget = rect;
}

void CG3DResourceLoader::Text(const CTokenLine& line)
{
    if (lastString == nullptr)
        NotDefined("STRING", line);
    Reads(line, 3);
    const int slot = LookupWord(line.tokens[1], gLanguageTable);
    // The code is used as an array index below, so a language code beyond the TEXT slots is
    // refused just like an unknown word.
    if (slot < 0 || slot >= kLanguages)
        throw CErrorMessage(CErrorMessage::unsupportedLanguage, line.tokens[1], line);
    // An empty earlier text cannot be told from one never set, so replacing it gives no notice.
    if (!lastString->text[slot].empty())
        Notice(line, "a second " + line.tokens[1] + " text for " + lastString->name + " replaces the first");
    lastString->text[slot] = line.tokens[2];
}

// Texture and font files are named relative to the resource directory. A failed
// load is reported by the loaders themselves and does not stop the file.
void CG3DResourceLoader::Files(const CTokenLine& line)
{
    CG3DResource& owner = Current(line);
    const std::string& dir = list.directory;
    // The stored type decides the cast. Name sets it from the same code that Create used to choose
    // the class, so the two must stay in step.
    if (owner.type == ERES_TABLEAU)
    {
        CG3DResourceTableau& tableau = static_cast<CG3DResourceTableau&>(owner);
        // With a single file the second name is passed as a null pointer.
        if (Count(line) == 2)
            tableau.LoadFiles(dir, line.tokens[1].c_str(), nullptr, Globals().scale);
        else if (Count(line) == 3)
            tableau.LoadFiles(dir, line.tokens[1].c_str(), line.tokens[2].c_str(), Globals().scale);
        else
            Notice(line, "FILES of a TABL names one or two files: the line is ignored");
    }
    else if (owner.type == ERES_FONT)
    {
        // The directory is put in front of the first name only; the second token is passed on as
        // written.
        Reads(line, 3);
        static_cast<CG3DResourceFont&>(owner).LoadFiles(dir + line.tokens[1], line.tokens[2], Globals().screenHeight,
                                                        Globals().scale);
    }
    else
    {
        Notice(line, "FILES of " + owner.name + ", which is neither TABL nor FONT, is ignored");
    }
}

void CG3DResourceLoader::Scale(const CTokenLine& line)
{
    Reads(line, 3);
    Numbers(line, 1, 2, false);
    // Changes only the two scale factors; the offset given on the link's own line stays.
    CG3DResChild& link = CurrentLink(line);
    link.opos.scaleX = ParseFloat(line.tokens[1]);
    link.opos.scaleY = ParseFloat(line.tokens[2]);
}

// Words take effect in order, so those before an unknown word have been applied.
void CG3DResourceLoader::Status(const CTokenLine& line)
{
    CG3DResChild& link = CurrentLink(line);
    for (std::size_t i = 1; i < line.tokens.size(); ++i)
    {
        // "STATUS DISABLED INACTIVE" first sets DISABLED and then clears ACTIVE; the other bits of
        // the link stay as they are.
        const std::string& word = line.tokens[i];
        if (word == "INACTIVE")
        {
            link.status &= ~CG3DResChild::ACTIVE;
            continue;
        }
        const int bit = LookupWord(word, gStatusSetTable);
        if (bit < 0)
            NotDefined(word, line);
        link.status |= static_cast<unsigned>(bit);
    }
}

// Also the four colours of the interface-wide record, by their reserved names.
// Lookups take the first entry of a name, so a name defined again (in the same file
// or by every reload) adds no entry: a second one would never be found, and the
// table would grow with each reload.
void CG3DResourceLoader::Color(const CTokenLine& line)
{
    // A wrong count is skipped with a notice here, while most other keywords throw.
    if (Count(line) != 6)
    {
        Notice(line, "COLOR takes 6 tokens, the line has " + std::to_string(Count(line)) + ": it is ignored");
        return;
    }
    Numbers(line, 2, 5, false);
    CG3DColor color;
    color.name = line.tokens[1];
    for (int i = 0; i < 4; ++i)
        color.rgba[i] = ParseFloat(line.tokens[2 + i]);
    if (gG3DGlobals != nullptr)
    {
        // Stays null for ordinary names, which makes the copy loop below do nothing.
        float* special = nullptr;
        if (color.name == "ROLLOVER")
            special = gG3DGlobals->rolloverColor;
        else if (color.name == "TT_FRAME")
            special = gG3DGlobals->ttFrameColor;
        else if (color.name == "TT_BOX")
            special = gG3DGlobals->ttBoxColor;
        else if (color.name == "TT_FONT")
            special = gG3DGlobals->ttFontColor;
        // Copied each time the name is defined, while the list keeps its first entry. After a
        // second definition with other values the interface record therefore holds the new colour
        // and the list the old one.
        for (int i = 0; special != nullptr && i < 4; ++i)
            special[i] = color.rgba[i];
    }
    if (list.FindColor(color.name) == nullptr)
        list.colors.push_back(color);
}

void CG3DResourceLoader::ColorRef(const CTokenLine& line)
{
    // A line with the keyword alone gives an empty target, which then fails the count check below
    // instead of reading a missing token.
    const std::string target = Count(line) > 1 ? line.tokens[1] : std::string();
    // STRCOLOR takes only a colour name; the box targets also need a slot number as the fourth
    // token.
    CheckParamCount(line, target == "STRCOLOR" ? 3 : 4);
    CG3DColor* color = list.FindColor(line.tokens[2]);
    if (color == nullptr)
        throw CErrorMessage(CErrorMessage::unknownColorName, line.tokens[2], line);
    if (target == "STRCOLOR")
    {
        // Create keeps at most one of these two records set. With neither set the line has no
        // effect.
        if (lastString != nullptr)
            lastString->color = lastString->strColor = color->rgba;
        if (lastTextfield != nullptr)
            lastTextfield->color = color->rgba;
        return;
    }
    if (target != "BOXCOLOR" && target != "FRAMECOLOR")
        NotDefined(target, line);
    if (lastBox == nullptr)
        NotDefined("BOX", line);
    Numbers(line, 3, 3, true);
    const int slot = CheckedIndex(line.tokens[3], kColorSlots, line);
    // The slot also becomes the box's colorIndex, so the last such line decides it: slot 2 stores
    // the colour in element 2 and leaves colorIndex at 2.
    lastBox->colorIndex = slot;
    (target == "BOXCOLOR" ? lastBox->boxColor : lastBox->frameColor)[slot] = color->rgba;
}

void CG3DResourceLoader::Group(const CTokenLine& line)
{
    CheckParamCount(line, 2);
    if (groupTarget.group == nullptr)
        NotDefined("KNOT", line);
    // Group numbers are not pixels, so they are stored without clamping and may be negative.
    Numbers(line, 1, 1, true);
    *groupTarget.group = ParseInt(line.tokens[1]);
}

// The group parent must have been named on an earlier line.
void CG3DResourceLoader::GroupParent(const CTokenLine& line)
{
    Reads(line, 2);
    // The parent is set on the last KNOT or BUTTON, while the search is given the current
    // resource, which may be another object.
    if (groupTarget.group == nullptr)
        NotDefined("KNOT", line);
    *groupTarget.parent = list.FindResource(current, line.tokens[1], 0);
    *groupTarget.flags &= ~CG3DGroup::FIND_PARENT;
}

void CG3DResourceLoader::Stretch(const CTokenLine& line)
{
    // Needs both a stretch word from the table and an earlier link; without either it throws and
    // changes nothing.
    Reads(line, 2);
    CurrentLink(line).stretch = ParseStretch(line.tokens[1], line);
}

void CG3DResourceLoader::TParams(const CTokenLine& line)
{
    // Also true after a STRING, since Create then clears the record. This test comes before the
    // count check, so such a line is ignored whatever its length.
    if (lastTextfield == nullptr)
    {
        Notice(line, "TPARAMS before any TEXTFIELD is ignored");
        return;
    }
    CheckParamCount(line, 5);
    Numbers(line, 1, 4, true);
    lastTextfield->textX = IntAsFloat(line.tokens[1]);
    lastTextfield->textY = IntAsFloat(line.tokens[2]);
    // Only the two text positions above are held to the pixel range; these two values are stored
    // as parsed.
    lastTextfield->maxLength = ParseInt(line.tokens[3]);
    lastTextfield->blinkPeriod = ParseInt(line.tokens[4]);
}

void CG3DResourceLoader::BtProp(const CTokenLine& line)
{
    if (buttonTarget == nullptr)
        NotDefined("BUTTON", line);
    for (std::size_t i = 1; i < line.tokens.size(); ++i)
    {
        // Words are applied one by one, so those ahead of an unknown word stay in effect when it
        // throws.
        const std::string& word = line.tokens[i];
        if (word == "TEXTROLL")
            buttonTarget->flags |= CG3DGroup::TEXTROLL_GIVEN;
        else if (word == "NOTEXTROLL")
            buttonTarget->flags &= ~CG3DGroup::TEXTROLL;
        else if (word == "NOACTIVE")
            buttonTarget->flags |= CG3DGroup::NOACTIVE;
        else
            NotDefined(word, line);
    }
}

void CG3DResourceLoader::OPos(const CTokenLine& line)
{
    if (lastOButton == nullptr)
        NotDefined("OBUTTON", line);
    Reads(line, 5);
    Numbers(line, 1, 4, false);
    // This link is a member of the option button itself, not one of its children, so CHILD and
    // CONTENT lines do not change which link OPOS writes to.
    CG3DPos& opos = lastOButton->contentLink.opos;
    opos.x = ParseFloat(line.tokens[1]);
    opos.y = ParseFloat(line.tokens[2]);
    opos.scaleX = ParseFloat(line.tokens[3]);
    opos.scaleY = ParseFloat(line.tokens[4]);
}

// An orientation word other than VERTICAL and HORIZONTAL keeps the orientation.
void CG3DResourceLoader::SliderLimit(const CTokenLine& line)
{
    if (lastSlider == nullptr)
        NotDefined("SLIDER", line);
    Reads(line, 4);
    Numbers(line, 2, 3, true);
    // Token 1 is the orientation word, so the limits are tokens 2 and 3. They are stored before
    // the word is looked at and count even if it is unknown.
    lastSlider->limitMin = IntAsFloat(line.tokens[2]);
    lastSlider->limitMax = IntAsFloat(line.tokens[3]);
    if (line.tokens[1] == "VERTICAL")
        lastSlider->vertical = 1;
    else if (line.tokens[1] == "HORIZONTAL")
        lastSlider->vertical = 0;
    else
        Notice(line, "unknown orientation word " + line.tokens[1] + " is ignored");
}

void CG3DResourceLoader::TooltippTime(const CTokenLine& line)
{
    CheckParamCount(line, 2);
    Numbers(line, 1, 1, true);
    // The line's form is checked in any case, but without globals there is nowhere to keep the
    // value and it is dropped.
    if (gG3DGlobals != nullptr)
        gG3DGlobals->tooltipDelay = ParseInt(line.tokens[1]);
}
