// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pseudo_random.h"

#include <chrono>

PseudoRandom& ProgramRandom() {
  // Built with seed 0 on the first call; later calls return the same generator, so its draws share
  // one sequence.
  static PseudoRandom random;
  return random;
}

uint32_t SeedFromClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Days are cut at UTC midnight, so the count stays below 86400000 and fits 32 bits.
  const auto sinceMidnight = now - floor<days>(now);
  return static_cast<uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}

void Randomize() {
  SetRandomSeed(SeedFromClock());
}

void SetRandomSeed(uint32_t seed) {
  ProgramRandom().SetSeed(seed);
}

uint32_t RandomSeed() {
  return ProgramRandom().Seed();
}

int32_t Random(int32_t m) {
  return ProgramRandom().Next(m);
}
