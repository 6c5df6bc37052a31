// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The value array: positions 1..anzahl hold the value set, position 0 is Insert-Sort's
// sentinel slot, positions above anzahl take Bitonic-Sort's padding.
using sfeld = std::vector<int32_t>;

inline constexpr int32_t kFeldLength = 20010;
inline constexpr int32_t kMaxValue = 20000;
inline constexpr int32_t kPaddingValue = 32767;

// The program's value array, which the window shows and its runs sort. A worker of a measuring
// series sorts an array of its own instead (see SortRun).
extern sfeld feld;
// The count of the value set of the runs of this thread (see run/run_state.h).
extern thread_local constinit int32_t anzahl;

class PseudoRandom;

// Fills positions 1..n of `values` in arrangement k (0..7), drawing from `random`; any other k
// writes nothing and tells so.
bool FillValues(sfeld& values, int32_t n, int32_t k, PseudoRandom& random);

// Fills positions 1..anzahl of feld in arrangement k (0..7) from the program's generator; any
// other k writes nothing.
void GenerateValues(int32_t k);

// Called after every GenerateValues that wrote a value set; empty unless someone watches the
// program's values from outside, as the stress test does.
extern std::function<void()> onValuesGenerated;
