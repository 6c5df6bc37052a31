// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/value_set.h"
#include "support/expected_counts.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"
#include "support/worked_example.h"

// Comb-Sort, Stooge-Sort, Bitonic-Sort and Oet-Sort step by step, Comb-Sort's gaps and
// Stooge-Sort's split. What every algorithm does is tested over the algorithm table.

namespace {

constexpr int32_t P = kPaddingValue;

// The values (Bitonic-Sort's padding included) and both counters at every dispatch.
const std::vector<WorkedExample> kWorkedExamples = {
    {.name = "CombSort",
     .verfahren = kCombSort,
     .input = {5, 4, 3, 2, 1},
     // Gaps 3, 2, 1, 1: (1, 4) and (2, 5), then nothing, then (1, 2) and (4, 5), then nothing.
     .valuesAtEachDispatch = {{2, 1, 3, 5, 4}, {2, 1, 3, 5, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
     .vergleiche = 13,
     .tauschungen = 8,
     .shown = 5,
     .vergleicheAtEachDispatch = {2, 5, 9, 13},
     .tauschungenAtEachDispatch = {4, 4, 8, 8}},
    {.name = "CombSortNeverExchangesEqualValues",
     .verfahren = kCombSort,
     .input = {7, 7, 7, 7, 7},
     .valuesAtEachDispatch = {{7, 7, 7, 7, 7}, {7, 7, 7, 7, 7}, {7, 7, 7, 7, 7}},
     .vergleiche = 9,
     .tauschungen = 0,
     .shown = 5,
     .vergleicheAtEachDispatch = {2, 5, 9},
     .tauschungenAtEachDispatch = {0, 0, 0}},
    {.name = "BitonicSort",
     .verfahren = kBitonicSort,
     .input = {5, 4, 3, 2, 1},
     // Block by block; the descending blocks of the padding exchange equal values at the 4th
     // and twice at the 6th dispatch.
     .valuesAtEachDispatch = {{4, 5, 3, 2, 1, P, P, P},
                              {4, 5, 3, 2, 1, P, P, P},
                              {4, 5, 3, 2, 1, P, P, P},
                              {4, 5, 3, 2, 1, P, P, P},
                              {2, 3, 4, 5, 1, P, P, P},
                              {2, 3, 4, 5, P, P, P, 1},
                              {1, 2, 3, 4, 5, P, P, P}},
     .vergleiche = 24,
     .tauschungen = 30,
     .shown = 8,
     .vergleicheAtEachDispatch = {1, 2, 3, 4, 8, 12, 24},
     .tauschungenAtEachDispatch = {2, 2, 2, 4, 10, 18, 30}},
    {.name = "BitonicSortExchangesEqualValuesOnlyDescending",
     .verfahren = kBitonicSort,
     .input = {7, 7, 7, 7},
     .valuesAtEachDispatch = {{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}},
     .vergleiche = 6,
     .tauschungen = 2,
     .shown = 4,
     .vergleicheAtEachDispatch = {1, 2, 6},
     .tauschungenAtEachDispatch = {0, 2, 2}},
    {.name = "OetSort",
     .verfahren = kOetSort,
     .input = {5, 4, 3, 2, 1},
     .valuesAtEachDispatch =
         {{5, 3, 4, 1, 2}, {3, 5, 1, 4, 2}, {3, 1, 5, 2, 4}, {1, 3, 2, 5, 4}, {1, 2, 3, 4, 5}},
     .vergleiche = 10,
     .tauschungen = 20,
     .shown = 5,
     .vergleicheAtEachDispatch = {2, 4, 6, 8, 10},
     .tauschungenAtEachDispatch = {4, 8, 12, 16, 20}},
    {.name = "OetSortOnAscendingInput",
     .verfahren = kOetSort,
     .input = {1, 2, 3, 4, 5},
     .valuesAtEachDispatch =
         {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
     .vergleiche = 10,
     .tauschungen = 0,
     .shown = 5,
     .vergleicheAtEachDispatch = {2, 4, 6, 8, 10},
     .tauschungenAtEachDispatch = {0, 0, 0, 0, 0}},
    // The first call compares the ends and exchanges them; the three calls on pairs find them
    // in order.
    {.name = "StoogeSort",
     .verfahren = kStoogeSort,
     .input = {3, 2, 1},
     .valuesAtEachDispatch = {{1, 2, 3}},
     .vergleiche = 4,
     .tauschungen = 2,
     .shown = 3,
     .vergleicheAtEachDispatch = {1},
     .tauschungenAtEachDispatch = {2}},
    // A range of three is split, so its middle pair is sorted too.
    {.name = "StoogeSortSplitsThreeElements",
     .verfahren = kStoogeSort,
     .input = {1, 3, 2},
     .valuesAtEachDispatch = {{1, 2, 3}},
     .vergleiche = 4,
     .tauschungen = 2,
     .shown = 3,
     .vergleicheAtEachDispatch = {3},
     .tauschungenAtEachDispatch = {2}},
};

class GapNetworkWorkedExamples : public RunFixture,
                                 public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(GapNetworkWorkedExamples, StateAndCountsAtEveryDispatch) {
  ExpectStepByStep(GetParam());
}

INSTANTIATE_TEST_SUITE_P(GapNetwork, GapNetworkWorkedExamples, ::testing::ValuesIn(kWorkedExamples),
                         [](const auto& info) { return info.param.name; });

// Records the gap of every pass through the comparisons it counted, and whether it exchanged.
struct Passes {
  std::vector<int32_t> gaps;
  std::vector<bool> exchanged;
};

class GapNetworkSorts : public RunFixture {
 protected:
  static Passes RecordCombPasses(int32_t n) {
    Passes passes;
    int64_t comparisons = 0;
    int64_t moves = 0;
    ScriptedHost host;
    host.onDispatch = [&](int64_t) {
      passes.gaps.push_back(n - static_cast<int32_t>(programState.vergleiche - comparisons));
      passes.exchanged.push_back(programState.tauschungen != moves);
      comparisons = programState.vergleiche;
      moves = programState.tauschungen;
    };
    RunAlgorithm(host, kCombSort);
    return passes;
  }
};

TEST_F(GapNetworkSorts, CombSortShrinksTheGapByOnePointFour) {
  Generate(200, kUnsortiert);
  const Passes passes = RecordCombPasses(200);
  const std::vector<int32_t> shrinking = {142, 101, 72, 51, 36, 25, 17, 12, 8, 5, 3, 2, 1};
  ASSERT_GT(passes.gaps.size(), shrinking.size());
  EXPECT_TRUE(std::equal(shrinking.begin(), shrinking.end(), passes.gaps.begin()));
  EXPECT_TRUE(std::all_of(passes.gaps.begin() + 12, passes.gaps.end(),
                          [](int32_t gap) { return gap == 1; }));
  // At gap 1 the passes go on until one exchanges nothing, and end there.
  EXPECT_TRUE(std::all_of(passes.exchanged.begin() + 12, passes.exchanged.end() - 1,
                          [](bool exchanged) { return exchanged; }));
  EXPECT_FALSE(passes.exchanged.back());
  EXPECT_TRUE(IsSorted());
}

TEST_F(GapNetworkSorts, CombSortGapIsFiveSeventhsTruncated) {
  for (int32_t n : {1000, 9800, 16000}) {
    Generate(n, kUnsortiert);
    const Passes passes = RecordCombPasses(n);
    int32_t gap = n;
    for (size_t pass = 0; pass < passes.gaps.size(); ++pass) {
      gap = std::max(1, 5 * gap / 7);
      ASSERT_EQ(passes.gaps[pass], gap) << "n = " << n << ", pass " << pass;
    }
  }
}

TEST_F(GapNetworkSorts, StoogeSortSortsWhatTheFourElementSplitWouldNot) {
  const std::vector<std::vector<int32_t>> inputs = {{1, 3, 2}, {2, 5, 1, 4, 3}};
  for (const std::vector<int32_t>& input : inputs) {
    Load(input);
    ScriptedHost host;
    RunAlgorithm(host, kStoogeSort);
    EXPECT_TRUE(IsSorted());
    EXPECT_EQ(programState.vergleiche, StoogeComparisons(programState.anzahl));
  }
}

}  // namespace
