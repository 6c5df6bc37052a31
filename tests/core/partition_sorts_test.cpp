#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <tuple>
#include <vector>

#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"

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
  *os << "verfahren " << c.verfahren << " on " << ::testing::PrintToString(c.input)
      << ", stop at dispatch " << c.stopAt;
}

class PartitionSmallRuns : public RunFixture, public ::testing::WithParamInterface<SmallRun> {};

TEST_P(PartitionSmallRuns, CountAndDispatchAsTraced) {
  const SmallRun& c = GetParam();
  Load(c.input);
  ScriptedHost host(698);
  host.onDispatch = [&](int64_t k) {
    if (k == c.stopAt) stop = true;
  };
  RunAlgorithm(host, c.verfahren);
  EXPECT_EQ(Values(), c.values);
  EXPECT_EQ(vergleiche, c.vergleiche);
  EXPECT_EQ(tauschungen, c.tauschungen);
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
        SmallRun{kBSort, kMixed5, 0, kAscending5, 16, 10, 2}));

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
        SmallRun{kBSort, {1, 2, 4, 5, 3, 6, 8, 7}, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 14, 6, 3}));

// B-Sort on ascending or strictly descending input: one call, 2n - 2 comparisons, and for
// descending input one exchange per pair mirrored around the middle.
struct MonotoneCase {
  int32_t arrangement;
  int32_t count;
  int64_t tauschungen;
};

void PrintTo(const MonotoneCase& c, std::ostream* os) {
  *os << "arrangement " << c.arrangement << ", " << c.count << " values";
}

class BSortMonotone : public RunFixture, public ::testing::WithParamInterface<MonotoneCase> {};

TEST_P(BSortMonotone, FinishesInItsFirstCall) {
  const MonotoneCase& c = GetParam();
  Generate(c.count, c.arrangement);
  ScriptedHost host;
  RunAlgorithm(host, kBSort);
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(vergleiche, 2 * c.count - 2);
  EXPECT_EQ(tauschungen, c.tauschungen);
  EXPECT_EQ(host.dispatches, 1);
}

INSTANTIATE_TEST_SUITE_P(Partition, BSortMonotone,
                         ::testing::Values(MonotoneCase{2, 200, 0}, MonotoneCase{2, 999, 0},
                                           MonotoneCase{2, 1000, 0}, MonotoneCase{1, 200, 200},
                                           MonotoneCase{1, 999, 998}, MonotoneCase{1, 1000, 1000}));

using PartitionSorts = RunFixture;

TEST_F(PartitionSorts, QuickSortOnSortedInputExchangesOneElementWithItselfPerCall) {
  Generate(1000, 2);
  ScriptedHost host;
  RunAlgorithm(host, kQuickSort);
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(tauschungen, 2 * host.dispatches);
}

TEST_F(PartitionSorts, StoppedQuickSortOnlyUnwinds) {
  for (const int64_t stopAt : {1, 40, 300}) {
    Generate(1000, 0);
    const ValueList input = Values();
    ScriptedHost host(698);
    int64_t vergleicheAtStop = -1;
    int64_t tauschungenAtStop = -1;
    host.onDispatch = [&](int64_t k) {
      if (k != stopAt) return;
      stop = true;
      vergleicheAtStop = vergleiche;
      tauschungenAtStop = tauschungen;
    };
    RunAlgorithm(host, kQuickSort);
    EXPECT_EQ(vergleiche, vergleicheAtStop) << stopAt;
    EXPECT_EQ(tauschungen, tauschungenAtStop) << stopAt;
    // The call that dispatched had callers; each still dispatches on its way out.
    EXPECT_GT(host.dispatches, stopAt);
    EXPECT_EQ(SortedCopy(Values()), SortedCopy(input));
  }
}

TEST_F(PartitionSorts, StoppedBSortLeavesAPermutation) {
  for (const int64_t stopAt : {1, 40, 300}) {
    Generate(1000, 0);
    const ValueList input = Values();
    ScriptedHost host(698);
    host.onDispatch = [&](int64_t k) {
      if (k == stopAt) stop = true;
    };
    RunAlgorithm(host, kBSort);
    EXPECT_GE(host.dispatches, stopAt);
    EXPECT_EQ(SortedCopy(Values()), SortedCopy(input));
  }
}

