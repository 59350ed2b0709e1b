#include "app/BodyInfo.h"
#include "app/Planet.h"
#include "app/ResourceNames.h"
#include "app/Scene.h"
#include "sky/SkyBodies.h"
#include "g3d/G3DGlobals.h"
#include "tools/BakeManifest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Counts from row 1, because row 0 is the central body, up to the row with a null textureFile. A
// table holding just a centre and the end row gives 0, as expected for Merkur. The table must not
// be null and must have its end row, or the loop runs past the array.
int SatelliteCount(const CBodyInfo* table)
{
    int count = 0;
    for (const CBodyInfo* row = table + 1; row->textureFile != nullptr; ++row)
        ++count;
    return count;
}

} // namespace

TEST(BodyTables, EachViewHasItsSatellitesInTableOrder)
{
    struct Case
    {
        int index;
        const char* centre;
        const char* texture;
        int satellites;
        const char* firstSatellite;
    };
    const Case cases[] = {
        {0, "Merkur", "astrulen/merkur.jpg", 0, nullptr},
        {1, "Venus", "astrulen/venus.jpg", 0, nullptr},
        {2, "Erde", "astrulen/erde.jpg", 1, "Mond"},
        {3, "Mars", "astrulen/mars.jpg", 0, nullptr},
        {4, "Jupiter", "astrulen/jupiter.jpg", 4, "Io"},
        {5, "Saturn", "astrulen/saturn.jpg", 5, "Titan"},
        {6, "Uranus", "astrulen/uranus.jpg", 5, "Oberon"},
        {7, "Neptun", "astrulen/neptun.jpg", 2, "Triton"},
        {8, "Sonne", "astrulen/sonnensystem/sonne1.jpg", 8, "Merkur"},
    };
    for (const Case& c : cases)
    {
        // The checks below do not print which view they belong to; the trace adds the centre's
        // name to their failure messages.
        SCOPED_TRACE(c.centre);
        const CBodyInfo* table = BodyTable(c.index);
        // An ASSERT rather than an EXPECT: the next lines read through the pointer, so the test
        // has to stop here on null.
        ASSERT_NE(table, nullptr);
        EXPECT_STREQ(table[0].name, c.centre);
        EXPECT_STREQ(table[0].textureFile, c.texture);
        EXPECT_EQ(SatelliteCount(table), c.satellites);
        // A null firstSatellite marks a view without satellites. Row 1 is the end row there, so
        // its name is not compared.
        if (c.firstSatellite != nullptr)
        {
            EXPECT_STREQ(table[1].name, c.firstSatellite);
        }
    }
    // Valid indexes run from 0 to 8; the neighbours on both sides must give null.
    EXPECT_EQ(BodyTable(-1), nullptr);
    EXPECT_EQ(BodyTable(9), nullptr);
}

// Date time places a planet view's moons by their place in the sky's list of that planet's
// moons, and the scene draws them by their place in the body table: the two orders are one.
TEST(BodyTables, EachPlanetsMoonsAreInTheSkysOrder)
{
    for (int body = 0; body < kSunIndex; ++body)
    {
        const CBodyInfo* table = BodyTable(body);
        int moon = 0;
        for (const CBodyInfo* row = table + 1; row->textureFile != nullptr; ++row, ++moon)
            EXPECT_STREQ(row->name, MoonName(body, moon)) << table[0].name << " moon " << moon;
        EXPECT_EQ(moon, MoonCount(body)) << table[0].name;
    }
}

