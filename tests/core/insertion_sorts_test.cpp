#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "plot/geometry.h"
#include "support/expected_counts.h"
#include "support/numbers.h"
#include "support/repainted_plot.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/worked_example.h"

namespace {

using InsertionSorts = RunFixture;

// The worked example of each routine, with the value set after every yield point.
class InsertionExamples : public RunFixture, public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(InsertionExamples, StepByStep) {
  ExpectStepByStep(GetParam());
}

const ValueList kOneToFive = {1, 2, 3, 4, 5};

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

// Figures of complete runs over 1000 ascending, descending and equal values.
struct Figures {
  const char* name;
  int32_t verfahren;
  int32_t arrangement;
  int64_t vergleiche;
  int64_t tauschungen;
  int64_t yields;
};

class InsertionFigures : public InsertionSorts, public ::testing::WithParamInterface<Figures> {};

TEST_P(InsertionFigures, AtOneThousand) {
  const Figures& f = GetParam();
  Arrange(1000, f.arrangement);
  ScriptedHost host;
  const Outcome o = RunRecorded(host, f.verfahren);
  EXPECT_EQ(o.vergleiche, f.vergleiche);
  EXPECT_EQ(o.tauschungen, f.tauschungen);
  EXPECT_EQ(o.dispatches, f.yields);
  EXPECT_TRUE(IsSorted());
}

INSTANTIATE_TEST_SUITE_P(
    Insertion, InsertionFigures,
    ::testing::Values(
        // Per pass one sentinel and one placement, plus one move per greater value in front.
        Figures{"InsertAscending", kInsertSort, kVorsortiert, 999, 1998, 999},
        Figures{"InsertDescending", kInsertSort, kEntgegengesetzt, 500499, 501498, 999},
        Figures{"InsertEqual", kInsertSort, kAllEqual, 999, 1998, 999},
        Figures{"BinaryAscending", kInsertSortBinary, kVorsortiert, 9976, 999, 999},
        Figures{"BinaryDescending", kInsertSortBinary, kEntgegengesetzt, 8986, 500499, 999},
        Figures{"BinaryEqual", kInsertSortBinary, kAllEqual, 9976, 999, 999},
        // Only comparisons that move a value count; every insertion is a yield point.
        Figures{"ShellAscending", kShellSort, kVorsortiert, 0, 7174, 7174},
        Figures{"ShellDescending", kShellSort, kEntgegengesetzt, 3022, 10196, 7174},
        Figures{"ShellEqual", kShellSort, kAllEqual, 0, 7174, 7174},
        // Every pass exchanges, with itself if need be.
        Figures{"SelectAscending", kSelectSort, kVorsortiert, 499500, 2000, 1000},
        Figures{"SelectDescending", kSelectSort, kEntgegengesetzt, 499500, 2000, 1000},
        Figures{"SelectEqual", kSelectSort, kAllEqual, 499500, 2000, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

struct GapCase {
  int32_t n;
  std::vector<int32_t> gaps;
};

class ShellGapSequence : public InsertionSorts, public ::testing::WithParamInterface<GapCase> {};

TEST_P(ShellGapSequence, FallsToOneAndSetsTheYieldPoints) {
  const GapCase& c = GetParam();
  EXPECT_EQ(ShellGaps(c.n), c.gaps);

  Arrange(c.n, kVorsortiert);
  ScriptedHost host;
  RunRecorded(host, kShellSort);
  const int64_t insertions =
      std::accumulate(c.gaps.begin(), c.gaps.end(), int64_t{0},
                      [&](int64_t sum, int32_t h) { return sum + (c.n - h); });
  EXPECT_EQ(host.dispatches, insertions);
}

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
    for (int32_t p = 1; p + h <= anzahl; ++p)
      hSorted = hSorted && feld[p] <= feld[p + h];
    if (hSorted) sortedGaps.push_back(h);
  };
  RunRecorded(host, kShellSort);
  EXPECT_EQ(sortedGaps, gaps);
}

// A stop requested at the k-th yield point ends the run right there: the counters and the
// value set are what an undisturbed run shows at that yield point.
struct StopCase {
  const char* name;
  int32_t verfahren;
  int32_t arrangement;
  int32_t n;
  int64_t stopAt;
};

class InsertionStops : public InsertionSorts, public ::testing::WithParamInterface<StopCase> {};

TEST_P(InsertionStops, ReturnAtTheYieldPointThatFindsStopSet) {
  const StopCase& c = GetParam();
  Arrange(c.n, c.arrangement);
  const ValueList input = Values();

  ScriptedHost reference;
  Outcome atStop;
  reference.onDispatch = [&](int64_t k) {
    if (k == c.stopAt) atStop = {Values(), vergleiche, tauschungen, k};
  };
  RunRecorded(reference, c.verfahren);
  ASSERT_GT(reference.dispatches, c.stopAt) << "the stop must fall in the middle of the run";

  Load(input);
  ScriptedHost host(698);
  host.onDispatch = [&](int64_t k) {
    if (k == c.stopAt) stop = true;
  };
  const Outcome stopped = RunRecorded(host, c.verfahren);
  EXPECT_EQ(stopped.dispatches, c.stopAt);
  EXPECT_EQ(stopped.vergleiche, atStop.vergleiche);
  EXPECT_EQ(stopped.tauschungen, atStop.tauschungen);
  EXPECT_EQ(stopped.values, atStop.values);
  EXPECT_TRUE(std::is_permutation(stopped.values.begin(), stopped.values.end(), input.begin()));
}

INSTANTIATE_TEST_SUITE_P(
    Insertion, InsertionStops,
    ::testing::Values(StopCase{"InsertFirstPass", kInsertSort, kAlternierend, 333, 1},
                      StopCase{"InsertMidway", kInsertSort, kUnsortiert, 200, 77},
                      StopCase{"BinaryMidway", kInsertSortBinary, kUnsortiert, 333, 150},
                      StopCase{"ShellInTheFirstGap", kShellSort, kEntgegengesetzt, 1000, 100},
                      StopCase{"ShellInTheLastGap", kShellSort, kUnsortiert, 1000, 7000},
                      StopCase{"SelectMidway", kSelectSort, kDrittelUnsortiert, 200, 60},
                      StopCase{"SelectBeforeLastPass", kSelectSort, kUnsortiert, 200, 199}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InsertionSorts, InsertSortStoppedAfterPassKHasSortedTheFirstKPlusOne) {
  Arrange(200, kUnsortiert);
  const ValueList input = Values();
  ScriptedHost host;
  host.onDispatch = [](int64_t k) {
    if (k == 40) stop = true;
  };
  const Outcome o = RunRecorded(host, kInsertSort);
  ValueList front(input.begin(), input.begin() + 41);
  std::sort(front.begin(), front.end());
  EXPECT_EQ(ValueList(o.values.begin(), o.values.begin() + 41), front);
  EXPECT_EQ(ValueList(o.values.begin() + 41, o.values.end()),
            ValueList(input.begin() + 41, input.end()));
  EXPECT_EQ(feld[0], input[40]) << "the sentinel of the last pass, position 41's value";
}

TEST_F(InsertionSorts, InsertSortLeavesTheLastSentinelInPositionZero) {
  Arrange(333, kUnsortiert);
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
  for (const int32_t y : {row, row + 1}) {
    EXPECT_EQ(host.Plot().Pixel(0, y), kNavy);
    EXPECT_EQ(host.Plot().Pixel(1, y), kNavy);
    EXPECT_EQ(host.Plot().Pixel(2, y), kWhite);
  }
  host.RepaintWholePlot();
  EXPECT_EQ(host.Plot().Pixel(0, row), kWhite);
  EXPECT_EQ(host.Plot().Pixel(1, row), kWhite);
}

TEST_F(InsertionSorts, SelectSortStoppedAfterPassKHasTheKSmallestInFront) {
  Arrange(200, kUnsortiert);
  ValueList sorted = Values();
  std::sort(sorted.begin(), sorted.end());
  ScriptedHost host;
  host.onDispatch = [](int64_t k) {
    if (k == 30) stop = true;
  };
  const Outcome o = RunRecorded(host, kSelectSort);
  EXPECT_EQ(ValueList(o.values.begin(), o.values.begin() + 30),
            ValueList(sorted.begin(), sorted.begin() + 30));
  EXPECT_EQ(o.vergleiche, 30 * 199 - 30 * 29 / 2);
  EXPECT_EQ(o.tauschungen, 2 * 30);
}

// Select-Sort writes its exchange out instead of calling Exchange; the picture must be the one
// Exchange leaves. Two far-apart marks cannot notch each other, so it equals a full repaint.
TEST_F(InsertionSorts, SelectSortRedrawsBothMarksOfItsExchange) {
  Load({20000, 0});
  ScriptedHost host(698);
  host.RepaintWholePlot();
  RunRecorded(host, kSelectSort);
  ASSERT_EQ(Values(), (ValueList{0, 20000}));
  EXPECT_TRUE(host.Plot() == RepaintedPlot());
}

TEST_F(InsertionSorts, FewValues) {
  for (const int32_t verfahren : {kInsertSort, kInsertSortBinary, kShellSort, kSelectSort}) {
    Load({4321});
    ScriptedHost host(698);
    const Outcome o = RunRecorded(host, verfahren);
    EXPECT_EQ(o.values, ValueList{4321});
    EXPECT_EQ(o.vergleiche, 0);
    EXPECT_EQ(feld[0], 0) << "no pass, so no sentinel";
  }
}

// Every routine sorts every arrangement into a permutation of its input, with the figures that
// hold whatever the values. The drawing host runs the animation paths too.
using FigureLaw = void (*)(int64_t n, int64_t inversions, const Outcome& o);

struct Routine {
  const char* name;
  int32_t verfahren;
  FigureLaw law;
};

void PrintTo(const Routine& r, std::ostream* os) {
  *os << r.name;
}

const Routine kRoutines[] = {
    {"InsertSort", kInsertSort,
     [](int64_t n, int64_t inversions, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, (n - 1) + inversions);
       EXPECT_EQ(o.tauschungen, 2 * (n - 1) + inversions);
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    {"InsertSortBinary", kInsertSortBinary,
     [](int64_t n, int64_t inversions, const Outcome& o) {
       EXPECT_EQ(o.tauschungen, (n - 1) + inversions);
       EXPECT_GE(o.vergleiche, 2 * (n - 1));
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    {"ShellSort", kShellSort,
     [](int64_t n, int64_t, const Outcome& o) {
       EXPECT_EQ(o.dispatches, ShellInsertions(static_cast<int32_t>(n)));
       EXPECT_EQ(o.tauschungen, o.vergleiche + o.dispatches);
     }},
    {"SelectSort", kSelectSort,
     [](int64_t n, int64_t, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.tauschungen, 2 * n);
       EXPECT_EQ(o.dispatches, n);
     }},
};

class InsertionArrangements
    : public InsertionSorts,
      public ::testing::WithParamInterface<std::tuple<Routine, int32_t, int32_t>> {};

TEST_P(InsertionArrangements, SortIntoAPermutation) {
  const auto& [routine, n, arrangement] = GetParam();
  Arrange(n, arrangement);
  const ValueList input = Values();
  ScriptedHost host(698);
  host.RepaintWholePlot();
  const Outcome o = RunRecorded(host, routine.verfahren);
  ValueList expected = input;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(o.values, expected);
  routine.law(n, Inversions(input), o);
}

std::string CaseName(const ::testing::TestParamInfo<InsertionArrangements::ParamType>& info) {
  const Routine& routine = std::get<0>(info.param);
  return std::string(routine.name) + "_" + std::to_string(std::get<1>(info.param)) +
         "_Arrangement" + std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Insertion, InsertionArrangements,
                         ::testing::Combine(::testing::ValuesIn(kRoutines),
                                            ::testing::Values(200, 333, 1000),
                                            ::testing::Range(0, 8)),
                         CaseName);

}  // namespace
