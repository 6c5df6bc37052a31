// SPDX-License-Identifier: GPL-3.0-or-later
// What every algorithm of the algorithm table does alike, one table of named rows per behaviour:
// it sorts every arrangement, handles a single value, makes the figures its rows give, stops at
// the yield point that finds stop set, and leaves the values to a run started in that yield
// point. What only one family does stays in that family's test file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/run_state.h"
#include "data/value_set.h"
#include "run/algorithm_table.h"
#include "support/case_names.h"
#include "support/expected_counts.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"

namespace {

// What a run does after the yield point that finds stop set.
enum class AfterStop {
  // Returns at once: nothing more is compared, moved or dispatched.
  kReturns,
  // The levels above the yield point still dispatch on their way out, but compare and move
  // nothing.
  kUnwindsDispatching,
  // Returns, and trades the values that the padding displaced back into 1..anzahl.
  kTradesPaddingBack,
  // The callers still finish their pending steps, which compare and may exchange.
  kFinishesPendingSteps,
};

// Figures that hold whatever the values: checked on a complete run over n values.
using FigureLaw = void (*)(int64_t n, const ValueList& input, const Outcome& o);

// Comparisons and moves on a single value.
struct OneValueFigures {
  int64_t vergleiche;
  int64_t tauschungen;
};

constexpr OneValueFigures kNothingCounted{0, 0};
constexpr OneValueFigures kExchangedWithItself{0, 2};
constexpr OneValueFigures kComparedWithItself{1, 0};

// What the tables below know of an algorithm beyond its row in the algorithm table.
struct Traits {
  int32_t number;
  // The counts at which it sorts every arrangement.
  std::vector<int32_t> counts;
  AfterStop afterStop;
  OneValueFigures onOneValue;
  FigureLaw law = nullptr;
};

// The least count the window offers, odd counts, and round ones.
const std::vector<int32_t> kCounts = {200, 333, 999, 1000};
// Bubble-Sort 1's law on the inversions has been checked at 600 values since its first test;
// both bubble sorts keep that count.
const std::vector<int32_t> kBubbleCounts = {200, 333, 600, 999, 1000};
// Stooge-Sort's work grows faster than the square of the count.
const std::vector<int32_t> kSmallCounts = {50, 200};

const Traits kTraits[] = {
    {kBubbleSort1, kBubbleCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList& input, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.tauschungen, 2 * Inversions(input));
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    // Exchanges with the fixed position are not the inversions: no law for the moves.
    {kBubbleSort2, kBubbleCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList&, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    // Every pass ends by exchanging its last position, with itself if need be.
    {kJumpSort, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList& input, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.tauschungen, 2 * Inversions(input) + 2 * (n - 1));
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    {kRippleSort, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList&, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1));
       EXPECT_GE(o.tauschungen, 2 * (n - 1));
       EXPECT_EQ(o.dispatches, n);
     }},
    {kSimpleSort, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList&, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    {kShakerSort, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList& input, const Outcome& o) {
       EXPECT_EQ(o.tauschungen, 2 * Inversions(input));
       EXPECT_GE(o.vergleiche, n - 1);
       EXPECT_LE(o.dispatches, n / 2 + 1);
     }},
    // Per pass one sentinel and one placement, plus one comparison and one move per greater
    // value in front.
    {kInsertSort, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList& input, const Outcome& o) {
       const int64_t inversions = Inversions(input);
       EXPECT_EQ(o.vergleiche, (n - 1) + inversions);
       EXPECT_EQ(o.tauschungen, 2 * (n - 1) + inversions);
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    {kInsertSortBinary, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList& input, const Outcome& o) {
       EXPECT_EQ(o.tauschungen, (n - 1) + Inversions(input));
       EXPECT_GE(o.vergleiche, 2 * (n - 1));
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    // Only comparisons that move a value count; every insertion is a yield point.
    {kShellSort, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList&, const Outcome& o) {
       EXPECT_EQ(o.dispatches, ShellInsertions(static_cast<int32_t>(n)));
       EXPECT_EQ(o.tauschungen, o.vergleiche + o.dispatches);
     }},
    // Every pass exchanges, with itself if need be: a single value is exchanged with itself.
    {kSelectSort, kCounts, AfterStop::kReturns, kExchangedWithItself,
     [](int64_t n, const ValueList&, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.tauschungen, 2 * n);
       EXPECT_EQ(o.dispatches, n);
     }},
    // One dispatch per sift.
    {kHeapSort, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList&, const Outcome& o) { EXPECT_EQ(o.dispatches, n / 2 + n - 1); }},
    // One dispatch per sorting step, and one after the construction.
    {kHeapSortBottomUp, kCounts, AfterStop::kReturns, kNothingCounted,
     [](int64_t n, const ValueList&, const Outcome& o) { EXPECT_EQ(o.dispatches, n); }},
    // Every call exchanges one element, with itself if need be.
    {kQuickSort, kCounts, AfterStop::kUnwindsDispatching, kExchangedWithItself},
    {kBSort, kCounts, AfterStop::kFinishesPendingSteps, kNothingCounted},
    {kCombSort, kCounts, AfterStop::kReturns, kNothingCounted},
    // One comparison per call, even on a single value.
    {kStoogeSort, kSmallCounts, AfterStop::kReturns, kComparedWithItself,
     [](int64_t n, const ValueList&, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, StoogeComparisons(static_cast<int32_t>(n)));
       // A yield point after every exchange, and more when the clock says so.
       EXPECT_GE(o.dispatches, o.tauschungen / 2);
     }},
    // The padding lies beyond the values, sorted as the largest, and needs no repaint.
    {kBitonicSort, kCounts, AfterStop::kTradesPaddingBack, kNothingCounted,
     [](int64_t n, const ValueList&, const Outcome& o) {
       const int32_t a = PaddedLength(static_cast<int32_t>(n));
       EXPECT_EQ(o.vergleiche, BitonicComparisons(a));
       EXPECT_EQ(o.dispatches, a - 1);
       EXPECT_TRUE(std::all_of(feld.begin() + n + 1, feld.begin() + a + 1,
                               [](int32_t v) { return v == kPaddingValue; }));
       EXPECT_EQ(o.repaints, 0);
     }},
    {kOetSort, kCounts, AfterStop::kUnwindsDispatching, kNothingCounted,
     [](int64_t n, const ValueList&, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.dispatches, n);
     }},
};

