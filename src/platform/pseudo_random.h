// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The runtime's 32-bit linear congruential generator: every draw replaces the seed by
// seed * 134775813 + 1 (mod 2^32) and returns the upper half of seed * m.
class PseudoRandom {
 public:
  explicit PseudoRandom(uint32_t seed = 0) : seed_(seed) {}

  uint32_t Seed() const { return seed_; }
  void SetSeed(uint32_t seed) { seed_ = seed; }
  // A whole number from 0 to m - 1, for m > 0.
  int32_t Next(int32_t m) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<int32_t>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(m)) >> 32);
  }

 private:
  uint32_t seed_;
};

// The program's generator, which the window's value sets are drawn from.
PseudoRandom& ProgramRandom();

// The UTC milliseconds since midnight of the system clock, the seed Randomize takes.
uint32_t SeedFromClock();
// Seeds the program's generator from the clock.
void Randomize();
void SetRandomSeed(uint32_t seed);
uint32_t RandomSeed();
// A whole number from 0 to m - 1 from the program's generator, for m > 0.
int32_t Random(int32_t m);