// The comparisons are exact, with no tolerance: a table value that is one float step off fails.
// For example, 0.033333335f is the float nearest to 1/30, and 1.0 / 3840.0 is computed in double
// and rounded to float once.
TEST(BodyTables, FractionsAreTheNearestFloats)
{
    EXPECT_EQ(gSonneTable[1].orbitStep, 0.033333335f);
    EXPECT_EQ(gSonneTable[8].orbitStep, static_cast<float>(1.0 / 3840.0));
    EXPECT_EQ(gErdeTable[1].orbitStep, static_cast<float>(1.0 / 300.0));
    EXPECT_EQ(gSaturnTable[5].orbitStep, static_cast<float>(1.0 / 60.0));
    EXPECT_EQ(gJupiterTable[1].spinStep, 2.1f);
    EXPECT_EQ(gNeptunTable[2].orbitRadius, 2226.377f);
    EXPECT_EQ(gSonneTable[4].radius, 0.0048828516f);
}

TEST(BodyTables, UranusAndNeptunMoonsShareTheDummySurface)
{
    for (const CBodyInfo* table : {gUranusTable, gNeptunTable})
        for (const CBodyInfo* row = table + 1; row->textureFile != nullptr; ++row)
            EXPECT_STREQ(row->textureFile, "astrulen/monde/dummy.jpg") << row->name;
}

// The Sun, index 8, has a display name but no panel, whereas 9 is no body at all; both must give
// null as panel name. Panel names take no language.
TEST(BodyTables, NamesFollowTheLanguageAndPanelsExistForPlanetsOnly)
{
    EXPECT_STREQ(BodyDisplayName(2, LANGUAGE_GERMAN), "Erde");
    EXPECT_STREQ(BodyDisplayName(2, LANGUAGE_ENGLISH), "Earth");
    EXPECT_STREQ(BodyDisplayName(8, LANGUAGE_ENGLISH), "Sun");
    EXPECT_STREQ(BodyDisplayName(7, LANGUAGE_FRENCH), "Neptune");
    EXPECT_STREQ(BodyDisplayName(0, LANGUAGE_GERMAN), "Merkur");
    EXPECT_STREQ(BodyDisplayName(0, LANGUAGE_ENGLISH), "Mercury");
    EXPECT_STREQ(PlanetPanelName(2), "EarthInfoBox");
    EXPECT_STREQ(PlanetPanelName(7), "NeptunInfoBox");
    EXPECT_EQ(PlanetPanelName(8), nullptr);
    EXPECT_EQ(PlanetPanelName(9), nullptr);
}

