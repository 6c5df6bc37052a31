// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// One row per algorithm: everything the window, the run, the tests and the benchmark need to
// know of it. Adding an algorithm means a row here, its function template in its family's file
// under algorithms/ and its line in algorithms/launcher.cpp, which runs it for the row's number.
struct Algorithm {
  // The number behind the TAB of the list item, which selects the algorithm.
  int32_t number;
  // The list item's text before the TAB, in UTF-8.
  std::string_view caption;
  // The largest count at which a test or a benchmark should run it: Stooge-Sort's work grows
  // with about the 2.7th power of the count.
  int32_t largestTestCount;
  // The largest count a measuring series runs it at.
  int32_t largestSeriesCount;
};

// In the order the list shows them.
inline constexpr std::array<Algorithm, 18> kAlgorithms{{
    {15, "Bitonic-Sort", 16000, 16000},
    {12, "B-Sort", 16000, 16000},
    {0, "Bubble-Sort 1", 16000, 16000},
    {1, "Bubble-Sort 2", 16000, 16000},
    {13, "Comb-Sort", 16000, 16000},
    {9, "Heapsort (Bottom-Up)", 16000, 16000},
    {8, "Heap-Sort", 16000, 16000},
    {5, "Insert-Sort (binär)", 16000, 16000},
    {4, "Insert-Sort", 16000, 16000},
    {2, "Jump-Sort", 16000, 16000},
    {16, "Oet-Sort", 16000, 16000},
    {7, "Quick-Sort", 16000, 16000},
    {3, "Ripple-Sort", 16000, 16000},
    {6, "Select-Sort", 16000, 16000},
    {11, "Shaker-Sort", 16000, 16000},
    {10, "Shell-Sort", 16000, 16000},
    {17, "Simple-Sort", 16000, 16000},
    {14, "Stooge-Sort", 1000, 3200},
}};

// The row of algorithm `number`, or null for a number no row has.
constexpr const Algorithm* FindAlgorithm(int32_t number) {
  for (const Algorithm& algorithm : kAlgorithms)
    if (algorithm.number == number) return &algorithm;
  return nullptr;
}

// The number of the algorithm with this caption; a caption no row has does not compile where
// the number is a constant.
constexpr int32_t NumberOf(std::string_view caption) {
  for (const Algorithm& algorithm : kAlgorithms)
    if (algorithm.caption == caption) return algorithm.number;
  throw "no algorithm has this caption";
}
