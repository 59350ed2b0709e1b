#pragma once

#include "g3d/resources/G3DResource.h"
#include "g3d/resources/GL_FontTableau.h"

#include <string>

// A FONT definition: holds one bitmap font (loaded by its FILES line) for the
// STRING and TEXTFIELD resources that refer to it. It has no size of its own
// and no children to place.
class CG3DResourceFont : public CG3DResource, public CGL_FontTableau
{
public:
    CG3DResourceFont() : CG3DResource(ERES_FONT) {}

    // Follows the window: takes the current screen height of the globals.
    void CalcPositions(const CG3DPos& pos) override;

    // Loads the font's files (its FILES line: directory, name) for the scale, and
    // keeps where they are for a later change of scale.
    bool LoadFiles(const std::string& directory, const std::string& name, int screenHeight, CInterfaceScale wanted);
    // Loads the font again for another scale, when it was loaded from files.
    void Rescale(CInterfaceScale wanted);
    // The FILES line's folder (with the resource directory) and font name; empty
    // for a font not loaded from files.
    const std::string& FontDirectory() const { return fontDirectory; }
    const std::string& FontName() const { return fontName; }

private:
    std::string fontDirectory;
    std::string fontName;
};