// "Abbruch !" and a second click in one dispatch: a complete new run, possibly on a value set
// regenerated with another count, sorts feld inside the stopped run's yield point. The stopped
// run then only unwinds on the sorted values, within the ranges it fixed itself.
struct NestedCase {
  int32_t outer;
  int32_t nested;
  int32_t regeneratedCount;  // 0: the nested run sorts feld as the outer run left it
};

void PrintTo(const NestedCase& c, std::ostream* os) {
  *os << "verfahren " << c.nested << " inside " << c.outer << ", regenerated count "
      << c.regeneratedCount;
}

class PartitionNestedRuns : public RunFixture, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(PartitionNestedRuns, OuterRunUnwindsOnTheNestedResult) {
  const NestedCase& c = GetParam();
  Generate(1000, 0);
  ScriptedHost host(698);
  ValueList nestedInput;
  int64_t nestedVergleiche = -1;
  int64_t nestedTauschungen = -1;
  host.onDispatch = [&](int64_t k) {
    if (k != 200) return;
    stop = true;
    if (c.regeneratedCount != 0) Generate(c.regeneratedCount, 0);
    nestedInput = Values();
    RunAlgorithm(host, c.nested);
    nestedVergleiche = vergleiche;
    nestedTauschungen = tauschungen;
  };
  RunAlgorithm(host, c.outer);
  ASSERT_FALSE(nestedInput.empty());
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(Values(), SortedCopy(nestedInput));
  // Steps still pending in a B-Sort caller may compare, but sorted values never exchange.
  EXPECT_EQ(tauschungen, nestedTauschungen);
  if (c.outer == kQuickSort) {
    EXPECT_EQ(vergleiche, nestedVergleiche);
  } else {
    EXPECT_GE(vergleiche, nestedVergleiche);
  }
}

INSTANTIATE_TEST_SUITE_P(Partition, PartitionNestedRuns,
                         ::testing::Values(NestedCase{kQuickSort, kQuickSort, 0},
                                           NestedCase{kQuickSort, kBSort, 2000},
                                           NestedCase{kBSort, kBSort, 0},
                                           NestedCase{kBSort, kQuickSort, 2000}));

// The deepest recursions at the largest count: on the valley (arrangement 4) Quick-Sort nests
// about n / 2 calls and B-Sort about n, B-Sort through its right parts, which an optimising
// compiler may turn into a loop; on the peak (arrangement 3) B-Sort nests some 4000 calls
// through its left parts, which stay real calls.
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
    if (brokenAt == 0 && std::accumulate(feld.begin() + 1, feld.begin() + 16001, int64_t{0}) != sum)
      brokenAt = k;
  };
  RunAlgorithm(host, verfahren);
  EXPECT_EQ(brokenAt, 0);
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(Values(), SortedCopy(input));
}

INSTANTIATE_TEST_SUITE_P(Partition, PartitionDepth,
                         ::testing::Values(std::make_tuple(kQuickSort, 4),
                                           std::make_tuple(kBSort, 4), std::make_tuple(kBSort, 3)));

// Every arrangement at a few counts, drawn as in the window.
class PartitionArrangements
    : public RunFixture,
      public ::testing::WithParamInterface<std::tuple<int32_t, int32_t, int32_t>> {};

TEST_P(PartitionArrangements, SortsToAPermutationOfTheInput) {
  const auto [verfahren, arrangement, count] = GetParam();
  Generate(count, arrangement);
  const ValueList input = Values();
  ScriptedHost host(698);
  RunAlgorithm(host, verfahren);
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(Values(), SortedCopy(input));
}

INSTANTIATE_TEST_SUITE_P(Partition, PartitionArrangements,
                         ::testing::Combine(::testing::Values(kQuickSort, kBSort),
                                            ::testing::Range(0, 8),
                                            ::testing::Values(200, 999, 1000)));

}  // namespace
