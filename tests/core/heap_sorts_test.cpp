// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "support/case_names.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"

// Heap-Sort and Heapsort (Bottom-Up) traced on a few values, and the heap their construction
// leaves. What every algorithm does is tested over the algorithm table.

namespace {

// A whole run on a few values: comparisons, counted moves and message dispatches.
struct WholeRun {
  int32_t verfahren;
  ValueList input;
  int64_t vergleiche;
  int64_t tauschungen;
  int64_t dispatches;
};

void PrintTo(const WholeRun& c, std::ostream* os) {
  *os << AlgorithmName(c.verfahren) << " on " << ::testing::PrintToString(c.input);
}

class HeapWholeRuns : public RunFixture, public ::testing::WithParamInterface<WholeRun> {};

TEST_P(HeapWholeRuns, CountsAndSorts) {
  const WholeRun& c = GetParam();
  Load(c.input);
  ScriptedHost host(698);
  RunAlgorithm(host, c.verfahren);
  EXPECT_EQ(Values(), SortedCopy(c.input));
  EXPECT_EQ(programState.vergleiche, c.vergleiche);
  EXPECT_EQ(programState.tauschungen, c.tauschungen);
  EXPECT_EQ(host.dispatches, c.dispatches);
}

INSTANTIATE_TEST_SUITE_P(
    Heap, HeapWholeRuns,
    ::testing::Values(
        // 12 Place calls and 4 exchanges in both; Bottom-Up compares half as often.
        WholeRun{kHeapSort, {1, 2, 3, 4, 5}, 12, 20, 6},
        WholeRun{kHeapSortBottomUp, {1, 2, 3, 4, 5}, 6, 20, 5},
        // A root whose only child is position r: Heap-Sort compares that child once with the
        // sifted value; Bottom-Up steps to it uncounted and counts the one climbing step. The
        // final sift of a single leaf counts no comparison and one move.
        WholeRun{kHeapSort, {2, 1}, 1, 4, 2}, WholeRun{kHeapSortBottomUp, {2, 1}, 1, 4, 2}),
    [](const auto& info) { return SmallRunName(info.param.verfahren, info.param.input); });

// A run stopped at its k-th dispatch: the values and figures at that moment, nothing after.
struct StoppedRun {
  int32_t verfahren;
  ValueList input;
  int64_t stopAt;
  ValueList values;
  int64_t vergleiche;
  int64_t tauschungen;
};

void PrintTo(const StoppedRun& c, std::ostream* os) {
  *os << AlgorithmName(c.verfahren) << " on " << ::testing::PrintToString(c.input)
      << ", stop at dispatch " << c.stopAt;
}

class HeapStoppedRuns : public RunFixture, public ::testing::WithParamInterface<StoppedRun> {};

TEST_P(HeapStoppedRuns, ReturnAtTheStopTest) {
  const StoppedRun& c = GetParam();
  Load(c.input);
  ScriptedHost host(698);
  host.onDispatch = [&](int64_t k) {
    if (k == c.stopAt) programState.stop = true;
  };
  RunAlgorithm(host, c.verfahren);
  EXPECT_EQ(host.dispatches, c.stopAt);
  EXPECT_EQ(Values(), c.values);
  EXPECT_EQ(programState.vergleiche, c.vergleiche);
  EXPECT_EQ(programState.tauschungen, c.tauschungen);
}

INSTANTIATE_TEST_SUITE_P(
    Heap, HeapStoppedRuns,
    ::testing::Values(
        // Heap-Sort yields after every sift: only position 2 has been sifted.
        StoppedRun{kHeapSort, {1, 2, 3, 4, 5}, 1, {1, 5, 3, 4, 2}, 2, 2},
        // Bottom-Up's construction has no yield point: the first stop test sees the whole heap.
        StoppedRun{kHeapSortBottomUp, {1, 2, 3, 4, 5}, 1, {5, 4, 3, 1, 2}, 3, 5},
        // Equal children 5, 5 under the root: Heap-Sort takes the left one, so the sifted 1
        // ends below position 2; Bottom-Up takes the right one and the 1 lands at position 3.
        StoppedRun{kHeapSort, {1, 5, 5, 4, 4}, 2, {5, 4, 5, 1, 4}, 6, 4},
        StoppedRun{kHeapSortBottomUp, {1, 5, 5, 4, 4}, 1, {5, 5, 1, 4, 4}, 3, 3},
        // A child equal to the sifted value does not move up; the final Place still counts.
        StoppedRun{kHeapSort, {4, 4, 1}, 1, {4, 4, 1}, 2, 1}),
    [](const auto& info) {
      return SmallRunName(info.param.verfahren, info.param.input, info.param.stopAt);
    });

class HeapSorts : public RunFixture, public ::testing::WithParamInterface<int32_t> {};

TEST_P(HeapSorts, StopRightAfterTheConstructionLeavesAMaxHeap) {
  // After the construction the values form a max-heap on 1..n (children of k at 2k, 2k + 1).
  const int32_t n = 999;
  Generate(n, kUnsortiert);
  ScriptedHost host;
  const int64_t constructionDispatches = GetParam() == kHeapSort ? n / 2 : 1;
  host.onDispatch = [&](int64_t k) {
    if (k == constructionDispatches) programState.stop = true;
  };
  RunAlgorithm(host, GetParam());
  for (int32_t k = 2; k <= n; ++k)
    ASSERT_LE(feld[k], feld[k / 2]) << "position " << k;
}

INSTANTIATE_TEST_SUITE_P(Heap, HeapSorts, ::testing::Values(kHeapSort, kHeapSortBottomUp),
                         [](const auto& info) { return AlgorithmName(info.param); });

}  // namespace
