// SPDX-License-Identifier: GPL-3.0-or-later
// The Tafel's timeline: the state at step k is the run's after k counted steps, whether reached
// forwards or backwards; at every yield point it is what a run stopped there shows; equal values
// carry their letters along.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tafel/board_run.h"
#include "data/value_set.h"
#include "run/algorithm_table.h"
#include "run/run_scope.h"
#include "run/sort_run.h"
#include "support/case_names.h"
#include "support/program_state.h"
#include "support/scripted_host.h"

namespace {

// A handful with repeats, as typed on the board.
const std::vector<int32_t> kHandful{12, 5, 19, 5, 3, 17, 8, 8, 1, 14, 20, 2, 9, 5, 11, 16, 0, 7};

struct YieldPointState {
  std::vector<int32_t> values;
  Counts counts;
};

// The values and figures at every yield point of an unpaced run on the program's state, read by
// a scripted host at each dispatch, where a stop request would end the run; and its end.
std::vector<YieldPointState> UnpacedRun(int32_t verfahren, const std::vector<int32_t>& list,
                                        std::vector<int32_t>& end, Counts& endCounts) {
  ResetProgramState();
  sfeld values(kFeldLength, 0);
  std::copy(list.begin(), list.end(), values.begin() + 1);
  const auto count = static_cast<int32_t>(list.size());
  programState.anzahl = count;
  std::vector<YieldPointState> states;
  ScriptedHost host;
  host.clock = [] { return 0u; };
  RunScope scope(programState, values);
  host.onDispatch = [&](int64_t) {
    states.push_back({{values.begin() + 1, values.begin() + count + 1},
                      {programState.vergleiche, programState.tauschungen}});
  };
  SortRun run(host, verfahren);
  const RunFigures figures = run.Perform();
  end.assign(values.begin() + 1, values.begin() + count + 1);
  endCounts = {figures.vergleiche, figures.tauschungen};
  return states;
}

std::vector<int32_t> DataOf(const Board& board, int32_t count) {
  return {board.Values().begin() + 1, board.Values().begin() + count + 1};
}

class EveryAlgorithmOnTheBoard : public ::testing::TestWithParam<Algorithm> {};

TEST_P(EveryAlgorithmOnTheBoard, StandsAtEveryYieldPointWhereAStoppedRunStands) {
  const BoardRun run(GetParam().number, kHandful);
  std::vector<int32_t> end;
  Counts endCounts;
  const std::vector<YieldPointState> stopped =
      UnpacedRun(GetParam().number, kHandful, end, endCounts);

  std::vector<size_t> yieldPoints;
  const auto& steps = run.Recorded().steps.steps;
  for (size_t index = 0; index < steps.size(); ++index)
    if (steps[index].kind == Step::Kind::kMarker &&
        steps[index].MarkerKind() == Marker::kYieldPoint)
      yieldPoints.push_back(index);
  // Stooge-Sort alone passes yield points of its own in a watched run, after so many calls
  // without one (an unwatched one after so long): the stopped run's are among them, in order.
  const bool forcedYieldPoints = GetParam().number == NumberOf("Stooge-Sort");
  if (!forcedYieldPoints) {
    ASSERT_EQ(yieldPoints.size(), stopped.size());
  }

  // Backwards, so that every state is reached by playing the run again from its start.
  Board board(run);
  board.GoTo(run.StepCount());
  size_t unmatched = stopped.size();
  for (size_t y = yieldPoints.size(); y-- > 0;) {
    board.GoTo(run.StepBefore(yieldPoints[y]));
    const YieldPointState here{DataOf(board, run.Count()), board.CountsShown()};
    if (unmatched > 0 && here.values == stopped[unmatched - 1].values &&
        here.counts == stopped[unmatched - 1].counts) {
      --unmatched;
      continue;
    }
    ASSERT_TRUE(forcedYieldPoints) << "yield point " << y << " of " << yieldPoints.size();
  }
  EXPECT_EQ(unmatched, 0u);
  board.GoTo(run.StepCount());
  EXPECT_EQ(DataOf(board, run.Count()), end);
  EXPECT_EQ(board.CountsShown(), endCounts);
  EXPECT_EQ(run.Recorded().counts, endCounts);
}

TEST_P(EveryAlgorithmOnTheBoard, StepKIsTheStateAfterKCountedStepsForwardsAndBackwards) {
  const BoardRun run(GetParam().number, kHandful);
  Board forwards(run);
  Board jumping(run);
  Counts previous;
  for (int64_t k = 0; k <= run.StepCount(); ++k) {
    forwards.GoTo(k);
    EXPECT_EQ(forwards.At(), k);
    if (k > 0) {
      EXPECT_NE(forwards.CountsShown(), previous) << "step " << k;
      EXPECT_EQ(forwards.CountsShown(), run.CountedStep(k)->after) << "step " << k;
      EXPECT_EQ(forwards.Line(),
                run.CountedStep(k)->line != 0 ? run.CountedStep(k)->line : forwards.Line());
    }
    previous = forwards.CountsShown();
    // The same state reached from the end, by playing again from the start.
    jumping.GoTo(run.StepCount());
    jumping.GoTo(k);
    ASSERT_EQ(jumping.Values(), forwards.Values()) << "step " << k;
    ASSERT_EQ(jumping.Known(), forwards.Known()) << "step " << k;
    for (int32_t p = 0; p <= run.HighestPosition(); ++p)
      ASSERT_EQ(jumping.LabelAt(p), forwards.LabelAt(p)) << "step " << k << " position " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, EveryAlgorithmOnTheBoard, ::testing::ValuesIn(kAlgorithms),
                         [](const auto& info) { return AlgorithmName(info.param.number); });

// The letters of the equal values at the end of a run on `list`, left to right.
std::string LettersAtTheEnd(int32_t verfahren, const std::vector<int32_t>& list, int32_t value) {
  const BoardRun run(verfahren, list);
  Board board(run);
  board.GoTo(run.StepCount());
  std::string letters;
  for (int32_t p = 1; p <= run.Count(); ++p)
    if (board.Values()[static_cast<size_t>(p)] == value) letters += board.LabelAt(p).back();
  return letters;
}

// Four fives among other values, in several orders.
const std::vector<std::vector<int32_t>> kSamples{
    kHandful,
    {5, 9, 5, 1, 5, 0, 5, 3},
    {9, 8, 7, 5, 5, 6, 5, 4, 3, 5, 2, 1},
    {5, 5, 5, 5, 1, 2, 3, 4, 6, 7, 8, 9, 0},
};

// The sorts that keep equal values in the order they came in, on every sample.
constexpr int32_t kStable[] = {
    NumberOf("Bubble-Sort 1"), NumberOf("Insert-Sort"), NumberOf("Insert-Sort (binär)"),
    NumberOf("Jump-Sort"),     NumberOf("Oet-Sort"),    NumberOf("Shaker-Sort"),
};

TEST(LettersOnTheBoard, EqualValuesAreLetteredInTheOrderOfTheirStart) {
  const BoardRun run(NumberOf("Bubble-Sort 1"), {3, 7, 3, 3, 9});
  Board board(run);
  EXPECT_EQ(board.LabelAt(1), "3a");
  EXPECT_EQ(board.LabelAt(2), "7");
  EXPECT_EQ(board.LabelAt(3), "3b");
  EXPECT_EQ(board.LabelAt(4), "3c");
}

TEST(LettersOnTheBoard, StableSortsKeepTheOrderOfEqualValues) {
  for (const int32_t verfahren : kStable)
    for (const std::vector<int32_t>& sample : kSamples) {
      const std::string letters = LettersAtTheEnd(verfahren, sample, 5);
      EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end()))
          << AlgorithmName(verfahren) << ": " << letters;
    }
}

