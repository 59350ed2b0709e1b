#pragma once

#include "g3d/resources/InterfaceScale.h"

#include <string>
#include <vector>

// Writes the program's whole data tree below one runtime folder: surface maps of the
// planets and moons (JPEG), ring and halo textures (TGA colour and alpha pairs), the
// Sun's animation frames (8-bit TGA), the bitmap fonts and the interface's pictures. Prints one progress line per
// group of files. The output depends only on the inputs, so two bakes give the same bytes. The baker keeps the
// runtime-relative path of every file it writes, so that the run can be held against the list of baked files.
class CDataBaker
{
public:
    std::string mapFolder;    // equirectangular source maps (openuniverse-common)
    std::string fontFolder;   // DejaVu TrueType fonts (fonts-dejavu-core)
    std::string outputFolder; // the runtime folder

    // Each returns false after printing a "***** " line when a file cannot be made.
    bool BakePlanetMaps();
    bool BakeMoonMaps();
    bool BakeSunViewMaps();
    bool BakeRings();
    bool BakeSunFrames();
    bool BakeFonts();
    bool BakeGuiPictures();

    bool BakeAll();

    // True when the files written so far are exactly the listed ones; otherwise prints one
    // "***** " line per path that is listed but not written, or written but not listed.
    bool WroteExactly(const std::vector<std::string>& listed) const;

private:
    std::vector<std::string> written; // runtime-relative, in writing order

    // The full path of a file to write, noted as written.
    std::string Output(const std::string& relative);
};

// The interface scales above 1: fonts and interface pictures are baked for each of
// them too, rasterised at the size shown.
std::vector<CInterfaceScale> BakedScales();
// The runtime-relative files written for font name at a scale: glyph image, alpha
// image, metrics; and for the interface picture sheet name: colour, alpha. They are
// the files the viewer loads for the scale.
std::vector<std::string> BakedFontFiles(const std::string& name, const CInterfaceScale& scale);
std::vector<std::string> BakedSheetFiles(const std::string& name, const CInterfaceScale& scale);
