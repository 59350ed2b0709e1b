/*
 * Translates the words of a resource file into the integer codes that the loader works with. Each
 * table is a list of code and word pairs closed by a row with a null word, and a single search
 * function serves them all. The loader first looks up a line's keyword to choose a handler, which
 * then looks up type, anchor, stretch, language or status words in the table that fits. The tables
 * are constant and the search keeps no state, so lookups can come in any order.
 */
#include "g3d/G3DWords.h"

#include "g3d/G3DGlobals.h"
#include "g3d/resources/G3DResource.h"

// The comparison is exact and respects case, so "name" does not find NAME. The first matching row
// wins, and one code may appear under several words, as LEFT_TOP does in the anchor table.
int LookupWord(const std::string& token, const CG3DWord* table)
{
    // The null word is the only end mark, so a table without it would be read past its end. The
    // closing row's code 0 is never returned, because the loop stops before comparing that row.
    for (const CG3DWord* row = table; row->word != nullptr; ++row)
    {
        if (token == row->word)
            return row->code;
    }
    // Callers take a negative result as a miss, so codes in the tables must be 0 or greater.
    // "BOXX" in the type table is compared with all 14 words and gives -1.
    return -1;
}

// Rows in search order.
const CG3DWord gKeywordTable[] = {{ERTAG_VOID, "VOID"},
                                  {ERTAG_NAME, "NAME"},
                                  {ERTAG_TYPE, "TYPE"},
                                  {ERTAG_POS, "POS"},
                                  {ERTAG_OPOS, "OPOS"},
                                  {ERTAG_REF, "REF"},
                                  {ERTAG_FRAMEREF, "FRAMEREF"},
                                  {ERTAG_PARENT, "PARENT"},
                                  {ERTAG_CHILD, "CHILD"},
                                  {ERTAG_IRECT, "IRECT"},
                                  {ERTAG_FRECT, "FRECT"},
                                  {ERTAG_TEXT, "TEXT"},
                                  {ERTAG_FILES, "FILES"},
                                  {ERTAG_SCALE, "SCALE"},
                                  {ERTAG_STATUS, "STATUS"},
                                  {ERTAG_COLOR, "COLOR"},
                                  {ERTAG_GROUP, "GROUP"},
                                  {ERTAG_LINE, "LINE"},
                                  {ERTAG_COLORREF, "COLORREF"},
                                  {ERTAG_PBUTTON, "PBUTTON"},
                                  {ERTAG_STRETCH, "STRETCH"},
                                  {ERTAG_TPARAMS, "TPARAMS"},
                                  {ERTAG_JOIN, "JOIN"},
                                  {ERTAG_BTPROP, "BTPROP"},
                                  {ERTAG_CONTENT, "CONTENT"},
                                  {ERTAG_GROUPPARENT, "GROUPPARENT"},
                                  {ERTAG_SLIDERLIMIT, "SLIDERLIMIT"},
                                  {ERTAG_TOOLTIPP, "TOOLTIPP"},
                                  {ERTAG_TOOLTIPPTIME, "TOOLTIPPTIME"},
                                  {0, nullptr}};

// Codes are the resource type codes of the classes the loader makes.
const CG3DWord gTypeWordTable[] = {{ERES_ROOT, "ROOT"},
                                   {ERES_KNOT, "KNOT"},
                                   {ERES_BUTTON, "BUTTON"},
                                   {ERES_SLIDER, "SLIDER"},
                                   {ERES_OPTIONBUTTON, "OBUTTON"},
                                   {ERES_DIALOG, "DIALOG"},
                                   {ERES_STRING, "STRING"},
                                   {ERES_IMAGE, "IMAGE"},
                                   {ERES_TABLEAU, "TABL"},
                                   {ERES_FONT, "FONT"},
                                   {ERES_FRAME, "FRAME"},
                                   {ERES_CLIPFRAME, "CLIPFRAME"},
                                   {ERES_BOX, "BOX"},
                                   {ERES_TEXTFIELD, "TEXTFIELD"},
                                   {0, nullptr}};

// VOID stands for LEFT_TOP.
const CG3DWord gAnchorTable[] = {{LEFT_TOP, "LEFT_TOP"},
                                 {LEFT_CENTER, "LEFT_CENTER"},
                                 {LEFT_BOTTOM, "LEFT_BOTTOM"},
                                 {LEFT_BOTTOM2, "LEFT_BOTTOM2"},
                                 {CENTER_TOP, "CENTER_TOP"},
                                 {CENTER_CENTER, "CENTER_CENTER"},
                                 {CENTER_BOTTOM, "CENTER_BOTTOM"},
                                 {RIGHT_TOP, "RIGHT_TOP"},
                                 {RIGHT_CENTER, "RIGHT_CENTER"},
                                 {RIGHT_BOTTOM, "RIGHT_BOTTOM"},
                                 {RIGHT_OBJECT, "RIGHT_OBJECT"},
                                 {BOTTOM_OBJECT, "BOTTOM_OBJECT"},
                                 {LEFT_TOP, "VOID"},
                                 {0, nullptr}};

// The full word is required: "STRETCH_X" matches the second row, while "X" alone is a miss.
// ParseStretch throws on a miss, FrameRef only gives a notice.
const CG3DWord gStretchTable[] = {{STRETCH_NONE, "STRETCH_NONE"},
                                  {STRETCH_X, "STRETCH_X"},
                                  {STRETCH_Y, "STRETCH_Y"},
                                  {STRETCH_XY, "STRETCH_XY"},
                                  {0, nullptr}};

// The codes serve directly as indexes into a string's text slots. Text refuses codes outside 0 to
// LANGUAGE_COUNT - 1, so a new language needs a row here and also room in that count and in the
// slots.
const CG3DWord gLanguageTable[] = {
    {LANGUAGE_GERMAN, "DE"}, {LANGUAGE_ENGLISH, "EN"}, {LANGUAGE_SPANISH, "ES"}, {LANGUAGE_FRENCH, "FR"}, {0, nullptr}};

// INACTIVE is not here: it clears ACTIVE instead of setting a bit.
const CG3DWord gStatusSetTable[] = {
    {CG3DResChild::DEBUG, "DEBUG"},         {CG3DResChild::DISABLED, "DISABLED"},
    {CG3DResChild::BACKDRAW, "BACKDRAW"},   {CG3DResChild::FRONTDRAW, "FRONTDRAW"},
    {CG3DResChild::REKURSIV, "REKURSIV"},   {CG3DResChild::INHERITSCALE, "INHERITSCALE"},
    {CG3DResChild::REFERENCE, "REFERENCE"}, {0, nullptr}};
