#pragma once

#include <string>

// One row of a body table: the central body (row 0) or one of its satellites.
// Tables end with a row whose textureFile is null.
struct CBodyInfo
{
    const char* textureFile; // JPEG surface image, relative to the working directory
    const char* name;        // German name, the satellite's label in German (SatelliteDisplayName)
    float orbitRadius;       // satellite: distance from the centre, scene units before zoom
    float radius;            // size factor: sphere radius 20 x radius (20.2 x radius for the Sun)
    float spinStep;          // satellite: degrees of own rotation per drawing pass
    float orbitStep;         // satellite: degrees along the orbit per drawing pass
};

extern const CBodyInfo gSonneTable[];
extern const CBodyInfo gMerkurTable[];
extern const CBodyInfo gVenusTable[];
extern const CBodyInfo gErdeTable[];
extern const CBodyInfo gMarsTable[];
extern const CBodyInfo gJupiterTable[];
extern const CBodyInfo gSaturnTable[];
extern const CBodyInfo gUranusTable[];
extern const CBodyInfo gNeptunTable[];

// Body index: 0 Merkur .. 7 Neptun, 8 Sonne.
const int kBodyCount = 9;
const int kSunIndex = 8;

// True for the indexes 0..8 that name a body.
inline bool IsBodyIndex(int index)
{
    return index >= 0 && index < kBodyCount;
}

// The table of a body index (0..8); null for any other index.
const CBodyInfo* BodyTable(int index);

// The radius of the Sun view's outermost orbit (Neptun's), scene units before zoom.
float OutermostOrbit();
// The radius of the Sun view's Sun as drawn with the bodies enlarged, scene units.
float SunViewSunRadius();

// The body's name for the interface in a language (EG3DLanguage: German, English,
// Spanish, French), as ISO-8859-1 bytes like the interface's texts; English for any
// other language, "" for an index that names no body.
const char* BodyDisplayName(int index, int language);

// The label of a satellite row in a language, as BodyDisplayName: a planet of the Sun
// view by its body name, a moon by its usual name in that language (most moons keep
// their German name). A row without a name gives "".
const char* SatelliteDisplayName(const CBodyInfo& row, int language);

// Colour and alpha TGA of a ring or halo disk, relative to the working directory.
struct CDiskFiles
{
    const char* colour;
    const char* alpha;
};

// The Saturn ring files double as the check that the program runs in its data folder.
extern const CDiskFiles gSaturnRingFiles;
extern const CDiskFiles gUranusRingFiles;
extern const CDiskFiles gSunHaloFiles;

// The Sun's animation frames: 8-bit TGAs "sonne/noise0.tga" .. "sonne/noise31.tga".
const int kNoiseFrames = 32;
std::string SunFramePath(int frame);

// Orbit and label colours, by a satellite's position in its table.
extern const float gSatelliteColours[11][3];