const Traits* FindTraits(int32_t number) {
  for (const Traits& traits : kTraits)
    if (traits.number == number) return &traits;
  return nullptr;
}

std::vector<int32_t> AlgorithmNumbers() {
  std::vector<int32_t> numbers;
  for (const Algorithm& algorithm : kAlgorithms)
    numbers.push_back(algorithm.number);
  return numbers;
}

// Every algorithm of the table has its row of traits, leaves a single value where it is and
// keeps off position 0.
class OneValue : public RunFixture, public ::testing::WithParamInterface<int32_t> {};

TEST_P(OneValue, StaysWithTheFiguresOfItsRow) {
  const Traits* traits = FindTraits(GetParam());
  ASSERT_NE(traits, nullptr) << "every algorithm of the table needs its row of traits here";
  Load({4321});
  ScriptedHost host(698);
  const Outcome o = RunRecorded(host, GetParam());
  EXPECT_EQ(o.values, ValueList{4321});
  EXPECT_EQ(o.vergleiche, traits->onOneValue.vergleiche);
  EXPECT_EQ(o.tauschungen, traits->onOneValue.tauschungen);
  EXPECT_EQ(feld[0], 0) << "no pass, so no sentinel";
}

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, OneValue, ::testing::ValuesIn(AlgorithmNumbers()),
                         [](const auto& info) { return AlgorithmName(info.param); });

// Every algorithm sorts every arrangement at its counts into a permutation of its input, with
// the figures its law gives. The plot shows the values at the start, as in the window, so the
// animation erases real marks.
struct ArrangementCase {
  int32_t number;
  int32_t count;
  int32_t arrangement;
};

std::string NameOf(const ArrangementCase& c) {
  return AlgorithmName(c.number) + "_" + ArrangementName(c.arrangement) + "_" +
         std::to_string(c.count);
}

void PrintTo(const ArrangementCase& c, std::ostream* os) {
  *os << NameOf(c);
}

std::vector<ArrangementCase> ArrangementCases() {
  std::vector<ArrangementCase> cases;
  for (const Algorithm& algorithm : kAlgorithms) {
    const Traits* traits = FindTraits(algorithm.number);
    if (traits == nullptr) continue;  // OneValue names the missing row
    for (const int32_t count : traits->counts)
      for (int32_t arrangement = kUnsortiert; arrangement <= kAlternierend; ++arrangement)
        cases.push_back({algorithm.number, count, arrangement});
  }
  return cases;
}

