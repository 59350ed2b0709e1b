// The groups of baked files and their tables.
//
// Sections: surface maps; rings and halo; Sun frames; fonts; interface pictures; all.

#include "tools/DataBaker.h"

#include "tools/BakeFiles.h"
#include "tools/BodyPictures.h"
#include "tools/FontBaker.h"
#include "tools/MapRepair.h"
#include "tools/MapResampler.h"
#include "tools/ProceduralSurface.h"
#include "tools/RingProfile.h"
#include "tools/SunNoise.h"

#include <cstdio>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

const int kJpegQuality = 90;

// One surface map: a source map resampled to width x height, or (source null) a map
// drawn by the given procedure.
struct CMapJob
{
    // Relative to mapFolder, while the target is relative to the runtime folder. An entry with a
    // null source must name a procedure, since BakeMaps then calls it without a test; with a
    // source the procedure is not used.
    const char* source;
    const char* target;
    int width, height;
    CBakeImage (*procedure)(int width, int height);
};

// The planet views cut their planet into 6 x 3 patches of 256 x 256.
const CMapJob kPlanetMaps[] = {
    {"mercury.jpg", "astrulen/merkur.jpg", 1536, 768, nullptr},
    {"venus.jpg", "astrulen/venus.jpg", 1536, 768, nullptr},
    {"earth.jpg", "astrulen/erde.jpg", 1536, 768, nullptr},
    {"mars.jpg", "astrulen/mars.jpg", 1536, 768, nullptr},
    {"jupiter.jpg", "astrulen/jupiter.jpg", 1536, 768, nullptr},
    {"saturn.jpg", "astrulen/saturn.jpg", 1536, 768, nullptr},
    {"uranus.jpg", "astrulen/uranus.jpg", 1536, 768, nullptr},
    {"neptune.jpg", "astrulen/neptun.jpg", 1536, 768, nullptr},
};

// Moons are cut into 2 x 1 patches.
const CMapJob kMoonMaps[] = {
    {"moon.jpg", "astrulen/monde/mond.jpg", 1024, 512, nullptr},
    {"io.jpg", "astrulen/monde/io.jpg", 1024, 512, nullptr},
    {"europa.jpg", "astrulen/monde/europa.jpg", 1024, 512, nullptr},
    {"ganymede.jpg", "astrulen/monde/ganymed.jpg", 1024, 512, nullptr},
    {"callisto.jpg", "astrulen/monde/kallisto.jpg", 1024, 512, nullptr},
    {"titan.jpg", "astrulen/monde/titan.jpg", 512, 256, nullptr},
    {"rhea.jpg", "astrulen/monde/rhea.jpg", 512, 256, nullptr},
    {"dione.jpg", "astrulen/monde/dione.jpg", 512, 256, nullptr},
    {"tethys.jpg", "astrulen/monde/tethys.jpg", 512, 256, nullptr},
    {nullptr, "astrulen/monde/iapetus.jpg", 512, 256, MakeIapetusMap},
    {nullptr, "astrulen/monde/dummy.jpg", 512, 256, MakeCrateredMap},
};

// The planets of the Sun view, also 2 x 1 patches; the Sun's own map is not drawn
// (the Sun shows its animation frames) but is read like every table entry.
const CMapJob kSunViewMaps[] = {
    {nullptr, "astrulen/sonnensystem/sonne1.jpg", 512, 256, MakeSunMap},
    {"mercury.jpg", "astrulen/sonnensystem/merkurk.jpg", 512, 256, nullptr},
    {"venus.jpg", "astrulen/sonnensystem/venusk.jpg", 512, 256, nullptr},
    {"earth.jpg", "astrulen/sonnensystem/erdek.jpg", 512, 256, nullptr},
    {"mars.jpg", "astrulen/sonnensystem/marsk.jpg", 512, 256, nullptr},
    {"jupiter.jpg", "astrulen/sonnensystem/jupiterk.jpg", 512, 256, nullptr},
    {"saturn.jpg", "astrulen/sonnensystem/saturnk.jpg", 512, 256, nullptr},
    {"uranus.jpg", "astrulen/sonnensystem/uranusk.jpg", 512, 256, nullptr},
    {"neptune.jpg", "astrulen/sonnensystem/neptunk.jpg", 512, 256, nullptr},
};

