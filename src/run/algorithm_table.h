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
  // What RunSort runs: the algorithm over positions 1..anzahl with the set-up the item names, in
  // the instance that only counts its comparisons, and in the one that shows them.
  void (SortRun::*sort)();
  void (SortRun::*watchedSort)();
  // The largest count at which a test or a benchmark should run it: Stooge-Sort's work grows
  // with about the 2.7th power of the count.
  int32_t largestTestCount;
  // The largest count a measuring series runs it at.
  int32_t largestSeriesCount;
};

// In the order the list shows them.
inline constexpr std::array<Algorithm, 18> kAlgorithms{{
    {15, "Bitonic-Sort", &SortRun::BitonicSortWhole<false>, &SortRun::BitonicSortWhole<true>, 16000,
     16000},
    {12, "B-Sort", &SortRun::BSortWhole<false>, &SortRun::BSortWhole<true>, 16000, 16000},
    {0, "Bubble-Sort 1", &SortRun::BubbleSort1<false>, &SortRun::BubbleSort1<true>, 16000, 16000},
    {1, "Bubble-Sort 2", &SortRun::BubbleSort2<false>, &SortRun::BubbleSort2<true>, 16000, 16000},
    {13, "Comb-Sort", &SortRun::CombSortWhole<false>, &SortRun::CombSortWhole<true>, 16000, 16000},
    {9, "Heapsort (Bottom-Up)", &SortRun::HeapSortBottomUp<false>, &SortRun::HeapSortBottomUp<true>,
     16000, 16000},
    {8, "Heap-Sort", &SortRun::HeapSort<false>, &SortRun::HeapSort<true>, 16000, 16000},
    {5, "Insert-Sort (binär)", &SortRun::InsertSortBinary<false>, &SortRun::InsertSortBinary<true>,
     16000, 16000},
    {4, "Insert-Sort", &SortRun::InsertSort<false>, &SortRun::InsertSort<true>, 16000, 16000},
    {2, "Jump-Sort", &SortRun::JumpSort<false>, &SortRun::JumpSort<true>, 16000, 16000},
    {16, "Oet-Sort", &SortRun::OetSortWhole<false>, &SortRun::OetSortWhole<true>, 16000, 16000},
    {7, "Quick-Sort", &SortRun::QuickSort<false>, &SortRun::QuickSort<true>, 16000, 16000},
    {3, "Ripple-Sort", &SortRun::RippleSort<false>, &SortRun::RippleSort<true>, 16000, 16000},
    {6, "Select-Sort", &SortRun::SelectSort<false>, &SortRun::SelectSort<true>, 16000, 16000},
    {11, "Shaker-Sort", &SortRun::ShakerSort<false>, &SortRun::ShakerSort<true>, 16000, 16000},
    {10, "Shell-Sort", &SortRun::ShellSort<false>, &SortRun::ShellSort<true>, 16000, 16000},
    {17, "Simple-Sort", &SortRun::SimpleSortWhole<false>, &SortRun::SimpleSortWhole<true>, 16000,
     16000},
    {14, "Stooge-Sort", &SortRun::StoogeSortWhole<false>, &SortRun::StoogeSortWhole<true>, 1000,
     3200},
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
