#pragma once

#include <string>

struct CTokenLine;

// The report of one fault in a resource file. The loader throws it by value, catches
// it, prints it with Print and ends the program.
class CErrorMessage
{
public:
    // Codes and their lead texts; a code outside 0 to 8 reports as unspecific.
    enum ECode
    {
        unspecific = 0,          // "unspecific error: "
        unknownKeyword = 1,      // "unknown keyword: "
        unknownType = 2,         // "unknown type: "
        notDefined = 3,          // "not defined: "
        referenceNotFound = 4,   // "reference not found: "
        wrongParameterCount = 5, // "wrong parameter count. "
        unsupportedLanguage = 6, // "unsupported language: "
        unknownColorName = 7,    // "unknown color name: "
        doubleNameTag = 8        // "double name tag: "
    };

    CErrorMessage(int code, std::string text, std::string file = std::string(), int line = 0);
    // A fault of one line: file and line are taken from it.
    CErrorMessage(int code, std::string text, const CTokenLine& where);

    static const char* LeadText(int code);
    // The report as Print writes it: "***** ", lead text and text, then
    // " in file " and the file with a newline when there is a file, then
    // " in line " and the number with a newline when the line is not 0, else a newline.
    std::string Format() const;
    // Reports Format's text through the report sink, one line at a time.
    void Print() const;

    int code;
    std::string text; // the variable part: the offending word or a composed text
    std::string file; // file of the offending line; empty when no line is concerned
    int line;         // line of the offending line; 0 when no line is concerned
};