// Bakes a table's entries in order: each map is read, repaired and resampled, or drawn, then
// written as JPEG. N is deduced from the array, so a new table row needs no count here. The first
// failure ends the run and leaves the files already written in place.
template<size_t N>
bool BakeMaps(const CMapJob (&jobs)[N], const std::string& mapFolder,
              const std::function<std::string(const std::string&)>& output)
{
    for (const CMapJob& job : jobs)
    {
        CBakeImage map;
        if (job.source)
        {
            CBakeImage source;
            if (!ReadJpegImage(mapFolder + "/" + job.source, source))
                return false;
            // The repair works on the map at its source size; its result is then brought to the
            // target size.
            map = ResampleMap(RepairMap(source), job.width, job.height);
        }
        else
            map = job.procedure(job.width, job.height);
        const std::string path = output(job.target);
        if (!MakeParentFolder(path) || !WriteJpegImage(path, map, kJpegQuality))
            return false;
    }
    return true;
}

} // namespace

std::string CDataBaker::Output(const std::string& relative)
{
    // Noted before the file is written, so a path whose write fails stays in the list; the group
    // then returns false.
    written.push_back(relative);
    return outputFolder + "/" + relative;
}

bool CDataBaker::WroteExactly(const std::vector<std::string>& listed) const
{
    // Sets drop repeats and order: a path written or listed twice counts once, and mismatches
    // print sorted by path. With a and b written but b and c listed, the first loop reports c and
    // the second a.
    const std::set<std::string> wrote(written.begin(), written.end()), list(listed.begin(), listed.end());
    // A flag instead of an early return, so that one call names every mismatch.
    bool same = true;
    for (const std::string& path : list)
        if (wrote.count(path) == 0)
        {
            std::printf("***** listed as baked but not written: %s\n", path.c_str());
            same = false;
        }
    for (const std::string& path : wrote)
        if (list.count(path) == 0)
        {
            std::printf("***** written but not listed as baked: %s\n", path.c_str());
            same = false;
        }
    return same;
}

// ---- surface maps ----------------------------------------------------------------------

bool CDataBaker::BakePlanetMaps()
{
    // The count and size in this message are typed by hand, as in the next two groups, and must be
    // changed along with the table.
    std::printf("Baking planet surfaces: 8 maps of 1536 x 768 in astrulen/\n");
    // BakeMaps is a free function and cannot call the private Output itself, so it gets a lambda
    // that does.
    return BakeMaps(kPlanetMaps, mapFolder, [this](const std::string& r) { return Output(r); });
}

bool CDataBaker::BakeMoonMaps()
{
    std::printf("Baking moon surfaces: 11 maps in astrulen/monde/\n");
    return BakeMaps(kMoonMaps, mapFolder, [this](const std::string& r) { return Output(r); });
}

// The eight planets come from the same source maps as in BakePlanetMaps, read again and resampled
// to 512 x 256 under their own names.
bool CDataBaker::BakeSunViewMaps()
{
    std::printf("Baking Sun view bodies: 9 maps of 512 x 256 in astrulen/sonnensystem/\n");
    return BakeMaps(kSunViewMaps, mapFolder, [this](const std::string& r) { return Output(r); });
}

// ---- rings and halo --------------------------------------------------------------------

bool CDataBaker::BakeRings()
{
    struct CRingJob
    {
        // Gives both file names: saturnring becomes astrulen/saturnring.tga for the colour and
        // astrulen/A_saturnring.tga for the alpha.
        const char* name;
        std::vector<CRingTexel> profile;
        bool runLength;
    };
    // Only the first row is drawn; the further rows repeat it so the pictures can be seen.
    const int kRows = 16;
    const CRingJob jobs[] = {
        {"saturnring", SaturnRingProfile(1024), true},
        {"uranusring", UranusRingProfile(1024), true},
        {"sonnehalo2", SunHaloProfile(512), false},
    };
    std::printf("Baking rings and halo: 3 colour and alpha TGA pairs in astrulen/\n");
    for (const CRingJob& job : jobs)
    {
        CBakeImage colour, alpha;
        ProfileToImages(job.profile, kRows, colour, alpha);
        const std::string colourPath = Output(std::string("astrulen/") + job.name + ".tga");
        const std::string alphaPath = Output(std::string("astrulen/A_") + job.name + ".tga");
        if (!MakeParentFolder(colourPath) || !WriteTgaImage(colourPath, colour, job.runLength) ||
            !WriteTgaImage(alphaPath, alpha, job.runLength))
            return false;
    }
    return true;
}

