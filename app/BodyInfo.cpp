#include "app/BodyInfo.h"

#include "g3d/G3DGlobals.h"

#include <cstring>

// The values are 32-bit floats; a fraction stands for the float nearest to it.

const CBodyInfo gSonneTable[] = {
    {"astrulen/sonnensystem/sonne1.jpg", "Sonne", 1.0f, 1.0f, 1.0f, 1.0f},
    {"astrulen/sonnensystem/merkurk.jpg", "Merkur", 41.619358f, 0.0034562312f, 0.0f, 1.0f / 30.0f},
    {"astrulen/sonnensystem/venusk.jpg", "Venus", 77.76982f, 0.008698434f, 3.0f, 1.0f / 30.0f},
    {"astrulen/sonnensystem/erdek.jpg", "Erde", 107.51609f, 0.009167745f, 3.0f, 1.0f / 120.0f},
    {"astrulen/sonnensystem/marsk.jpg", "Mars", 163.81819f, 0.0048828516f, 3.0f, 1.0f / 240.0f},
    {"astrulen/sonnensystem/jupiterk.jpg", "Jupiter", 559.4452f, 0.102762684f, 3.0f, 1.0f / 480.0f},
    {"astrulen/sonnensystem/saturnk.jpg", "Saturn", 1025.3884f, 0.086629294f, 3.0f, 1.0f / 960.0f},
    {"astrulen/sonnensystem/uranusk.jpg", "Uranus", 2063.3694f, 0.036738537f, 3.0f, 1.0f / 1920.0f},
    {"astrulen/sonnensystem/neptunk.jpg", "Neptun", 3232.897f, 0.035595804f, 3.0f, 1.0f / 3840.0f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

// Without satellites a table is just row 0 and the end row, so a walk starting at row 1 stops at
// once.
const CBodyInfo gMerkurTable[] = {
    {"astrulen/merkur.jpg", "Merkur", 0.0f, 1.0f, 1.0f, 1.0f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

const CBodyInfo gVenusTable[] = {
    {"astrulen/venus.jpg", "Venus", 0.0f, 1.0f, 1.0f, 1.0f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

// The moon moves 1/300 degree along its orbit per drawing pass, so a full circle takes 360 x 300 =
// 108000 passes; its spinStep of 0 adds no rotation of its own.
const CBodyInfo gErdeTable[] = {
    {"astrulen/erde.jpg", "Erde", 1.0f, 1.0f, 1.0f, 1.0f},
    {"astrulen/monde/mond.jpg", "Mond", 602.6968f, 0.2724992f, 0.0f, 1.0f / 300.0f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

const CBodyInfo gMarsTable[] = {
    {"astrulen/mars.jpg", "Mars", 0.0f, 1.0f, 1.0f, 1.0f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

// At 0.12 degrees per pass Io closes its orbit in 360 / 0.12 = 3000 passes; Europa needs 6000 and
// Ganymed 12000, each twice the one before.
const CBodyInfo gJupiterTable[] = {
    {"astrulen/jupiter.jpg", "Jupiter", 0.0f, 1.0f, 1.0f, 1.0f},
    {"astrulen/monde/io.jpg", "Io", 58.761818f, 0.025478376f, 2.1f, 0.12f},
    {"astrulen/monde/europa.jpg", "Europa", 92.89151f, 0.021827618f, 1.2f, 0.06f},
    {"astrulen/monde/ganymed.jpg", "Ganymed", 149.52722f, 0.036815308f, 1.8f, 0.03f},
    {"astrulen/monde/kallisto.jpg", "Kallisto", 261.4978f, 0.033710066f, 1.2f, 0.02f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

// Rows are not sorted by distance: Titan at about 202.7 precedes Rhea at about 87.4. A satellite's
// position selects its colour, so moving a row recolours it.
const CBodyInfo gSaturnTable[] = {
    {"astrulen/saturn.jpg", "Saturn", 1.0f, 1.0f, 1.0f, 1.0f},
    {"astrulen/monde/titan.jpg", "Titan", 202.73279f, 0.042725824f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/rhea.jpg", "Rhea", 87.449394f, 0.01267671f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/dione.jpg", "Dione", 62.623615f, 0.009275237f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/tethys.jpg", "Tethys", 48.893276f, 0.008794053f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/iapetus.jpg", "Iapetus", 590.9106f, 0.011913453f, 0.2f, 1.0f / 60.0f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

const CBodyInfo gUranusTable[] = {
    {"astrulen/uranus.jpg", "Uranus", 0.0f, 1.0f, 1.0f, 1.0f},
    {"astrulen/monde/dummy.jpg", "Oberon", 228.30275f, 0.02979381f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/dummy.jpg", "Titania", 181.26688f, 0.030869752f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/dummy.jpg", "Umbriel", 104.19031f, 0.022868657f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/dummy.jpg", "Ariel", 74.736885f, 0.022653468f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/dummy.jpg", "Miranda", 50.81263f, 0.009233538f, 0.2f, 1.0f / 60.0f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

const CBodyInfo gNeptunTable[] = {
    {"astrulen/neptun.jpg", "Neptun", 0.0f, 1.0f, 1.0f, 1.0f},
    {"astrulen/monde/dummy.jpg", "Triton", 143.27249f, 0.05465595f, 0.2f, 1.0f / 60.0f},
    {"astrulen/monde/dummy.jpg", "Nereid", 2226.377f, 0.006864804f, 0.2f, 1.0f / 60.0f},
    {nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f},
};

// Filled by position, colour first and alpha second; both are plain strings, so swapping them
// would still compile.
const CDiskFiles gSaturnRingFiles = {"astrulen/saturnring.tga", "astrulen/A_saturnring.tga"};
const CDiskFiles gUranusRingFiles = {"astrulen/uranusring.tga", "astrulen/A_uranusring.tga"};
const CDiskFiles gSunHaloFiles = {"astrulen/sonnehalo2.tga", "astrulen/A_sonnehalo2.tga"};

std::string SunFramePath(int frame)
{
    // The number is not padded, so frame 7 gives sonne/noise7.tga; keeping it within 0 to
    // kNoiseFrames - 1 is up to the caller.
    return "sonne/noise" + std::to_string(frame) + ".tga";
}

// The longest table, the Sun's, has eight satellites, so eleven colours cover every table.
const float gSatelliteColours[11][3] = {
    {0.6f, 0.6f, 0.6f}, {1.0f, 0.0f, 0.5f}, {0.2f, 0.4f, 0.8f}, {0.9f, 0.3f, 0.3f},
    {0.7f, 0.7f, 0.2f}, {0.3f, 0.8f, 0.4f}, {0.9f, 0.5f, 0.6f}, {0.2f, 0.2f, 0.8f},
    {0.5f, 1.0f, 0.5f}, {0.2f, 0.5f, 1.0f}, {0.5f, 0.4f, 1.0f},
};

namespace {

// The position is the body index: 5 gives gSaturnTable, and gSonneTable must stay last to match
// kSunIndex.
const CBodyInfo* const kTables[kBodyCount] = {
    gMerkurTable, gVenusTable,  gErdeTable,   gMarsTable,  gJupiterTable,
    gSaturnTable, gUranusTable, gNeptunTable, gSonneTable,
};

// Names by language slot (EG3DLanguage order: German, English, Spanish, French), in
// ISO-8859-1; an escape is split from a following hex digit, which would join it.
using CNames = const char* const[LANGUAGE_COUNT];

CNames kBodyNames[kBodyCount] = {
    {"Merkur", "Mercury", "Mercurio", "Mercure"},
    {"Venus", "Venus", "Venus", "V\xE9nus"},
    {"Erde", "Earth", "Tierra", "Terre"},
    {"Mars", "Mars", "Marte", "Mars"},
    {"Jupiter", "Jupiter", "J\xFApiter", "Jupiter"},
    {"Saturn", "Saturn", "Saturno", "Saturne"},
    {"Uranus", "Uranus", "Urano", "Uranus"},
    {"Neptun", "Neptune", "Neptuno", "Neptune"},
    {"Sonne", "Sun", "Sol", "Soleil"},
};

// The moons of the tables, by their German name in the table.
CNames kMoonNames[] = {
    {"Mond", "Moon", "Luna", "Lune"},
    {"Io", "Io", "\xCDo", "Io"},
    {"Europa", "Europa", "Europa", "Europe"},
    {"Ganymed", "Ganymede", "Ganimedes",
     "Ganym\xE8"
     "de"},
    {"Kallisto", "Callisto", "Calisto", "Callisto"},
    {"Titan", "Titan", "Tit\xE1n", "Titan"},
    {"Rhea", "Rhea", "Rea",
     "Rh\xE9"
     "a"},
    {"Dione", "Dione", "Dione", "Dion\xE9"},
    {"Tethys", "Tethys", "Tetis", "T\xE9thys"},
    {"Iapetus", "Iapetus", "J\xE1peto", "Japet"},
    {"Oberon", "Oberon", "Ober\xF3n", "Ob\xE9ron"},
    {"Triton", "Triton", "Trit\xF3n", "Triton"},
    {"Nereid", "Nereid", "Nereida", "N\xE9r\xE9ide"},
};

// The slot of a language; English for any other.
int NameSlot(int language)
{
    // Both ends are tested so that the result is a valid column of the name lists; -1 gives
    // LANGUAGE_ENGLISH.
    return language >= 0 && language < LANGUAGE_COUNT ? language : LANGUAGE_ENGLISH;
}

} // namespace

const CBodyInfo* BodyTable(int index)
{
    return IsBodyIndex(index) ? kTables[index] : nullptr;
}

const char* BodyDisplayName(int index, int language)
{
    if (!IsBodyIndex(index))
        return "";
    return kBodyNames[index][NameSlot(language)];
}

const char* SatelliteDisplayName(const CBodyInfo& row, int language)
{
    // The end row of a table has a null name, which strcmp must not be given.
    if (row.name == nullptr)
        return "";
    const int slot = NameSlot(language);
    for (CNames& names : kBodyNames)
        if (std::strcmp(row.name, names[LANGUAGE_GERMAN]) == 0)
            return names[slot];
    // No moon shares its German name with a body, so the order of the two searches does not affect
    // the result.
    for (CNames& names : kMoonNames)
        if (std::strcmp(row.name, names[LANGUAGE_GERMAN]) == 0)
            return names[slot];
    // Titania, Umbriel, Ariel and Miranda get here, as would a row whose spelling differs from the
    // lists.
    return row.name; // named alike in every language
}

float OutermostOrbit()
{
    const CBodyInfo* outermost = gSonneTable;
    while (outermost[1].textureFile != nullptr)
        ++outermost;
    return outermost->orbitRadius;
}

float SunViewSunRadius()
{
    return 20.2f * gSonneTable[0].radius;
}
