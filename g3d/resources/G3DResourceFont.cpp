/*
 * Loads a bitmap font and loads it again for a new interface scale from the folder and name that
 * LoadFiles stored.
 */
#include "g3d/resources/G3DResourceFont.h"

#include "g3d/G3DGlobals.h"

bool CG3DResourceFont::LoadFiles(const std::string& directory, const std::string& name, int height,
                                 CInterfaceScale wanted)
{
    fontDirectory = directory;
    fontName = name;
    return LoadFont(directory, name, height, wanted);
}

void CG3DResourceFont::Rescale(CInterfaceScale wanted)
{
    // Without a stored name there is nothing to reload, so the texture is left alone.
    if (fontName.empty())
        return;
    DeleteTexture();
    LoadFont(fontDirectory, fontName, screenHeight, wanted);
}

void CG3DResourceFont::CalcPositions(const CG3DPos&)
{
    // Rescale passes this height on to LoadFont.
    if (gG3DGlobals != nullptr)
        screenHeight = gG3DGlobals->screenHeight;
}
