// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows of a watched run follows the steps alone, forwards and backwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/value_set.h"
#include "run/insight.h"
#include "run/marker.h"
#include "run/shown_run.h"
#include "run/step.h"

namespace {

// A run on positions 0..4 (0 the sentinel slot) that starts as 0, 30, 10, 20, 40.
const sfeld kStart{0, 30, 10, 20, 40};

struct StepCase {
  const char* what;
  Step step;
  // Positions 0..4 after it.
  sfeld values;
};

// An insertion of 10 and an exchange, with the silent steps between them, as a watched
// Insert-Sort and a Select-Sort would log them.
const std::vector<StepCase> kSteps{
    {"take 10 into hand", Step::Taken(2, 10, {0, 0}), {0, 30, 10, 20, 40}},
    {"the sentinel", Step::Placed(0, 0, 10, Step::kNone, {0, 1}), {10, 30, 10, 20, 40}},
    {"compare 30 with the held 10",
     Step::Compared({1, Comparison::kNone, 10}, {1, 1}),
     {10, 30, 10, 20, 40}},
    {"shift 30 up", Step::Placed(2, 10, 30, 1, {1, 2}), {10, 30, 30, 20, 40}},
    {"a search's count", Step::Counted({2, 2}), {10, 30, 30, 20, 40}},
    {"10 from the hand", Step::Placed(1, 30, 10, Step::kNone, {2, 3}), {10, 10, 30, 20, 40}},
    {"exchange 30 and 20", Step::Exchanged(2, 3, 30, 20, {3, 5}), {10, 10, 20, 30, 40}},
    {"exchange 40 with itself", Step::Exchanged(4, 4, 40, 40, {3, 7}), {10, 10, 20, 30, 40}},
    {"redraw 20", Step::Redrawn(2, 20, {3, 7}), {10, 10, 20, 30, 40}},
};

TEST(ShownRun, ShowsEachStepsValuesAndCounts) {
  ShownRun shown;
  shown.Begin(kStart, {0, 0});
  for (const StepCase& c : kSteps) {
    shown.Show(c.step);
    EXPECT_EQ(shown.Values(), c.values) << c.what;
    EXPECT_EQ(shown.CountsShown(), c.step.after) << c.what;
  }
}

TEST(ShownRun, TakesEveryStepBackToTheStartAndShowsThemAgain) {
  ShownRun shown;
  shown.Begin(kStart, {0, 0});
  for (const StepCase& c : kSteps)
    shown.Show(c.step);

  for (size_t k = kSteps.size(); k-- > 0;) {
    EXPECT_EQ(shown.Values(), kSteps[k].values) << "back before " << kSteps[k].what;
    EXPECT_EQ(*shown.Current(), kSteps[k].step);
    ASSERT_TRUE(shown.Back());
  }
  EXPECT_EQ(shown.Values(), kStart);
  EXPECT_EQ(shown.CountsShown(), (Counts{0, 0}));
  EXPECT_EQ(shown.Current(), nullptr);
  EXPECT_FALSE(shown.Back()) << "the first step shown is as far back as it goes";

  for (const StepCase& c : kSteps) {
    ASSERT_TRUE(shown.Forward());
    EXPECT_EQ(shown.Values(), c.values) << "forward to " << c.what;
  }
  EXPECT_FALSE(shown.Forward());
}

// A step shown while others are taken back comes after all of them.
TEST(ShownRun, ANewStepFollowsTheStepsTakenBack) {
  ShownRun shown;
  shown.Begin(kStart, {0, 0});
  shown.Show(Step::Exchanged(1, 2, 30, 10, {1, 2}));
  ASSERT_TRUE(shown.Back());
  shown.Show(Step::Exchanged(3, 4, 20, 40, {2, 4}));
  EXPECT_EQ(shown.Values(), (sfeld{0, 10, 30, 40, 20}));
  EXPECT_EQ(shown.StepsBack(), 0u);
  EXPECT_EQ(shown.StepsKept(), 2u);
}

// A repaint shows values the steps did not make (direct writes); going back over it shows the
// values before it again.
TEST(ShownRun, GoesBackAndForthOverARepaint) {
  ShownRun shown;
  shown.Begin(kStart, {0, 0});
  const sfeld repainted{0, 1, 2, 3, 4};
  shown.Show(Step::Placed(1, 30, 50, Step::kNone, {0, 1}));
  shown.Show(Step::Repainted(0, {0, 1}), &repainted);
  EXPECT_EQ(shown.Values(), repainted);
  ASSERT_TRUE(shown.Back());
  EXPECT_EQ(shown.Values(), (sfeld{0, 50, 10, 20, 40}));
  ASSERT_TRUE(shown.Forward());
  EXPECT_EQ(shown.Values(), repainted);
}

// Steps beyond the history's length are forgotten from the oldest on: going back ends there,
// with the values and counts of that moment.
TEST(ShownRun, ForgetsTheOldestStepsBeyondItsHistory) {
  ShownRun shown;
  shown.Begin(sfeld{0, 1, 2}, {0, 0});
  const int64_t total = static_cast<int64_t>(ShownRun::kHistory) + 3;
  for (int64_t k = 1; k <= total; ++k)
    shown.Show(Step::Exchanged(1, 2, k % 2 == 1 ? 1 : 2, k % 2 == 1 ? 2 : 1, {0, 2 * k}));
  EXPECT_EQ(shown.StepsKept(), ShownRun::kHistory);
  while (shown.Back()) {
  }
  EXPECT_EQ(shown.StepsBack(), ShownRun::kHistory);
  EXPECT_EQ(shown.CountsShown(),
            (Counts{0, 2 * (total - static_cast<int64_t>(ShownRun::kHistory))}));
  // An odd number of exchanges of the two values were forgotten.
  EXPECT_EQ(shown.Values(), (sfeld{0, 2, 1}));
}

// A step that names a position outside the array changes nothing there.
TEST(ShownRun, IgnoresPositionsOutsideTheArray) {
  ShownRun shown;
  shown.Begin(sfeld{0, 1}, {0, 0});
  shown.Show(Step::Placed(5, 0, 9, Step::kNone, {0, 1}));
  EXPECT_EQ(shown.Values(), (sfeld{0, 1}));
  ASSERT_TRUE(shown.Back());
  EXPECT_EQ(shown.Values(), (sfeld{0, 1}));
}

// What the markers told goes back and forth with the steps: a step back over a marker shows what
// was known before it, calls and returns included.
TEST(ShownRun, KeepsWhatTheMarkersToldForwardsAndBackwards) {
  auto marker = [](Marker kind, int32_t a, int32_t b = Step::kNone, int32_t c = Step::kNone) {
    return Step::Marked(kind, a, b, c, {0, 0});
  };
  const std::vector<Step> steps{
      marker(Marker::kCall, 1, 4),          marker(Marker::kPivot, 20),
      marker(Marker::kCall, 1, 2),          marker(Marker::kPass, 3),
      marker(Marker::kReturn, Step::kNone), marker(Marker::kVariable, 1, 17),
      marker(Marker::kHeap, 1, 3, 1),
  };
  ShownRun shown;
  shown.Begin(kStart, {0, 0});
  std::vector<Insight> known{shown.Known()};
  for (const Step& step : steps) {
    shown.Show(step);
    known.push_back(shown.Known());
  }
  EXPECT_EQ(known[2].pivot, 20);
  EXPECT_EQ(known[3].Range(), (Span{1, 2}));
  EXPECT_EQ(known[3].pivot, Step::kNone) << "a pivot belongs to its call";
  EXPECT_EQ(known[5].Range(), (Span{1, 4})) << "the inner call returned";
  EXPECT_EQ(known[6].variables[1], 17);
  EXPECT_EQ(known[7].heap, (Span{1, 3}));
  EXPECT_TRUE(known[7].heapWhole);
  for (size_t k = steps.size(); k-- > 0;) {
    ASSERT_TRUE(shown.Back());
    EXPECT_EQ(shown.Known(), known[k]) << "back over marker " << k;
  }
  for (size_t k = 1; k <= steps.size(); ++k) {
    ASSERT_TRUE(shown.Forward());
    EXPECT_EQ(shown.Known(), known[k]) << "forward over marker " << k - 1;
  }
}

// A step back takes back a counted step with what goes with it (the silent steps before it, any
// after it, and redraws that share its counts), so that the screen shows the counted step before
// it as it showed it.
TEST(ShownRun, GoesBackACountedStepAtATime) {
  ShownRun shown;
  shown.Begin(kStart, {0, 0});
  shown.Show(Step::Compared({1, 2, Comparison::kNone}, {1, 0}));
  shown.Show(Step::Marked(Marker::kPass, 1, Step::kNone, Step::kNone, {1, 0}));
  shown.Show(Step::Exchanged(1, 2, 30, 10, {1, 2}));
  shown.Show(Step::Redrawn(1, 10, {1, 2}));
  shown.Show(Step::Marked(Marker::kPass, 2, Step::kNone, Step::kNone, {1, 2}));
  ASSERT_TRUE(shown.BackOneStep());
  EXPECT_EQ(shown.CountsShown(), (Counts{1, 0}));
  EXPECT_EQ(shown.Values(), kStart);
  EXPECT_EQ(shown.Known().pass, 0) << "the marker before the exchange went with it";
  EXPECT_EQ(shown.LastOperation()->kind, Step::Kind::kComparison);
  EXPECT_EQ(shown.NextTakenBack()->kind, Step::Kind::kMarker);
  EXPECT_EQ(shown.NextTakenBackOperation()->kind, Step::Kind::kExchange);
  EXPECT_FALSE(shown.BackOneStep()) << "the first counted step stays";
  EXPECT_EQ(shown.CountsShown(), (Counts{1, 0}));
}

// Silent steps do not use up the history: it keeps its steps that count, up to a bound on all.
TEST(ShownRun, KeepsItsHistoryOfCountedStepsBesideSilentOnes) {
  ShownRun shown;
  shown.Begin(sfeld{0, 1, 2}, {0, 0});
  for (int64_t k = 1; k <= static_cast<int64_t>(ShownRun::kHistory); ++k) {
    shown.Show(Step::Taken(1, 1, {k - 1, 0}));
    shown.Show(Step::Compared({1, 2, Comparison::kNone}, {k, 0}));
  }
  EXPECT_EQ(shown.OperationsKept(), ShownRun::kHistory);
  EXPECT_EQ(shown.StepsKept(), 2 * ShownRun::kHistory);
}

}  // namespace
