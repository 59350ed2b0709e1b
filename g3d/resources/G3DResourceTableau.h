#pragma once

#include "g3d/resources/G3DResource.h"
#include "g3d/resources/InterfaceScale.h"
#include "gl/GL_Texture.h"

#include <string>

// One texture that images cut their pictures from. Draws nothing and has no
// size of its own (the base reports it).
class CG3DResourceTableau : public CG3DResource, public CGL_Texture
{
public:
    CG3DResourceTableau() : CG3DResource(ERES_TABLEAU) {}

    // Loads the texture from directory + imageFile (24-bit TGA), with the 8-bit
    // alpha TGA directory + alphaFile when alphaFile is not null; no mipmaps.
    // A failure keeps texture name 0 and size 0 (the loader reports it). For a
    // scale other than 1 the files made for it are loaded (InterfaceScale.h),
    // which hold the same pictures at that many texels per logical pixel; where one
    // is missing, one "*****" line names it and the 1x files are loaded, to be drawn
    // magnified. Keeps the names for a later change of scale.
    bool LoadFiles(const std::string& dir, const char* imageFile, const char* alphaFile,
                   CInterfaceScale wanted = CInterfaceScale());
    // Loads the picture again for another scale, when it was loaded from files.
    void Rescale(CInterfaceScale wanted);

    CInterfaceScale scale; // the scale the loaded files were made for: texels per logical pixel
    // The FILES line: the resource directory and the picture's files (alpha empty
    // when it has none).
    const std::string& Directory() const { return directory; }
    const std::string& ImageFile() const { return imageName; }
    const std::string& AlphaFile() const { return alphaName; }

private:
    bool LoadScaled(const std::string& image, const std::string& alpha);

    std::string directory;
    std::string imageName;
    std::string alphaName; // empty: the image has no alpha file
};
