#pragma once

// The bodies date time knows, by the indexes of the body tables: planets 0 Merkur .. 7
// Neptun, and each planet's moons in the order its body table lists them. The viewer's
// tables must agree with these (its tests check them).

constexpr int kSkyPlanets = 8;
constexpr int kSkyMostMoons = 5;

// Each planet's moons by their German names, in order; nullptr past the last.
inline constexpr const char* kSkyMoonNames[kSkyPlanets][kSkyMostMoons] = {
    {},
    {},
    {"Mond"},
    {},
    {"Io", "Europa", "Ganymed", "Kallisto"},
    {"Titan", "Rhea", "Dione", "Tethys", "Iapetus"},
    {"Oberon", "Titania", "Umbriel", "Ariel", "Miranda"},
    {"Triton", "Nereid"},
};

// The number of moons of planet body; 0 for any other index.
constexpr int MoonCount(int body)
{
    if (body < 0 || body >= kSkyPlanets)
        return 0;
    int count = 0;
    while (count < kSkyMostMoons && kSkyMoonNames[body][count] != nullptr)
        ++count;
    return count;
}

// The German name of moon `moon` of planet body; nullptr where there is none.
constexpr const char* MoonName(int body, int moon)
{
    return moon >= 0 && moon < MoonCount(body) ? kSkyMoonNames[body][moon] : nullptr;
}

// A planet's sidereal orbit in days (NASA's planetary fact sheets): the rate of its
// longitude for the wagon-wheel rule.
double OrbitPeriodDays(int body);

// A moon's sidereal period in days: the Earth's Moon's own, the others' from the mean
// motion of their orbits (MoonOrbits); 0 where there is no such moon.
double MoonPeriodDays(int body, int moon);

// The planet and index of a moon by its German name; false for any other name.
bool FindMoon(const char* germanName, int& body, int& moon);
