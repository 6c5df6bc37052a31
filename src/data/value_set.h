// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "data/run_state.h"

// The value array: positions 1..anzahl hold the value set, position 0 is Insert-Sort's
// sentinel slot, positions above anzahl take Bitonic-Sort's padding.
using sfeld = std::vector<int32_t>;

inline constexpr int32_t kFeldLength = 20010;
inline constexpr int32_t kMaxValue = 20000;
inline constexpr int32_t kPaddingValue = 32767;

// The program's value array, which the window shows and its runs sort. A worker of a measuring
// series sorts an array of its own instead (see RunState::feld).
extern sfeld feld;

// Positions 1..n of `values` (the program's feld unless named): the value set, without the
// sentinel slot and the padding.
inline std::span<int32_t> DataPositions(sfeld& values, int32_t n) {
  return std::span<int32_t>(values).subspan(1, static_cast<size_t>(n));
}
inline std::span<const int32_t> DataPositions(const sfeld& values, int32_t n) {
  return std::span<const int32_t>(values).subspan(1, static_cast<size_t>(n));
}
inline std::span<int32_t> DataPositions(int32_t n = programState.anzahl) {
  return DataPositions(feld, n);
}

class PseudoRandom;

// Fills positions 1..n of `values` in arrangement k (0..7), drawing from `random`; any other k
// writes nothing and tells so.
bool FillValues(sfeld& values, int32_t n, int32_t k, PseudoRandom& random);

// Fills positions 1..programState.anzahl of feld in arrangement k (0..7) from the program's
// generator; any other k writes nothing.
void GenerateValues(int32_t k);

// Called after every GenerateValues that wrote a value set; empty unless someone watches the
// program's values from outside, as the stress test does.
extern std::function<void()> onValuesGenerated;
