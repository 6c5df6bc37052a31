// SPDX-License-Identifier: GPL-3.0-or-later
// Finds each algorithm's pseudo-code, which stands beside the algorithm in its family's file.

#include "run/pseudo_code.h"

#include <array>

#include "algorithms/bubble.h"
#include "algorithms/exchange.h"
#include "algorithms/gap_network.h"
#include "algorithms/heap.h"
#include "algorithms/insertion.h"
#include "algorithms/partition.h"
#include "run/algorithm_table.h"

namespace {

// Ties an algorithm's number to its pseudo-code lines and variable names in one constant table and
// answers lookups by scanning it. The numbers come from NumberOf, applied to the algorithm's name,
// and the lookup compares those numbers, never positions. The length is taken from kAlgorithms, so
// a surplus row does not compile, while a forgotten one would leave a value-initialised row with
// number 0 at the end.
struct Row {
  int32_t number;
  PseudoCode code;
};

// One row per algorithm, in the table's order.
const std::array<Row, kAlgorithms.size()> kCode{{
    {NumberOf("Bitonic-Sort"), {kBitonicSortCode, kBitonicSortVariables}},
    {NumberOf("B-Sort"), {kBSortCode, kBSortVariables}},
    {NumberOf("Bubble-Sort 1"), {kBubbleSort1Code, kBubbleSort1Variables}},
    {NumberOf("Bubble-Sort 2"), {kBubbleSort2Code, kBubbleSort2Variables}},
    {NumberOf("Comb-Sort"), {kCombSortCode, kCombSortVariables}},
    {NumberOf("Heapsort (Bottom-Up)"),
     {HeapSortBottomUpCode::kLines, HeapSortBottomUpCode::kVariables}},
    {NumberOf("Heap-Sort"), {HeapSortCode::kLines, HeapSortCode::kVariables}},
    {NumberOf("Insert-Sort (binär)"),
     {InsertSortBinaryCode::kLines, InsertSortBinaryCode::kVariables}},
    {NumberOf("Insert-Sort"), {InsertSortCode::kLines, InsertSortCode::kVariables}},
    {NumberOf("Jump-Sort"), {kJumpSortCode, kJumpSortVariables}},
    {NumberOf("Oet-Sort"), {kOetSortCode, kOetSortVariables}},
    {NumberOf("Quick-Sort"), {kQuickSortCode, kQuickSortVariables}},
    {NumberOf("Ripple-Sort"), {kRippleSortCode, kRippleSortVariables}},
    {NumberOf("Select-Sort"), {SelectSortCode::kLines, SelectSortCode::kVariables}},
    {NumberOf("Shaker-Sort"), {kShakerSortCode, kShakerSortVariables}},
    {NumberOf("Shell-Sort"), {ShellSortCode::kLines, ShellSortCode::kVariables}},
    {NumberOf("Simple-Sort"), {kSimpleSortCode, kSimpleSortVariables}},
    {NumberOf("Stooge-Sort"), {kStoogeSortCode, kStoogeSortVariables}},
}};

}  // namespace

PseudoCode PseudoCodeOf(int32_t verfahren) {
  // The first row with the number wins, so the order of the rows does not affect the result.
  for (const Row& row : kCode)
    if (row.number == verfahren) return row.code;
  // A number that no row carries gives a value-initialised PseudoCode instead of an error.
  return {};
}