class SortsEveryArrangement : public RunFixture,
                              public ::testing::WithParamInterface<ArrangementCase> {};

TEST_P(SortsEveryArrangement, IntoAPermutationOfItsInput) {
  const ArrangementCase& c = GetParam();
  ASSERT_LE(c.count, FindAlgorithm(c.number)->largestTestCount);
  Generate(c.count, c.arrangement);
  const ValueList input = Values();
  ScriptedHost host(698);
  host.RepaintWholePlot();
  const Outcome o = RunRecorded(host, c.number);
  EXPECT_EQ(o.values, SortedCopy(input));
  if (const FigureLaw law = FindTraits(c.number)->law) law(c.count, input, o);
}

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, SortsEveryArrangement,
                         ::testing::ValuesIn(ArrangementCases()),
                         [](const auto& info) { return NameOf(info.param); });

// Figures of complete runs, drawn nowhere.
struct FiguresCase {
  int32_t number;
  int32_t arrangement;
  int32_t n;
  int64_t vergleiche;
  // Not given where it depends on the values.
  std::optional<int64_t> tauschungen;
  int64_t dispatches;
};

std::string NameOf(const FiguresCase& c) {
  return AlgorithmName(c.number) + "_" + ArrangementName(c.arrangement) + "_" + std::to_string(c.n);
}

void PrintTo(const FiguresCase& c, std::ostream* os) {
  *os << NameOf(c);
}

class WholeRunFigures : public RunFixture, public ::testing::WithParamInterface<FiguresCase> {};

TEST_P(WholeRunFigures, AsTheRowGivesThem) {
  const FiguresCase& c = GetParam();
  Arrange(c.n, c.arrangement);
  ScriptedHost host;
  const Outcome o = RunRecorded(host, c.number);
  EXPECT_EQ(o.vergleiche, c.vergleiche);
  if (c.tauschungen) {
    EXPECT_EQ(o.tauschungen, *c.tauschungen);
  }
  EXPECT_EQ(o.dispatches, c.dispatches);
  EXPECT_TRUE(IsSorted());
}

const FiguresCase kWholeRuns[] = {
    // A pass per position, whatever the values; only inversions exchange.
    {kBubbleSort1, kVorsortiert, 1000, 499500, 0, 999},
    {kBubbleSort1, kEntgegengesetzt, 1000, 499500, 999000, 999},
    {kBubbleSort1, kAllEqual, 1000, 499500, 0, 999},
    {kBubbleSort2, kVorsortiert, 1000, 499500, 0, 999},
    {kBubbleSort2, kEntgegengesetzt, 1000, 499500, 999000, 999},
    {kBubbleSort2, kAllEqual, 1000, 499500, 0, 999},
    // Only the exchanges of each pass's last position with itself.
    {kJumpSort, kVorsortiert, 1000, 499500, 1998, 999},
    {kJumpSort, kEntgegengesetzt, 1000, 499500, 1000998, 999},
    {kJumpSort, kAllEqual, 1000, 499500, 1998, 999},
    // 3n - 5 exchanges; equal values are exchanged at every comparison.
    {kRippleSort, kVorsortiert, 1000, 999000, 5990, 1000},
    {kRippleSort, kEntgegengesetzt, 1000, 999000, 1000998, 1000},
    {kRippleSort, kAllEqual, 1000, 999000, 1998000, 1000},
    // Descending: only the mirror pairs; equal: every comparison exchanges.
    {kSimpleSort, kVorsortiert, 1000, 499500, 0, 999},
    {kSimpleSort, kEntgegengesetzt, 1000, 499500, 1000, 999},
    {kSimpleSort, kAllEqual, 1000, 499500, 999000, 999},
    // One downward sweep settles sorted input; descending input needs n div 2 double passes.
    {kShakerSort, kVorsortiert, 1000, 999, 0, 1},
    {kShakerSort, kEntgegengesetzt, 1000, 499500, 999000, 500},
    {kShakerSort, kAllEqual, 1000, 999, 0, 1},
    // Per pass one sentinel and one placement, plus one move per greater value in front.
    {kInsertSort, kVorsortiert, 1000, 999, 1998, 999},
    {kInsertSort, kEntgegengesetzt, 1000, 500499, 501498, 999},
    {kInsertSort, kAllEqual, 1000, 999, 1998, 999},
    {kInsertSortBinary, kVorsortiert, 1000, 9976, 999, 999},
    {kInsertSortBinary, kEntgegengesetzt, 1000, 8986, 500499, 999},
    {kInsertSortBinary, kAllEqual, 1000, 9976, 999, 999},
    // Only comparisons that move a value count; every insertion is a yield point.
    {kShellSort, kVorsortiert, 1000, 0, 7174, 7174},
    {kShellSort, kEntgegengesetzt, 1000, 3022, 10196, 7174},
    {kShellSort, kAllEqual, 1000, 0, 7174, 7174},
    // Every pass exchanges, with itself if need be.
    {kSelectSort, kVorsortiert, 1000, 499500, 2000, 1000},
    {kSelectSort, kEntgegengesetzt, 1000, 499500, 2000, 1000},
    {kSelectSort, kAllEqual, 1000, 499500, 2000, 1000},
    // B-Sort finishes ascending and descending input in its first call: 2n - 2 comparisons, and
    // for descending input one exchange per pair mirrored around the middle.
    {kBSort, kVorsortiert, 200, 398, 0, 1},
    {kBSort, kVorsortiert, 999, 1996, 0, 1},
    {kBSort, kVorsortiert, 1000, 1998, 0, 1},
    {kBSort, kEntgegengesetzt, 200, 398, 200, 1},
    {kBSort, kEntgegengesetzt, 999, 1996, 998, 1},
    {kBSort, kEntgegengesetzt, 1000, 1998, 1000, 1},
    // Bitonic-Sort and Oet-Sort compare and dispatch by the count only, never by the values.
    {kBitonicSort, kUnsortiert, 200, 4608, std::nullopt, 255},
    {kBitonicSort, kUnsortiert, 1000, 28160, std::nullopt, 1023},
    {kBitonicSort, kUnsortiert, 16000, 860160, std::nullopt, 16383},
    {kOetSort, kUnsortiert, 200, 19900, std::nullopt, 200},
    {kOetSort, kUnsortiert, 999, 498501, std::nullopt, 999},
};

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, WholeRunFigures, ::testing::ValuesIn(kWholeRuns),
                         [](const auto& info) { return NameOf(info.param); });

