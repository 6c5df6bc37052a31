// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "algorithms/shell_gap.h"

// Figures that follow from the count of values alone.

// Shell-Sort's gaps for n values, from the first to the last pass.
inline std::vector<int32_t> ShellGaps(int32_t n) {
  std::vector<int32_t> gaps;
  for (int32_t h = n; h > 1;) {
    h = NextShellGap(h);
    gaps.push_back(h);
  }
  return gaps;
}

// Shell-Sort's insertions: one per position in front of each gap's reach, each with a yield
// point.
inline int64_t ShellInsertions(int32_t n) {
  int64_t sum = 0;
  for (const int32_t h : ShellGaps(n))
    sum += n - h;
  return sum;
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
