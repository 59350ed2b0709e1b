#pragma once

#include <cstdint>

// Angles and square roots in integer arithmetic, so that a value baked from them is the
// same on every machine: the C library's atan2 and asin may differ in their last bit
// between the x86-64 and the i386 build, and a picture sampled through them could then
// differ by a byte.
//
// Angles are counted in units of 2^-32 turn (one unit is about 1.46e-9 radians);
// a quarter turn is 2^30.

const int64_t kTurn = int64_t(1) << 32;

// Fixed point with 30 fractional bits: kFixedOne stands for 1.
const int64_t kFixedOne = int64_t(1) << 30;

// The largest r with r * r <= n.
uint64_t IntegerSqrt(uint64_t n);

// The angle of the point (x, y) from the positive x axis, counterclockwise, in
// -kTurn / 2 .. kTurn / 2 (atan2's convention: the negative x axis is +kTurn / 2, and
// (0, 0) gives 0). |x| and |y| must be below 2^41; the scale of the two does not matter.
// Within 1 unit of the exact angle.
int64_t FixedAtan2(int64_t y, int64_t x);

// The arcsine of v / kFixedOne, |v| <= kFixedOne, in -kTurn / 4 .. kTurn / 4.
// Within 2 units of the exact arcsine of that value.
int64_t FixedAsin(int64_t v);