// A stop requested in the k-th dispatch: up to there the run is an undisturbed one, and after
// it the run does what its traits say. Both runs have a clock that stands still, so that they
// reach the same yield points.
struct StopCase {
  int32_t number;
  int32_t arrangement;
  int32_t n;
  int64_t stopAt;
  // The comparisons made by the stop, where the row knows them.
  std::optional<int64_t> vergleiche = std::nullopt;
  // The dispatches in all, where the levels still dispatch on their way out and the row knows
  // how many.
  std::optional<int64_t> dispatches = std::nullopt;
};

std::string NameOf(const StopCase& c) {
  return AlgorithmName(c.number) + "_" + ArrangementName(c.arrangement) + "_" +
         std::to_string(c.n) + "_StopAt" + std::to_string(c.stopAt);
}

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << NameOf(c);
}

class StopsAtAYieldPoint : public RunFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopsAtAYieldPoint, WhereAnUndisturbedRunStoodThen) {
  const StopCase& c = GetParam();
  Arrange(c.n, c.arrangement);
  const ValueList input = Values();

  ScriptedHost reference;
  reference.clock = [] { return 0u; };
  Outcome undisturbed;
  reference.onDispatch = [&](int64_t k) {
    if (k == c.stopAt)
      undisturbed = {Values(), programState.vergleiche, programState.tauschungen, k};
  };
  RunAlgorithm(reference, c.number);
  ASSERT_GT(reference.dispatches, c.stopAt) << "the stop must fall in the middle of the run";

  Load(input);
  ScriptedHost host(698);
  host.clock = [] { return 0u; };
  Outcome atStop;
  host.onDispatch = [&](int64_t k) {
    if (k != c.stopAt) return;
    programState.stop = true;
    atStop = {Values(), programState.vergleiche, programState.tauschungen, k};
  };
  const Outcome o = RunRecorded(host, c.number);
  EXPECT_EQ(atStop.values, undisturbed.values);
  EXPECT_EQ(atStop.vergleiche, undisturbed.vergleiche);
  EXPECT_EQ(atStop.tauschungen, undisturbed.tauschungen);
  EXPECT_EQ(SortedCopy(o.values), SortedCopy(input));
  if (c.vergleiche) {
    EXPECT_EQ(o.vergleiche, *c.vergleiche);
  }

