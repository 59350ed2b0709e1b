#pragma once

#include <string>

class CG3DResource;

// The checker's own findings, one "***** where: text" line each, in the order found,
// and the words the findings name things with.
class CCheckReport
{
public:
    int count = 0; // findings so far

    // where: "file line n" of the resource at fault, or a file name.
    void Line(const std::string& where, const std::string& text);
    const std::string& Text() const { return out; }

private:
    std::string out;
};

// The viewer shows every language of the files: German, English, Spanish, French
// (EG3DLanguage order).
const int kCheckedLanguages = 4;
const char* LanguageName(int language);

// The type word of a resource as the files write it (TOOLTIPP and CLIPFRAME too).
std::string TypeWord(const CG3DResource& r);
std::string TypeWord(int type);

// "800x600".
std::string SizeText(int w, int h);
