// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "run/sort_run.h"

// One row per algorithm: everything the window, the run, the tests and the benchmark need to
// know of it. Adding an algorithm means a row here and its routine in its family's file.
struct Algorithm {
  // The number behind the TAB of the list item, which selects the algorithm.
  int32_t number;
  // The list item's text before the TAB, in UTF-8.
  std::string_view caption;
  // What RunSort runs: the algorithm over positions 1..anzahl with the set-up the item names.
  void (SortRun::*sort)();
  // The largest count at which a test or a benchmark should run it: Stooge-Sort's work grows
  // with about the 2.7th power of the count.
  int32_t largestTestCount;
  // The largest count a measuring series runs it at.
  int32_t largestSeriesCount;
};

// In the order the list shows them.
inline constexpr std::array<Algorithm, 18> kAlgorithms{{
    {15, "Bitonic-Sort", &SortRun::BitonicSortWhole, 16000, 16000},
    {12, "B-Sort", &SortRun::BSortWhole, 16000, 16000},
    {0, "Bubble-Sort 1", &SortRun::BubbleSort1, 16000, 16000},
    {1, "Bubble-Sort 2", &SortRun::BubbleSort2, 16000, 16000},
    {13, "Comb-Sort", &SortRun::CombSortWhole, 16000, 16000},
    {9, "Heapsort (Bottom-Up)", &SortRun::HeapSortBottomUp, 16000, 16000},
    {8, "Heap-Sort", &SortRun::HeapSort, 16000, 16000},
    {5, "Insert-Sort (binär)", &SortRun::InsertSortBinary, 16000, 16000},
    {4, "Insert-Sort", &SortRun::InsertSort, 16000, 16000},
    {2, "Jump-Sort", &SortRun::JumpSort, 16000, 16000},
    {16, "Oet-Sort", &SortRun::OetSortWhole, 16000, 16000},
    {7, "Quick-Sort", &SortRun::QuickSort, 16000, 16000},
    {3, "Ripple-Sort", &SortRun::RippleSort, 16000, 16000},
    {6, "Select-Sort", &SortRun::SelectSort, 16000, 16000},
    {11, "Shaker-Sort", &SortRun::ShakerSort, 16000, 16000},
    {10, "Shell-Sort", &SortRun::ShellSort, 16000, 16000},
    {17, "Simple-Sort", &SortRun::SimpleSortWhole, 16000, 16000},
    {14, "Stooge-Sort", &SortRun::StoogeSortWhole, 1000, 3200},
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
