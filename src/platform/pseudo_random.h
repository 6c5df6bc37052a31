// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The runtime's 32-bit linear congruential generator: every draw replaces the seed by
// seed * 134775813 + 1 (mod 2^32) and returns the upper half of seed * m.

// Seeds from the UTC milliseconds since midnight of the system clock.
void Randomize();
void SetRandomSeed(uint32_t seed);
uint32_t RandomSeed();
// A whole number from 0 to m - 1, for m > 0.
int32_t Random(int32_t m);
