/*
 * Loads the texture that images are cut from, choosing between files made for the wanted scale and
 * the 1x files. LoadFiles stores the names and settles the scale, LoadScaled does the loading, and
 * Rescale repeats both from the stored names.
 */
#include "g3d/resources/G3DResourceTableau.h"

#include "g3d/resources/ScaleVariant.h"
#include "base/ReportSink.h"

#include <cstdio>

bool CG3DResourceTableau::LoadFiles(const std::string& dir, const char* imageFile, const char* alphaFile,
                                    CInterfaceScale wanted)
{
    directory = dir;
    imageName = imageFile ? imageFile : "";
    alphaName = alphaFile ? alphaFile : "";
    // Starts at 1x, so the fallback below leaves a scale that matches the files it loads.
    scale = CInterfaceScale();
    if (!wanted.IsOne())
    {
        const std::string image = wanted.FileName(imageName);
        const std::string alpha = alphaName.empty() ? std::string() : wanted.FileName(alphaName);
        // A picture without an alpha file asks for its image twice.
        const std::string missing = FirstMissing({directory + image, directory + (alpha.empty() ? image : alpha)});
        if (!missing.empty())
        {
            ReportLine("***** " + missing + ": missing; the picture " + imageName + " is drawn magnified");
            return LoadScaled(imageName, alphaName);
        }
        // Set only when no file is missing; images multiply their pixel rectangles by this factor.
        scale = wanted;
        return LoadScaled(image, alpha);
    }
    return LoadScaled(imageName, alphaName);
}

bool CG3DResourceTableau::LoadScaled(const std::string& image, const std::string& alpha)
{
    const std::string imagePath = directory + image;
    // Without an alpha file the RGB loader is used, as there is no second path to pass.
    if (alpha.empty())
        return LoadTextureTgaRgb2D(imagePath.c_str(), false);
    const std::string alphaPath = directory + alpha;
    return LoadTextureTga2D(imagePath.c_str(), alphaPath.c_str(), false, false);
}

void CG3DResourceTableau::Rescale(CInterfaceScale wanted)
{
    if (imageName.empty())
        return;
    DeleteTexture();
    // An empty alpha name goes back to null, the form LoadFiles takes for no alpha file.
    LoadFiles(directory, imageName.c_str(), alphaName.empty() ? nullptr : alphaName.c_str(), wanted);
}