// ---- Sun frames ------------------------------------------------------------------------

bool CDataBaker::BakeSunFrames()
{
    const int kFrames = 32;
    std::printf("Baking Sun animation: %d frames of 256 x 256 in sonne/\n", kFrames);
    for (int frame = 0; frame < kFrames; ++frame)
    {
        // Numbered from 0 without padding, noise0.tga to noise31.tga. kFrames also goes into
        // SunNoiseFrame, so changing it affects more than the number of files.
        const std::string path = Output("sonne/noise" + std::to_string(frame) + ".tga");
        if (!MakeParentFolder(path) || !WriteTgaImage(path, SunNoiseFrame(frame, kFrames, 256), false))
            return false;
    }
    return true;
}

// ---- fonts ----------------------------------------------------------------------------

namespace {

// A font's three files for the given name and scale.
bool WriteFontFiles(const CBakedFont& font, const std::string& name, const CInterfaceScale& scale,
                    const std::function<std::string(const std::string&)>& output)
{
    // The glyphs are white; the alpha image carries their shapes.
    CBakeImage white(font.alpha.width, font.alpha.height, 3);
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    const std::vector<std::string> files = BakedFontFiles(name, scale);
    const std::string glyphPath = output(files[0]);
    // The three files share Resource/fonts/, so one folder call is enough. The chain stops at the
    // first failure, and the paths after it are then neither noted nor written.
    return MakeParentFolder(glyphPath) && WriteTgaImage(glyphPath, white, true) &&
           WriteTgaImage(output(files[1]), font.alpha, true) &&
           WriteBytes(output(files[2]), GlyphMetricsBytes(font.rects));
}

} // namespace

std::vector<CInterfaceScale> BakedScales()
{
    std::vector<CInterfaceScale> scales = CInterfaceScale::All();
    // Takes out whatever comes first, so All() must not be empty and must begin with scale 1; in
    // another order a larger scale would go unbaked.
    scales.erase(scales.begin()); // scale 1: the files themselves
    return scales;
}

// The order matters: WriteFontFiles takes entry 0 as the glyph image, 1 as the alpha and 2 as the
// metrics. The scale's suffix directly follows the font name, before the extension.
std::vector<std::string> BakedFontFiles(const std::string& name, const CInterfaceScale& scale)
{
    const std::string base = "Resource/fonts/";
    const std::string scaled = name + scale.Suffix();
    return {base + scaled + ".tga", base + "A_" + scaled + ".tga", base + "R_" + scaled + ".bin"};
}

// WriteSheet relies on this order, colour before alpha. FileName gets the whole name with its
// extension, so it decides where the scale is marked.
std::vector<std::string> BakedSheetFiles(const std::string& name, const CInterfaceScale& scale)
{
    const std::string base = "Resource/gui/";
    return {base + scale.FileName(name + ".tga"), base + scale.FileName("A_" + name + ".tga")};
}

bool CDataBaker::BakeFonts()
{
    struct CFontJob
    {
        const char* file;
        int pixelSize;
        const char* name;
    };
    const CFontJob jobs[] = {
        {"DejaVuSans.ttf", 12, "sans12"},
        {"DejaVuSans.ttf", 14, "sans14"},
        {"DejaVuSans-Bold.ttf", 14, "sansbold14"},
        {"DejaVuSans-Bold.ttf", 18, "sansbold18"},
    };
    const auto output = [this](const std::string& r) { return Output(r); };
    std::printf("Baking fonts: sans12, sans14, sansbold14, sansbold18 in Resource/fonts/, each also for the "
                "interface scales 1.5, 2, 2.5 and 3\n");
    for (const CFontJob& job : jobs)
    {
        const std::string path = fontFolder + "/" + job.file;
        // Needed beyond its own files: the scale loop below hands it to BakeScaledFont, which
        // derives the larger cells from it.
        CBakedFont font;
        std::string error;
        if (!BakeFont(path, job.pixelSize, font, error))
        {
            std::printf("***** %s\n", error.c_str());
            return false;
        }
        if (!WriteFontFiles(font, job.name, CInterfaceScale(), output))
            return false;
        // Each scale's glyphs are rasterised at the size shown, in the scale-1 font's
        // cells times the scale, so that text lays out as at scale 1.
        for (const CInterfaceScale& scale : BakedScales())
        {
            CBakedFont scaled;
            // Halves() is twice the scale, which keeps 1.5 and 2.5 whole. For sans12 at scale 1.5
            // it is 3: glyphs are rasterised at 12 x 3 / 2 = 18 pixels per em, and a cell 7 pixels
            // wide is to become 7 x 3 / 2 = 10, rounded down.
            if (!BakeScaledFont(path, job.pixelSize, scale.Halves(), font, scaled, error))
            {
                std::printf("***** %s\n", error.c_str());
                return false;
            }
            if (!WriteFontFiles(scaled, job.name, scale, output))
                return false;
        }
    }
    return true;
}

