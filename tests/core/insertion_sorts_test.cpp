// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "plot/geometry.h"
#include "support/expected_counts.h"
#include "support/numbers.h"
#include "support/repainted_plot.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/worked_example.h"

// Insert-Sort, its binary variant, Shell-Sort and Select-Sort step by step, Shell-Sort's gaps,
// Insert-Sort's sentinel and what only one of them does. What every algorithm does is tested
// over the algorithm table.

namespace {

using InsertionSorts = RunFixture;

// The worked example of each routine, with the value set after every yield point.
class InsertionExamples : public RunFixture, public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(InsertionExamples, StepByStep) {
  ExpectStepByStep(GetParam());
}

// Shell-Sort's example has this state after its last gap 2 insertion and after each of the four
// gap 1 insertions.
const ValueList kOneToFive = {1, 2, 3, 4, 5};

// The last two figures are comparisons and counted moves. Insert-Sort on 3, 1, 2 makes 4
// comparisons, one of them with the sentinel, and 6 moves: two sentinels, two shifts, two
// insertions. The binary variant adds one counted comparison per pass to its three probes, 5 in
// all. Shell-Sort's 11 moves are 4 shifts and 7 insertions. Select-Sort counts two moves per
// exchange, even of a position with itself.
INSTANTIATE_TEST_SUITE_P(
    Insertion, InsertionExamples,
    ::testing::Values(
        WorkedExample{"InsertSort", kInsertSort, {3, 1, 2}, {{1, 3, 2}, {1, 2, 3}}, 4, 6},
        WorkedExample{
            "InsertSortBinary", kInsertSortBinary, {2, 1, 2}, {{1, 2, 2}, {1, 2, 2}}, 5, 3},
        // Gap 2 from the right, then gap 1 with nothing left to move.
        WorkedExample{"ShellSort",
                      kShellSort,
                      {5, 4, 3, 2, 1},
                      {{5, 4, 1, 2, 3},
                       {5, 2, 1, 4, 3},
                       kOneToFive,
                       kOneToFive,
                       kOneToFive,
                       kOneToFive,
                       kOneToFive},
                      4,
                      11},
        // The rightmost of the two smallest values goes to the front.
        WorkedExample{
            "SelectSort", kSelectSort, {2, 1, 1}, {{1, 1, 2}, {1, 1, 2}, {1, 1, 2}}, 3, 6}),
    [](const auto& info) { return info.param.name; });

struct GapCase {
  int32_t n;
  std::vector<int32_t> gaps;
};

void PrintTo(const GapCase& c, std::ostream* os) {
  *os << "count " << c.n << ", gaps " << ::testing::PrintToString(c.gaps);
}

// WithParamInterface adds only the parameter, as the fixture already brings its ::testing::Test
// base.
class ShellGapSequence : public InsertionSorts, public ::testing::WithParamInterface<GapCase> {};

TEST_P(ShellGapSequence, FallsToOneAndSetsTheYieldPoints) {
  const GapCase& c = GetParam();
  EXPECT_EQ(ShellGaps(c.n), c.gaps);

  Arrange(c.n, kVorsortiert);
  ScriptedHost host;
  RunRecorded(host, kShellSort);
  // A pass with gap h inserts n - h values and yields after each. For 5 values and gaps 2, 1 that
  // is 3 + 4 = 7; for a single value there is no gap and no yield.
  const int64_t insertions =
      std::accumulate(c.gaps.begin(), c.gaps.end(), int64_t{0},
                      [&](int64_t sum, int32_t h) { return sum + (c.n - h); });
  EXPECT_EQ(host.dispatches, insertions);
}

// The count makes up the whole test name, and GoogleTest wants the names in a suite to be unique,
// so a count can appear only once.
INSTANTIATE_TEST_SUITE_P(
    Insertion, ShellGapSequence,
    ::testing::Values(GapCase{200, {90, 40, 18, 8, 3, 1}},
                      GapCase{1000, {454, 206, 93, 42, 19, 8, 3, 1}},
                      GapCase{16000, {7272, 3305, 1502, 682, 309, 140, 63, 28, 12, 5, 2, 1}},
                      GapCase{5, {2, 1}}, GapCase{4, {1}}, GapCase{2, {1}}, GapCase{1, {}}),
    [](const auto& info) { return "Count" + std::to_string(info.param.n); });

TEST_F(InsertionSorts, ShellSortLeavesEachGapSortedAtTheEndOfItsPass) {
  Arrange(1000, kUnsortiert);
  const std::vector<int32_t> gaps = ShellGaps(1000);
  std::vector<int64_t> passEnds;
  // Running total of insertions, which is the dispatch number at which each pass ends: 1000 - 454
  // = 546 for the first gap, then 546 + 794 = 1340 for gap 206.
  int64_t end = 0;
  for (const int32_t h : gaps)
    passEnds.push_back(end += 1000 - h);
  std::vector<int32_t> sortedGaps;
  ScriptedHost host;
  host.onDispatch = [&](int64_t k) {
    const auto pass = std::find(passEnds.begin(), passEnds.end(), k);
    if (pass == passEnds.end()) return;
    const int32_t h = gaps[pass - passEnds.begin()];
    bool hSorted = true;
    // Sorted by h means that no value exceeds the one h positions further on; p + h stops at the
    // last position in use.
    for (int32_t p = 1; p + h <= programState.anzahl; ++p)
      hSorted = hSorted && feld[p] <= feld[p + h];
    if (hSorted) sortedGaps.push_back(h);
  };
  RunRecorded(host, kShellSort);
  // A pass that ends unsorted, or whose end is not reached, leaves its gap out, so this one
  // comparison covers all passes and their order.
  EXPECT_EQ(sortedGaps, gaps);
}

TEST_F(InsertionSorts, InsertSortStoppedAfterPassKHasSortedTheFirstKPlusOne) {
  Arrange(200, kUnsortiert);
  const ValueList input = Values();
  ScriptedHost host;
  host.onDispatch = [](int64_t k) {
    if (k == 40) programState.stop = true;
  };
  const Outcome o = RunRecorded(host, kInsertSort);
  // Pass k inserts position k + 1, so 40 passes have ordered 41 values among themselves. The rest
  // must still stand as loaded.
  ValueList front(input.begin(), input.begin() + 41);
  std::sort(front.begin(), front.end());
  EXPECT_EQ(ValueList(o.values.begin(), o.values.begin() + 41), front);
  EXPECT_EQ(ValueList(o.values.begin() + 41, o.values.end()),
            ValueList(input.begin() + 41, input.end()));
  EXPECT_EQ(feld[0], input[40]) << "the sentinel of the last pass, position 41's value";
}

TEST_F(InsertionSorts, InsertSortLeavesTheLastSentinelInPositionZero) {
  Arrange(333, kUnsortiert);
  // Read before the run, because sorting moves it. The last pass takes position 333, which earlier
  // passes have not touched, and writes its value to position 0.
  const int32_t last = feld[333];
  ScriptedHost host(698);
  RunRecorded(host, kInsertSort);
  EXPECT_EQ(feld[0], last);
  EXPECT_TRUE(IsSorted());
}

TEST_F(InsertionSorts, TheSentinelMarkStaysAtTheLeftEdgeUntilTheNextRepaint) {
  Arrange(200, kVorsortiert);
  const int32_t last = feld[200];
  ScriptedHost host(698);
  host.RepaintWholePlot();
  RunRecorded(host, kInsertSort);
  // Column 0 by either formula: only the right half of the mark, columns 0 and 1, shows.
  const int32_t row = ValueRow(698, last);
  // The mark is two rows high, and column 2 has to stay white as proof that it reaches no further
  // right.
  for (const int32_t y : {row, row + 1}) {
    EXPECT_EQ(host.Plot().Pixel(0, y), kNavy);
    EXPECT_EQ(host.Plot().Pixel(1, y), kNavy);
    EXPECT_EQ(host.Plot().Pixel(2, y), kWhite);
  }
  // A full repaint leaves position 0 out, so the mark goes.
  host.RepaintWholePlot();
  EXPECT_EQ(host.Plot().Pixel(0, row), kWhite);
  EXPECT_EQ(host.Plot().Pixel(1, row), kWhite);
}

TEST_F(InsertionSorts, SelectSortStoppedAfterPassKHasTheKSmallestInFront) {
  Arrange(200, kUnsortiert);
  // Sorted before the run, as the reference for the 30 smallest values.
  ValueList sorted = Values();
  std::sort(sorted.begin(), sorted.end());
  ScriptedHost host;
  host.onDispatch = [](int64_t k) {
    if (k == 30) programState.stop = true;
  };
  const Outcome o = RunRecorded(host, kSelectSort);
  EXPECT_EQ(ValueList(o.values.begin(), o.values.begin() + 30),
            ValueList(sorted.begin(), sorted.begin() + 30));
  // Pass i compares the n - i values to its right with the minimum: 199 + 198 + ... + 170 = 5535.
  EXPECT_EQ(o.vergleiche, 30 * 199 - 30 * 29 / 2);
  EXPECT_EQ(o.tauschungen, 2 * 30);
}

// Select-Sort writes its exchange out instead of calling Exchange; the picture must be the one
// Exchange leaves. Two far-apart marks cannot notch each other, so it equals a full repaint.
TEST_F(InsertionSorts, SelectSortRedrawsBothMarksOfItsExchange) {
  Load({20000, 0});
  ScriptedHost host(698);
  // Both marks have to be on the plot first, so that the run must erase them at their old places
  // as well as draw them at the new ones.
  host.RepaintWholePlot();
  RunRecorded(host, kSelectSort);
  // Fatal on purpose: comparing pictures says nothing about the exchange unless the values have
  // really changed places.
  ASSERT_EQ(Values(), (ValueList{0, 20000}));
  EXPECT_TRUE(host.Plot() == RepaintedPlot());
}

}  // namespace
