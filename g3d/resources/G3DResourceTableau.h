#pragma once

#include "g3d/resources/G3DResource.h"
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
    // A failure keeps texture name 0 and size 0 (the loader reports it).
    bool LoadFiles(const std::string& directory, const char* imageFile, const char* alphaFile);
};