// Names are ISO-8859-1 bytes, as the fonts and the resource files expect.
TEST(BodyTables, NamesInSpanishAndFrenchAndEnglishForUnknownLanguages)
{
    struct Case
    {
        int index;
        int language;
        const char* name;
    };
    // The last two rows of cases cover bad arguments: a language outside the range falls back to
    // English, while an unknown body gives an empty string. EXPECT_STREQ tells an empty string
    // from null, so returning null would fail.
    const Case cases[] = {
        {0, LANGUAGE_SPANISH, "Mercurio"}, {1, LANGUAGE_FRENCH, "V\xE9nus"},
        {2, LANGUAGE_SPANISH, "Tierra"},   {2, LANGUAGE_FRENCH, "Terre"},
        {3, LANGUAGE_SPANISH, "Marte"},    {4, LANGUAGE_SPANISH, "J\xFApiter"},
        {4, LANGUAGE_FRENCH, "Jupiter"},   {5, LANGUAGE_FRENCH, "Saturne"},
        {6, LANGUAGE_SPANISH, "Urano"},    {7, LANGUAGE_SPANISH, "Neptuno"},
        {8, LANGUAGE_SPANISH, "Sol"},      {8, LANGUAGE_FRENCH, "Soleil"},
        {8, LANGUAGE_COUNT, "Sun"},        {0, -1, "Mercury"},
        {9, LANGUAGE_GERMAN, ""},          {-1, LANGUAGE_FRENCH, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(BodyDisplayName(c.index, c.language), c.name) << c.index << " in language " << c.language;
}

TEST(SatelliteLabels, MoonsCarryTheirUsualNameInEachLanguage)
{
    struct Case
    {
        const CBodyInfo* table;
        int row;
        int language;
        const char* name;
    };
    // The French name of Ganymede is split into two literals because a hex escape takes in every
    // hex digit that follows: written in one piece, the d and e after E8 would become part of the
    // escape. The other names need no split, as the letter after their escape is not a hex digit.
    const Case cases[] = {
        {gErdeTable, 1, LANGUAGE_GERMAN, "Mond"},
        {gErdeTable, 1, LANGUAGE_ENGLISH, "Moon"},
        {gErdeTable, 1, LANGUAGE_SPANISH, "Luna"},
        {gErdeTable, 1, LANGUAGE_FRENCH, "Lune"},
        {gJupiterTable, 1, LANGUAGE_SPANISH, "\xCDo"},
        {gJupiterTable, 1, LANGUAGE_FRENCH, "Io"},
        {gJupiterTable, 2, LANGUAGE_ENGLISH, "Europa"},
        {gJupiterTable, 2, LANGUAGE_FRENCH, "Europe"},
        {gJupiterTable, 3, LANGUAGE_GERMAN, "Ganymed"},
        {gJupiterTable, 3, LANGUAGE_ENGLISH, "Ganymede"},
        {gJupiterTable, 3, LANGUAGE_SPANISH, "Ganimedes"},
        {gJupiterTable, 3, LANGUAGE_FRENCH,
         "Ganym\xE8"
         "de"},
        {gJupiterTable, 4, LANGUAGE_ENGLISH, "Callisto"},
        {gJupiterTable, 4, LANGUAGE_SPANISH, "Calisto"},
        {gSaturnTable, 1, LANGUAGE_SPANISH, "Tit\xE1n"},
        {gSaturnTable, 1, LANGUAGE_FRENCH, "Titan"},
        {gSaturnTable, 4, LANGUAGE_FRENCH, "T\xE9thys"},
        {gSaturnTable, 5, LANGUAGE_FRENCH, "Japet"},
        {gUranusTable, 2, LANGUAGE_FRENCH, "Titania"}, // named alike in every language
        {gNeptunTable, 1, LANGUAGE_SPANISH, "Trit\xF3n"},
        {gNeptunTable, 2, LANGUAGE_FRENCH, "N\xE9r\xE9ide"},
        {gSonneTable, 3, LANGUAGE_SPANISH, "Tierra"}, // the Sun view labels its planets
        {gSonneTable, 8, LANGUAGE_ENGLISH, "Neptune"},
        {gErdeTable, 1, LANGUAGE_COUNT, "Moon"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(SatelliteDisplayName(c.table[c.row], c.language), c.name)
            << c.table[c.row].name << " in language " << c.language;
    // Erde has one moon, so row 2 is the end row. It must yield an empty string, not null.
    EXPECT_STREQ(SatelliteDisplayName(gErdeTable[2], LANGUAGE_FRENCH), ""); // the end row
}

// A label typed as UTF-8 into the source would show as two wrong glyphs: every byte
// above 127 must stand alone, as in ISO-8859-1 text.
TEST(SatelliteLabels, EveryLabelIsSetInEveryLanguageAsLatin1)
{
    for (int index = 0; index < kBodyCount; ++index)
        for (const CBodyInfo* row = BodyTable(index) + 1; row->textureFile != nullptr; ++row)
            for (int language = 0; language < LANGUAGE_COUNT; ++language)
            {
                const std::string label = SatelliteDisplayName(*row, language);
                EXPECT_FALSE(label.empty()) << row->name << " in language " << language;
                // Adding 1 to i instead of subtracting 1 from size() keeps an empty label from
                // wrapping the unsigned bound to a huge number.
                for (std::size_t i = 0; i + 1 < label.size(); ++i)
                {
                    // Plain char may be signed, which would make E9 negative and defeat the range
                    // checks; unsigned char keeps it at 233.
                    const unsigned char lead = label[i], next = label[i + 1];
                    // These ranges are the lead and continuation bytes of a two-byte UTF-8
                    // character. An e acute typed as UTF-8 is C3 A9 and is caught; as Latin-1 it
                    // is a lone E9, which lies above the lead range.
                    EXPECT_FALSE(lead >= 0xC2 && lead <= 0xDF && next >= 0x80 && next <= 0xBF)
                        << row->name << " in language " << language << " looks like UTF-8";
                }
            }
}

// The build bakes only the listed files: a path that the program loads but the list
// lacks would be missing from every runtime folder.
TEST(BodyTables, TheBakedFilesListHoldsEveryFileTheScenesLoad)
{
    std::vector<std::string> listed;
    std::string error;
    ASSERT_TRUE(ReadBakeManifest(BAKED_FILES, listed, error)) << error;
    // The set makes count() return 0 or 1, so a path listed twice still passes.
    const std::set<std::string> baked(listed.begin(), listed.end());

    std::vector<std::string> loaded;
    // Starts at row 0, unlike the label tests, since the central body's own texture has to be
    // baked too.
    for (int index = 0; index < kBodyCount; ++index)
        for (const CBodyInfo* row = BodyTable(index); row->textureFile != nullptr; ++row)
            loaded.push_back(row->textureFile);
    for (const CDiskFiles& disk : {gSaturnRingFiles, gUranusRingFiles, gSunHaloFiles})
    {
        loaded.push_back(disk.colour);
        loaded.push_back(disk.alpha);
    }
    for (int frame = 0; frame < kNoiseFrames; ++frame)
        loaded.push_back(SunFramePath(frame));

    // Checks one direction: a listed file that is not among the loaded paths goes unreported. A
    // path collected more than once is merely looked up again.
    for (const std::string& path : loaded)
        EXPECT_EQ(baked.count(path), 1u) << path << " is not in " << BAKED_FILES;
}

TEST(SatelliteLabels, HiddenOnlyWhenSomethingNearerCoversTheCentre)
{
    struct Case
    {
        double winZ;
        float depth;
        bool visible;
    };
    // In the tolerance case the drawn depth is nearer by 0.90 - 0.89995 = 0.00005, less than
    // 0.0001, so the label stays; at 0.85 the gap is 0.05 and it is hidden.
    const Case cases[] = {
        {0.90, 1.0f, true},     // nothing drawn there: cleared depth
        {0.90, 0.95f, true},    // central body behind the satellite
        {0.90, 0.85f, false},   // central body in front of the satellite
        {0.90, 0.89995f, true}, // within the 0.0001 tolerance
        {1.20, 1.0f, false},    // beyond the far plane
    };
    for (const Case& c : cases)
    {
        CMond moon;
        // LabelDepth and LabelVisible are tested as a pair: what the first stores in winZ is
        // judged only through the answer of the second.
        moon.winZ = LabelDepth(c.winZ, c.depth);
        EXPECT_EQ(moon.LabelVisible(), c.visible) << c.winZ << " against " << c.depth;
    }
}

TEST(SatelliteLabels, NewSatelliteHasNoLabelBeforeItIsDrawn)
{
    // Nothing is called on the object before the checks, so the values must come from its
    // construction.
    const CMond moon;
    EXPECT_FALSE(moon.LabelVisible());
    EXPECT_EQ(moon.winX, 0.0);
    EXPECT_EQ(moon.winY, 0.0);
}

TEST(SunHalo, FlickersByAtMostOnePercent)
{
    EXPECT_EQ(HaloFlicker(0), 1.0f);
    // The largest 32-bit signed value must land above 1.0099 and at most at 1.01. The lower bound
    // matters as well: a function stuck at 1.0 would pass the other two checks.
    EXPECT_LE(HaloFlicker(2147483647), 1.01f);
    EXPECT_GT(HaloFlicker(2147483647), 1.0099f);
}
