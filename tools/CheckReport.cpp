/*
 * Gathers findings as counted text lines and turns language numbers, resource types and sizes into
 * the words those lines use.
 */
#include "tools/CheckReport.h"

#include "g3d/resources/G3DResource.h"

void CCheckReport::Line(const std::string& where, const std::string& text)
{
    ++count;
    out += "***** " + where + ": " + text + "\n";
}

const char* LanguageName(int language)
{
    const char* const names[kCheckedLanguages] = {"German", "English", "Spanish", "French"};
    return language >= 0 && language < kCheckedLanguages ? names[language] : "";
}

std::string TypeWord(const CG3DResource& r)
{
    if (r.type == ERES_TOOLTIPP)
        return "TOOLTIPP";
    if (r.type == ERES_CLIPFRAME)
        return "CLIPFRAME";
    return r.TypeName();
}

std::string TypeWord(int type)
{
    // A resource made just to carry the type number, so that both overloads name a type alike.
    CG3DResource probe(type);
    return TypeWord(probe);
}

std::string SizeText(int w, int h)
{
    return std::to_string(w) + "x" + std::to_string(h);
}
