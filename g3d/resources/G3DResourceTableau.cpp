#include "g3d/resources/G3DResourceTableau.h"

bool CG3DResourceTableau::LoadFiles(const std::string& directory, const char* imageFile, const char* alphaFile)
{
    const std::string image = directory + (imageFile ? imageFile : "");
    if (!alphaFile)
        return LoadTextureTgaRgb2D(image.c_str(), false);
    const std::string alpha = directory + alphaFile;
    return LoadTextureTga2D(image.c_str(), alpha.c_str(), false, false);
}