  switch (FindTraits(c.number)->afterStop) {
    case AfterStop::kReturns:
      EXPECT_EQ(o.dispatches, c.stopAt);
      EXPECT_EQ(o.values, atStop.values);
      EXPECT_EQ(o.vergleiche, atStop.vergleiche);
      EXPECT_EQ(o.tauschungen, atStop.tauschungen);
      break;
    case AfterStop::kUnwindsDispatching:
      if (c.dispatches) {
        EXPECT_EQ(o.dispatches, *c.dispatches);
      } else {
        EXPECT_GT(o.dispatches, c.stopAt);
      }
      EXPECT_EQ(o.values, atStop.values);
      EXPECT_EQ(o.vergleiche, atStop.vergleiche);
      EXPECT_EQ(o.tauschungen, atStop.tauschungen);
      break;
    case AfterStop::kTradesPaddingBack:
      EXPECT_EQ(o.dispatches, c.stopAt);
      EXPECT_EQ(o.vergleiche, atStop.vergleiche);
      EXPECT_EQ(o.tauschungen, atStop.tauschungen);
      break;
    case AfterStop::kFinishesPendingSteps:
      EXPECT_GE(o.dispatches, c.stopAt);
      break;
  }
}

const StopCase kStops[] = {
    // Ten passes of 299, 298, ... 290 comparisons.
    {kBubbleSort1, kUnsortiert, 300, 10, 2945},
    {kBubbleSort2, kUnsortiert, 300, 10, 2945},
    {kJumpSort, kUnsortiert, 200, 1},
    {kJumpSort, kEntgegengesetzt, 333, 150},
    {kRippleSort, kUnsortiert, 200, 120},
    // Before the last pass.
    {kRippleSort, kAlternierend, 200, 199},
    {kSimpleSort, kHaelfteVorsortiert, 333, 77},
    {kShakerSort, kUnsortiert, 200, 40},
    {kInsertSort, kAlternierend, 333, 1},
    {kInsertSort, kUnsortiert, 200, 77},
    {kInsertSortBinary, kUnsortiert, 333, 150},
    // In the first gap and in the last.
    {kShellSort, kEntgegengesetzt, 1000, 100},
    {kShellSort, kUnsortiert, 1000, 7000},
    {kSelectSort, kDrittelUnsortiert, 200, 60},
    // Before the last pass.
    {kSelectSort, kUnsortiert, 200, 199},
    {kHeapSort, kUnsortiert, 1000, 1},
    {kHeapSort, kUnsortiert, 1000, 250},
    {kHeapSort, kUnsortiert, 1000, 900},
    {kHeapSortBottomUp, kUnsortiert, 1000, 1},
    {kHeapSortBottomUp, kUnsortiert, 1000, 250},
    {kHeapSortBottomUp, kUnsortiert, 1000, 900},
    // The call that dispatched had callers; each still dispatches on its way out.
    {kQuickSort, kUnsortiert, 1000, 1},
    {kQuickSort, kUnsortiert, 1000, 40},
    {kQuickSort, kUnsortiert, 1000, 300},
    {kBSort, kUnsortiert, 1000, 1},
    {kBSort, kUnsortiert, 1000, 40},
    {kBSort, kUnsortiert, 1000, 300},
    // After the first pass and after ten.
    {kCombSort, kUnsortiert, 1000, 1},
    {kCombSort, kUnsortiert, 1000, 10},
    // After the first block and in the last but one stage.
    {kBitonicSort, kUnsortiert, 1000, 1},
    {kBitonicSort, kUnsortiert, 1000, 1022},
    // Stooge-Sort ends at the next call, which looks at stop on entry.
    {kStoogeSort, kUnsortiert, 200, 1},
    {kStoogeSort, kUnsortiert, 200, 500},
    // Each remaining level of Oet-Sort dispatches once: n dispatches in all.
    {.number = kOetSort, .arrangement = kUnsortiert, .n = 1000, .stopAt = 1, .dispatches = 1000},
    {.number = kOetSort, .arrangement = kUnsortiert, .n = 1000, .stopAt = 37, .dispatches = 1000},
    {.number = kOetSort, .arrangement = kUnsortiert, .n = 999, .stopAt = 998, .dispatches = 999},
};

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, StopsAtAYieldPoint, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return NameOf(info.param); });

