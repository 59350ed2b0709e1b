#pragma once

#include <string>

// One row of a word table; a table ends with a row whose word is null.
struct CG3DWord
{
    int code;
    const char* word;
};

// Code of the first row whose word equals token exactly (case-sensitive), or -1.
int LookupWord(const std::string& token, const CG3DWord* table);

// Keyword codes of resource-file lines. Codes 10 and 20 are not used.
enum ERTAG
{
    ERTAG_VOID = 0,
    ERTAG_NAME = 1,
    ERTAG_TYPE = 2,
    ERTAG_POS = 3,
    ERTAG_OPOS = 4,
    ERTAG_REF = 5,
    ERTAG_PARENT = 6,
    ERTAG_CHILD = 7,
    ERTAG_IRECT = 8,
    ERTAG_FRECT = 9,
    ERTAG_TEXT = 11,
    ERTAG_FILES = 12,
    ERTAG_SCALE = 13,
    ERTAG_FRAMEREF = 14,
    ERTAG_STATUS = 15,
    ERTAG_COLOR = 16,
    ERTAG_COLORREF = 17,
    ERTAG_GROUP = 18,
    ERTAG_LINE = 19,
    ERTAG_PBUTTON = 21,
    ERTAG_STRETCH = 22,
    ERTAG_TPARAMS = 23,
    ERTAG_JOIN = 24,
    ERTAG_BTPROP = 25,
    ERTAG_CONTENT = 26,
    ERTAG_GROUPPARENT = 27,
    ERTAG_SLIDERLIMIT = 28,
    ERTAG_TOOLTIPP = 29,
    ERTAG_TOOLTIPPTIME = 30
};

extern const CG3DWord gKeywordTable[];   // first token of a line -> ERTAG_ code
extern const CG3DWord gTypeWordTable[];  // type word of NAME -> resource type code
extern const CG3DWord gAnchorTable[];    // anchor word -> alignment bits
extern const CG3DWord gStretchTable[];   // stretch word -> stretch mode
extern const CG3DWord gLanguageTable[];  // TEXT language word -> text slot
extern const CG3DWord gStatusSetTable[]; // STATUS words that set a link status bit