// ---- interface pictures ----------------------------------------------------------------

namespace {

// The maps of the body bar's pictures in bar order, at width x width / 2: the Sun (drawn
// from its own procedural map, self-luminous), then the planets outwards from their
// surface maps (lit).
bool BodyBarMaps(const std::string& mapFolder, int width, std::vector<CBakeImage>& maps, std::vector<bool>& lit)
{
    const char* const planets[] = {"mercury.jpg", "venus.jpg",  "earth.jpg",  "mars.jpg",
                                   "jupiter.jpg", "saturn.jpg", "uranus.jpg", "neptune.jpg"};
    // Both vectors are assigned afresh, so BakeGuiPictures can fill the same pair twice. They then
    // grow together, because a map and its flag are matched by index: 0 is the Sun, 1 to 8 are the
    // planets.
    maps = {MakeSunMap(width, width / 2)};
    lit = {false};
    for (const char* planet : planets)
    {
        CBakeImage source;
        if (!ReadJpegImage(mapFolder + "/" + planet, source))
            return false;
        maps.push_back(ResampleMap(source, width, width / 2));
        lit.push_back(true);
    }
    return true;
}

bool WriteSheet(const CPicture& sheet, const std::string& name, const CInterfaceScale& scale,
                const std::function<std::string(const std::string&)>& output)
{
    const std::vector<std::string> files = BakedSheetFiles(name, scale);
    const std::string colourPath = output(files[0]);
    return MakeParentFolder(colourPath) && WriteTgaImage(colourPath, sheet.colour, true) &&
           WriteTgaImage(output(files[1]), sheet.alpha, true);
}

} // namespace

bool CDataBaker::BakeGuiPictures()
{
    const auto output = [this](const std::string& r) { return Output(r); };
    std::printf("Baking interface pictures: body bar sheet in Resource/gui/, also for the interface scales 1.5, 2, "
                "2.5 and 3\n");
    std::vector<CBakeImage> maps;
    std::vector<bool> lit;
    // Nine bodies take 9 x 3 = 27 cells and the lone ring one more. At 8 to a row, 28 cells need 4
    // rows, already a power of two, so the scale-1 sheet is 512 x 256 pixels.
    if (!BodyBarMaps(mapFolder, 512, maps, lit) ||
        !WriteSheet(BodyBarSheet(maps, lit), "bodies", CInterfaceScale(), output))
        return false;
    // The larger pictures are drawn from maps twice as fine, so that even at scale 3 a
    // map pixel is no larger than a picture pixel.
    if (!BodyBarMaps(mapFolder, 1024, maps, lit))
        return false;
    // At scale 3 a cell is 192 pixels wide, so a disc inside it has a radius of at most 96. At the
    // disc's centre a pixel of the 1024-wide map then covers at most 2 pi x 96 / 1024, about 0.59
    // picture pixels; a 512-wide map would give about 1.18.
    for (const CInterfaceScale& scale : BakedScales())
        if (!WriteSheet(BodyBarSheet(maps, lit, scale.Halves()), "bodies", scale, output))
            return false;
    return true;
}

// ---- all -------------------------------------------------------------------------------

bool CDataBaker::BakeAll()
{
    // Stops at the first group that fails, and later groups then write nothing. WroteExactly is
    // therefore useful after a true result; after a failure it would also report the files of the
    // groups that never ran.
    return BakePlanetMaps() && BakeMoonMaps() && BakeSunViewMaps() && BakeRings() && BakeSunFrames() && BakeFonts() &&
           BakeGuiPictures();
}