TEST(LettersOnTheBoard, RippleSortTurnsEqualValuesAround) {
  EXPECT_EQ(LettersAtTheEnd(NumberOf("Ripple-Sort"), kSamples[1], 5), "dcba");
}

TEST(LettersOnTheBoard, NoValueIsLostOrDoubledInAnySort) {
  for (const Algorithm& algorithm : kAlgorithms)
    for (const std::vector<int32_t>& sample : kSamples) {
      const BoardRun run(algorithm.number, sample);
      Board board(run);
      board.GoTo(run.StepCount());
      std::vector<int32_t> origins;
      for (int32_t p = 1; p <= run.Count(); ++p)
        origins.push_back(board.OriginAt(p));
      std::sort(origins.begin(), origins.end());
      for (int32_t p = 1; p <= run.Count(); ++p)
        EXPECT_EQ(origins[static_cast<size_t>(p - 1)], p) << algorithm.caption;
    }
}

}  // namespace

namespace {

// Hand-made steps, as an algorithm could tell them, with the counts after each.
struct Told {
  RecordedRun run;
  Counts counts;

  Told& Compare(int32_t a, int32_t b) {
    ++counts.vergleiche;
    return Add(Step::Compared({a, b, Step::kNone}, counts));
  }
  Told& Exchange(int32_t a, int32_t b, int32_t va, int32_t vb) {
    counts.tauschungen += 2;
    return Add(Step::Exchanged(a, b, va, vb, counts));
  }
  Told& Place(int32_t at, int32_t old, int32_t value, int32_t from) {
    ++counts.tauschungen;
    return Add(Step::Placed(at, old, value, from, counts));
  }
  Told& Take(int32_t at, int32_t value) { return Add(Step::Taken(at, value, counts)); }
  Told& CountOnly() {
    ++counts.vergleiche;
    return Add(Step::Counted(counts));
  }
  Told& Redraw(int32_t at, int32_t value) { return Add(Step::Redrawn(at, value, counts)); }
  Told& Variable(int32_t number, int32_t value) {
    return Add(Step::Marked(Marker::kVariable, number, value, Step::kNone, counts));
  }
  Told& Tell(Event event) {
    return Add(Step::Marked(Marker::kEvent, static_cast<int32_t>(event), Step::kNone, Step::kNone,
                            counts));
  }
  Told& Add(Step step) {
    run.steps.steps.push_back(step);
    run.counts = counts;
    return *this;
  }
};

TEST(BoardOfToldSteps, AStepShowsTheSilentStepsBeforeItAndTheRedrawsAfterIt) {
  Told told;
  told.Variable(0, 1)
      .Compare(1, 2)
      .Redraw(1, 7)
      .Variable(0, 2)
      .Tell(Event::kPassDone)
      .Compare(2, 3)
      .Exchange(2, 3, 9, 4)
      .Variable(0, 3);
  const BoardRun run(NumberOf("Bubble-Sort 1"), {7, 9, 4}, told.run);
  ASSERT_EQ(run.StepCount(), 3);
  // Step 0 is the start: the variable told before the first comparison goes with it.
  EXPECT_EQ(run.EndOf(0), 0u);
  EXPECT_EQ(run.EndOf(1), 3u);
  EXPECT_EQ(run.EndOf(2), 6u);
  EXPECT_EQ(run.EndOf(3), 8u);
  Board board(run);
  board.GoTo(1);
  EXPECT_EQ(board.Known().variables[0], 1);
  board.GoTo(2);
  EXPECT_EQ(board.Known().variables[0], 2);
  EXPECT_EQ(board.CountsShown(), (Counts{2, 0}));
  // The last step takes in what follows it.
  board.GoTo(3);
  EXPECT_EQ(board.Known().variables[0], 3);
  EXPECT_EQ(board.Values()[2], 4);
  EXPECT_EQ(board.Values()[3], 9);
  // The pass ends after step 1, before step 2.
  EXPECT_TRUE(run.Tells(1, Event::kPassDone));
  EXPECT_FALSE(run.Tells(2, Event::kPassDone));
  EXPECT_EQ(run.EventsTold(), std::vector<Event>{Event::kPassDone});
  // A yield point told after the exchange stands at step 3.
  EXPECT_EQ(run.StepBefore(7), 3);
  EXPECT_EQ(run.StepBefore(6), 2);
}

TEST(BoardOfToldSteps, ACountWithoutPositionGoesWithTheOperationAfterIt) {
  Told told;
  told.Take(2, 3).CountOnly().Compare(1, 2).Place(1, 8, 3, Step::kNone);
  const BoardRun run(NumberOf("Insert-Sort (binär)"), {8, 3}, told.run);
  ASSERT_EQ(run.StepCount(), 2);
  Board board(run);
  board.GoTo(1);
  EXPECT_EQ(board.CountsShown(), (Counts{2, 0}));
  EXPECT_EQ(board.LastOperation()->kind, Step::Kind::kComparison);
}

TEST(BoardOfToldSteps, ValuesFromTheHandKeepWhereTheyStarted) {
  // As Heapsort (Bottom-Up) climbs: 5 is taken, 9 moves down over it, 6 is taken and 5 placed
  // where 6 was; the sentinel slot gets a copy of a held value and leaves it in hand.
  Told told;
  told.Take(3, 5)
      .Place(3, 5, 9, 1)
      .Take(2, 6)
      .Place(2, 6, 5, Step::kNone)
      .Place(0, 0, 6, Step::kNone)
      .Place(1, 9, 6, Step::kNone)
      .Place(4, 0, kPaddingValue, Step::kNone);
  const BoardRun run(NumberOf("Heapsort (Bottom-Up)"), {9, 6, 5}, told.run);
  Board board(run);
  board.GoTo(run.StepCount());
  EXPECT_EQ(board.OriginAt(3), 1);
  EXPECT_EQ(board.OriginAt(2), 3);
  EXPECT_EQ(board.OriginAt(0), 2);
  EXPECT_EQ(board.OriginAt(1), 2);
  EXPECT_EQ(board.OriginAt(4), kPaddingOrigin);
  EXPECT_EQ(board.LabelAt(4), "32767");
  EXPECT_TRUE(run.UsesSentinel());
  EXPECT_EQ(run.HighestPosition(), 4);
}

}  // namespace

namespace {

TEST(BoardOfBitonicSort, ShowsItsPaddingBeyondTheValuesFromTheStepItIsWritten) {
  const BoardRun run(NumberOf("Bitonic-Sort"), {5, 3, 8, 3, 1});
  EXPECT_EQ(run.HighestPosition(), 8);
  EXPECT_FALSE(run.UsesSentinel());
  Board board(run);
  EXPECT_EQ(board.LabelAt(6), "");
  board.GoTo(1);
  for (int32_t p = 6; p <= 8; ++p) {
    EXPECT_EQ(board.OriginAt(p), kPaddingOrigin) << p;
    EXPECT_EQ(board.LabelAt(p), "32767") << p;
  }
  board.GoTo(run.StepCount());
  for (int32_t p = 1; p <= 5; ++p)
    EXPECT_GE(board.OriginAt(p), 1) << p;
  for (int32_t p = 6; p <= 8; ++p)
    EXPECT_EQ(board.OriginAt(p), kPaddingOrigin) << p;
}

}  // namespace
