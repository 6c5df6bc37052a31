// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "data/arrangements.h"  // IWYU pragma: export
#include "run/algorithm_table.h"

// The numbers that select an algorithm (the number behind the TAB in the list), looked up by
// the caption the list shows, and those of the arrangements (the radio group's index).

inline constexpr int32_t kBubbleSort1 = NumberOf("Bubble-Sort 1");
inline constexpr int32_t kBubbleSort2 = NumberOf("Bubble-Sort 2");
inline constexpr int32_t kJumpSort = NumberOf("Jump-Sort");
inline constexpr int32_t kRippleSort = NumberOf("Ripple-Sort");
inline constexpr int32_t kInsertSort = NumberOf("Insert-Sort");
inline constexpr int32_t kInsertSortBinary = NumberOf("Insert-Sort (binär)");
inline constexpr int32_t kSelectSort = NumberOf("Select-Sort");
inline constexpr int32_t kQuickSort = NumberOf("Quick-Sort");
inline constexpr int32_t kHeapSort = NumberOf("Heap-Sort");
inline constexpr int32_t kHeapSortBottomUp = NumberOf("Heapsort (Bottom-Up)");
inline constexpr int32_t kShellSort = NumberOf("Shell-Sort");
inline constexpr int32_t kShakerSort = NumberOf("Shaker-Sort");
inline constexpr int32_t kBSort = NumberOf("B-Sort");
inline constexpr int32_t kCombSort = NumberOf("Comb-Sort");
inline constexpr int32_t kStoogeSort = NumberOf("Stooge-Sort");
inline constexpr int32_t kBitonicSort = NumberOf("Bitonic-Sort");
inline constexpr int32_t kOetSort = NumberOf("Oet-Sort");
inline constexpr int32_t kSimpleSort = NumberOf("Simple-Sort");

// The row of the list that shows the algorithm with this caption.
constexpr int ListRow(std::string_view caption) {
  for (size_t row = 0; row < kAlgorithms.size(); ++row)
    if (kAlgorithms[row].caption == caption) return static_cast<int>(row);
  throw "no algorithm has this caption";
}
