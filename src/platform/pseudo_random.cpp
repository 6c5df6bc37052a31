// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pseudo_random.h"

#include <chrono>

namespace {
uint32_t randSeed = 0;
}

void Randomize() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto sinceMidnight = now - floor<days>(now);
  SetRandomSeed(static_cast<uint32_t>(duration_cast<milliseconds>(sinceMidnight).count()));
}

void SetRandomSeed(uint32_t seed) {
  randSeed = seed;
}

uint32_t RandomSeed() {
  return randSeed;
}

int32_t Random(int32_t m) {
  randSeed = randSeed * 134775813u + 1u;
  return static_cast<int32_t>((static_cast<uint64_t>(randSeed) * static_cast<uint32_t>(m)) >> 32);
}
