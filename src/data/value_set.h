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

extern sfeld feld;
extern int32_t anzahl;

// Fills positions 1..anzahl in arrangement k (0..7); any other k writes nothing.
void GenerateValues(int32_t k);

// Called after every GenerateValues that wrote a value set; empty unless someone watches the
// program's values from outside, as the stress test does.
extern std::function<void()> onValuesGenerated;
