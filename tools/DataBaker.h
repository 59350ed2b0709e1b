#pragma once

#include <string>

// Writes the program's whole data tree below one runtime folder: surface maps of the
// planets and moons (JPEG), ring and halo textures (TGA colour and alpha pairs), the
// Sun's animation frames (8-bit TGA), the bitmap fonts and the interface's pictures. Prints one progress line per
// group of files. The output depends only on the inputs, so two bakes give the same bytes.
class CDataBaker
{
public:
    std::string mapFolder;    // equirectangular source maps (openuniverse-common)
    std::string fontFolder;   // DejaVu TrueType fonts (fonts-dejavu-core)
    std::string outputFolder; // the runtime folder

    // Each returns false after printing a "***** " line when a file cannot be made.
    bool BakePlanetMaps() const;
    bool BakeMoonMaps() const;
    bool BakeSunViewMaps() const;
    bool BakeRings() const;
    bool BakeSunFrames() const;
    bool BakeFonts() const;
    bool BakeGuiPictures() const;

    bool BakeAll() const;

private:
    std::string Output(const std::string& relative) const;
};
