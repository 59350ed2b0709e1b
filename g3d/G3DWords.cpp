#include "g3d/G3DWords.h"

int LookupWord(const std::string& token, const CG3DWord* table)
{
    for (const CG3DWord* row = table; row->word != nullptr; ++row)
    {
        if (token == row->word)
            return row->code;
    }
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
const CG3DWord gTypeWordTable[] = {{12, "ROOT"},  {2, "KNOT"},       {4, "BUTTON"}, {15, "SLIDER"},    {11, "OBUTTON"},
                                   {5, "DIALOG"}, {3, "STRING"},     {6, "IMAGE"},  {7, "TABL"},       {8, "FONT"},
                                   {9, "FRAME"},  {17, "CLIPFRAME"}, {10, "BOX"},   {14, "TEXTFIELD"}, {0, nullptr}};

// Bits: 0x1 centre x, 0x4 right, 0x8 centre y, 0x10 bottom, 0x20 right of the last
// object, 0x40 below the last object, 0x80 bottom of the last reference.
const CG3DWord gAnchorTable[] = {
    {0, "LEFT_TOP"},      {8, "LEFT_CENTER"},    {16, "LEFT_BOTTOM"}, {128, "LEFT_BOTTOM2"}, {1, "CENTER_TOP"},
    {9, "CENTER_CENTER"}, {17, "CENTER_BOTTOM"}, {4, "RIGHT_TOP"},    {12, "RIGHT_CENTER"},  {20, "RIGHT_BOTTOM"},
    {32, "RIGHT_OBJECT"}, {64, "BOTTOM_OBJECT"}, {0, "VOID"},         {0, nullptr}};

const CG3DWord gStretchTable[] = {
    {0, "STRETCH_NONE"}, {1, "STRETCH_X"}, {2, "STRETCH_Y"}, {3, "STRETCH_XY"}, {0, nullptr}};

const CG3DWord gLanguageTable[] = {{0, "DE"}, {1, "EN"}, {2, "ES"}, {3, "FR"}, {0, nullptr}};

// INACTIVE is not here: it clears the ACTIVE bit (0x2) instead of setting one.
const CG3DWord gStatusSetTable[] = {{0x8, "DEBUG"},       {0x10, "DISABLED"}, {0x20, "BACKDRAW"},
                                    {0x400, "FRONTDRAW"}, {0x4, "REKURSIV"},  {0x100, "INHERITSCALE"},
                                    {0x800, "REFERENCE"}, {0, nullptr}};
