// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/value_set.h"

// The value set as the tests handle it: positions 1..anzahl of feld as a list.

using ValueList = std::vector<int32_t>;

// Not one of the window's arrangements: every position holds the same value.
inline constexpr int32_t kAllEqual = -1;

// Positions 1..n take the given values.
inline void Load(const ValueList& values) {
  programState.anzahl = static_cast<int32_t>(values.size());
  std::copy(values.begin(), values.end(), feld.begin() + 1);
}

// The window's generator: n values in arrangement 0..7; any other arrangement writes nothing.
inline void Generate(int32_t n, int32_t arrangement) {
  programState.anzahl = n;
  GenerateValues(arrangement);
}

// Like Generate, and kAllEqual fills every position with one value.
inline void Arrange(int32_t n, int32_t arrangement) {
  if (arrangement != kAllEqual) {
    Generate(n, arrangement);
    return;
  }
  programState.anzahl = n;
  std::ranges::fill(DataPositions(n), 7000);
}

inline ValueList Values() {
  const std::span<int32_t> data = DataPositions();
  return ValueList(data.begin(), data.end());
}

inline bool IsSorted() {
  return std::ranges::is_sorted(DataPositions());
}

inline ValueList SortedCopy(ValueList values) {
  std::sort(values.begin(), values.end());
  return values;
}

// The pairs of positions whose values stand in the wrong order.
inline int64_t Inversions(const ValueList& values) {
  int64_t count = 0;
  for (size_t p = 0; p < values.size(); ++p)
    for (size_t q = p + 1; q < values.size(); ++q)
      count += values[p] > values[q];
  return count;
}
