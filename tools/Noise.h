#pragma once

#include <cstdint>

// Deterministic randomness for the procedural data. Nothing here reads the clock or
// the C library's rand(), so every bake produces the same bytes.

// A small 64-bit generator (splitmix64): the same seed gives the same sequence on
// every platform.
class CRandom
{
public:
    explicit CRandom(uint64_t seed) : state(seed) {}
    uint64_t Next();
    double Uniform();                     // in [0, 1)
    double Uniform(double lo, double hi); // in [lo, hi)

private:
    uint64_t state;
};

// Lattice noise whose lattice repeats every px, py, pz units along x, y and z, so that
// N(x + px, y, z) = N(x, y, z) and likewise for y and z. Coordinates are in lattice
// units; a large period serves as "not periodic".
struct CNoisePeriod
{
    int x, y, z;
};

// Gradient (Perlin) noise, roughly in -1..1, 0 at every lattice point.
float GradientNoise(float x, float y, float z, const CNoisePeriod& period, uint32_t seed);

// Sum of octaves of gradient noise: octave k has frequency 2^k and the period scaled to
// match, so the sum keeps the period of the first octave. Amplitudes halve per octave;
// the result is normalised to roughly -1..1.
float FractalNoise(float x, float y, float z, const CNoisePeriod& period, int octaves, uint32_t seed);

// Cellular (Worley) noise with one feature point per lattice cell: the distances, in
// lattice units, to the nearest (f1) and the second-nearest (f2) feature point.
struct CCellDistances
{
    float f1, f2;
};
CCellDistances CellNoise(float x, float y, float z, const CNoisePeriod& period, uint32_t seed);
