// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <ostream>
#include <tuple>
#include <vector>

#include "support/case_names.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"

// Quick-Sort and B-Sort traced on a few values, and their deepest recursions. What every
// algorithm does is tested over the algorithm table.

namespace {

// A run on a few values, whole or stopped at its k-th dispatch: the values and figures at its end.
struct SmallRun {
  int32_t verfahren;
  ValueList input;
  int64_t stopAt;  // 0: never
  ValueList values;
  int64_t vergleiche;
  int64_t tauschungen;
  int64_t dispatches;
};

void PrintTo(const SmallRun& c, std::ostream* os) {
  *os << AlgorithmName(c.verfahren) << " on " << ::testing::PrintToString(c.input)
      << ", stop at dispatch " << c.stopAt;
}

class PartitionSmallRuns : public RunFixture, public ::testing::WithParamInterface<SmallRun> {};

TEST_P(PartitionSmallRuns, CountAndDispatchAsTraced) {
  const SmallRun& c = GetParam();
  Load(c.input);
  ScriptedHost host(698);
  host.onDispatch = [&](int64_t k) {
    if (k == c.stopAt) programState.stop = true;
  };
  RunAlgorithm(host, c.verfahren);
  EXPECT_EQ(Values(), c.values);
  EXPECT_EQ(programState.vergleiche, c.vergleiche);
  EXPECT_EQ(programState.tauschungen, c.tauschungen);
  EXPECT_EQ(host.dispatches, c.dispatches);
}

const ValueList kAscending5{1, 2, 3, 4, 5};
const ValueList kDescending5{5, 4, 3, 2, 1};
const ValueList kMixed5{2, 5, 1, 4, 3};

INSTANTIATE_TEST_SUITE_P(
    WholeRuns, PartitionSmallRuns,
    ::testing::Values(
        // Quick-Sort: one dispatch per call; sorted input still exchanges one element with
        // itself per call.
        SmallRun{kQuickSort, kAscending5, 0, kAscending5, 6, 6, 3},
        SmallRun{kQuickSort, kDescending5, 0, kAscending5, 2, 10, 3},
        SmallRun{kQuickSort, kMixed5, 0, kAscending5, 5, 8, 3},
        // B-Sort: sorted and descending input finish within the first call.
        SmallRun{kBSort, kAscending5, 0, kAscending5, 8, 0, 1},
        SmallRun{kBSort, kDescending5, 0, kAscending5, 8, 4, 1},
        // Only the right flag is set at the top; the call for 2..5 ends with a two-element step.
        SmallRun{kBSort, kMixed5, 0, kAscending5, 16, 10, 2}),
    [](const auto& info) { return SmallRunName(info.param.verfahren, info.param.input); });

INSTANTIATE_TEST_SUITE_P(
    StoppedRuns, PartitionSmallRuns,
    ::testing::Values(
        // Stopped in the call for 1..2: the call for 4..5 returns before it compares anything,
        // and the top call still dispatches on its way out.
        SmallRun{kQuickSort, kAscending5, 1, kAscending5, 5, 4, 2},
        SmallRun{kQuickSort, kDescending5, 1, kAscending5, 1, 8, 2},
        // Stopped in the call for 1..3, two levels down: both pending callers dispatch.
        SmallRun{kQuickSort,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                 1,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                 23,
                 6,
                 3},
        // B-Sort stopped at its first yield point does nothing at all.
        SmallRun{kBSort, kMixed5, 1, kMixed5, 0, 0, 1},
        // Stopped in the call for the left part 1..4: the top call still finishes its right
        // part 7..8 with the two-element step, one comparison and one exchange.
        SmallRun{kBSort, {2, 3, 1, 6, 4, 8, 5, 7}, 2, {2, 1, 3, 4, 5, 6, 7, 8}, 15, 10, 2},
        // Stopped in the call for 1..3: the call for the right part 6..8 passes its yield
        // point and returns at once.
        SmallRun{kBSort, {1, 2, 4, 5, 3, 6, 8, 7}, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 14, 6, 3}),
    [](const auto& info) {
      return SmallRunName(info.param.verfahren, info.param.input, info.param.stopAt);
    });

using PartitionSorts = RunFixture;

TEST_F(PartitionSorts, QuickSortOnSortedInputExchangesOneElementWithItselfPerCall) {
  Generate(1000, kVorsortiert);
  ScriptedHost host;
  RunAlgorithm(host, kQuickSort);
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(programState.tauschungen, 2 * host.dispatches);
}

// The deepest recursions at the largest count: on the valley (second half ascending) Quick-Sort
// nests about n / 2 calls and B-Sort about n, B-Sort through its right parts, which an
// optimising compiler may turn into a loop; on the peak (first half ascending) B-Sort nests some
// 4000 calls through its left parts, which stay real calls.
class PartitionDepth : public RunFixture,
                       public ::testing::WithParamInterface<std::tuple<int32_t, int32_t>> {};

TEST_P(PartitionDepth, SixteenThousandValuesWithoutDrawing) {
  const auto [verfahren, arrangement] = GetParam();
  Generate(16000, arrangement);
  const ValueList input = Values();
  ScriptedHost host;
  RunAlgorithm(host, verfahren);
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(Values(), SortedCopy(input));
}

TEST_P(PartitionDepth, SixteenThousandValuesWithAScriptAtEveryDispatch) {
  // The script runs at every dispatch, the deepest one included, as queued input would; it
  // checks that the values are whole there.
  const auto [verfahren, arrangement] = GetParam();
  Generate(16000, arrangement);
  const ValueList input = Values();
  const int64_t sum = std::accumulate(input.begin(), input.end(), int64_t{0});
  ScriptedHost host;
  int64_t brokenAt = 0;
  host.onDispatch = [&](int64_t k) {
    const std::span<int32_t> data = DataPositions(16000);
    if (brokenAt == 0 && std::accumulate(data.begin(), data.end(), int64_t{0}) != sum) brokenAt = k;
  };
  RunAlgorithm(host, verfahren);
  EXPECT_EQ(brokenAt, 0);
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(Values(), SortedCopy(input));
}

INSTANTIATE_TEST_SUITE_P(Partition, PartitionDepth,
                         ::testing::Values(std::make_tuple(kQuickSort, kZweiteHaelfteVorsortiert),
                                           std::make_tuple(kBSort, kZweiteHaelfteVorsortiert),
                                           std::make_tuple(kBSort, kErsteHaelfteVorsortiert)),
                         [](const auto& info) {
                           return AlgorithmName(std::get<0>(info.param)) + "_" +
                                  ArrangementName(std::get<1>(info.param));
                         });

}  // namespace
