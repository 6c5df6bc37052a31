#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/value_set.h"
#include "support/numbers.h"

// Shared by the tests of Comb-Sort, Stooge-Sort, Bitonic-Sort and Oet-Sort.

// Positions 1..n take the given values.
inline void LoadValues(const std::vector<int32_t>& values) {
  anzahl = static_cast<int32_t>(values.size());
  std::copy(values.begin(), values.end(), feld.begin() + 1);
}

// The least power of two that is not below n: Bitonic-Sort's padded length.
inline int32_t PaddedLength(int32_t n) {
  int32_t a = 1;
  while (a < n)
    a *= 2;
  return a;
}

// (a / 2) log2(a) (log2(a) + 1) / 2 for the padded length a.
inline int64_t BitonicComparisons(int32_t a) {
  int64_t log2a = 0;
  while ((int64_t{1} << log2a) < a)
    ++log2a;
  return int64_t{a} / 2 * log2a * (log2a + 1) / 2;
}

// One comparison per call; a range of three or more is handed on three times as a range of
// n - n div 3 elements.
inline int64_t StoogeComparisons(int32_t n) {
  return n < 3 ? 1 : 1 + 3 * StoogeComparisons(n - n / 3);
}