// "Abbruch !" and a second click in one dispatch: a complete new run, possibly on a value set
// regenerated with another count, sorts feld inside the stopped run's yield point. The stopped
// run then only unwinds on the sorted values, within the ranges it fixed itself.
struct NestedCase {
  int32_t outer;
  int32_t n;
  int64_t stopAt;
  int32_t nested;
  // 0: the nested run sorts feld as the outer run left it.
  int32_t regeneratedCount = 0;
  // The nested run's comparisons, where the row knows them.
  std::optional<int64_t> nestedVergleiche = std::nullopt;
};

std::string NameOf(const NestedCase& c) {
  std::string name = AlgorithmName(c.outer) + "_" + std::to_string(c.n) + "_StopAt" +
                     std::to_string(c.stopAt) + "_" + AlgorithmName(c.nested);
  if (c.regeneratedCount != 0) name += "_On" + std::to_string(c.regeneratedCount);
  return name;
}

void PrintTo(const NestedCase& c, std::ostream* os) {
  *os << NameOf(c);
}

class NestedRunInAStoppedRun : public RunFixture,
                               public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedRunInAStoppedRun, IsTheLastToTouchTheValues) {
  const NestedCase& c = GetParam();
  Generate(c.n, kUnsortiert);
  ScriptedHost host(698);
  ValueList nestedInput;
  Outcome nested;
  int64_t dispatchesAfterNested = -1;
  host.onDispatch = [&](int64_t k) {
    if (k != c.stopAt) return;
    programState.stop = true;
    if (c.regeneratedCount != 0) Generate(c.regeneratedCount, kUnsortiert);
    nestedInput = Values();
    nested = RunRecorded(host, c.nested);
    dispatchesAfterNested = host.dispatches;
  };
  const Outcome o = RunRecorded(host, c.outer);
  ASSERT_FALSE(nestedInput.empty()) << "the outer run must reach the dispatch";
  EXPECT_TRUE(programState.stop);
  EXPECT_EQ(o.values, SortedCopy(nestedInput));
  // Sorted values are never exchanged.
  EXPECT_EQ(o.tauschungen, nested.tauschungen);
  if (c.nestedVergleiche) {
    EXPECT_EQ(nested.vergleiche, *c.nestedVergleiche);
  }

  switch (FindTraits(c.outer)->afterStop) {
    case AfterStop::kReturns:
    case AfterStop::kTradesPaddingBack:
      // The stopped run dispatched up to its stop and never after the nested run.
      EXPECT_EQ(o.dispatches - nested.dispatches, c.stopAt);
      EXPECT_EQ(host.dispatches, dispatchesAfterNested);
      EXPECT_EQ(o.vergleiche, nested.vergleiche);
      break;
    case AfterStop::kUnwindsDispatching:
      EXPECT_EQ(o.vergleiche, nested.vergleiche);
      break;
    case AfterStop::kFinishesPendingSteps:
      // The pending steps compare, on sorted values.
      EXPECT_GE(o.vergleiche, nested.vergleiche);
      break;
  }
}

const NestedCase kNestedRuns[] = {
    // The nested run makes the comparisons of a whole run of its own, whatever the values.
    {kBubbleSort1, 200, 3, kBubbleSort2, 0, 199 * 200 / 2},
    {kBubbleSort2, 1000, 100, kBubbleSort2},
    {kJumpSort, 1000, 100, kJumpSort},
    {kRippleSort, 1000, 100, kRippleSort},
    {kSimpleSort, 1000, 100, kSimpleSort},
    {kShakerSort, 1000, 100, kShakerSort},
    {kInsertSort, 1000, 100, kInsertSort},
    {kInsertSortBinary, 1000, 100, kInsertSortBinary},
    {kShellSort, 1000, 1000, kShellSort},
    {kSelectSort, 1000, 100, kSelectSort},
    {kHeapSort, 1000, 300, kHeapSortBottomUp},
    {kHeapSortBottomUp, 1000, 300, kHeapSort},
    {kQuickSort, 1000, 200, kQuickSort},
    {kQuickSort, 1000, 200, kBSort, 2000},
    {kBSort, 1000, 200, kBSort},
    {kBSort, 1000, 200, kQuickSort, 2000},
    {kCombSort, 1000, 10, kCombSort},
    {kStoogeSort, 200, 100, kStoogeSort},
    // The nested Bitonic-Sort trades the values back before it pads, so the stopped one finds
    // nothing to trade; after another nested algorithm it has, as the family's tests show.
    {kBitonicSort, 1000, 300, kBitonicSort},
    {kOetSort, 1000, 300, kOetSort},
};

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, NestedRunInAStoppedRun, ::testing::ValuesIn(kNestedRuns),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
