// SPDX-License-Identifier: GPL-3.0-or-later
// Runs paced for watching: the host's clock is driven by the test, each wait of a playback moving
// it on by the time the wait asks for (and, where a test says so, each stretch of the algorithm
// between yield points by the time its work takes), so the tests never sleep.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/raster.h"
#include "plot/comparison_overlay.h"
#include "run/algorithm_table.h"
#include "run/player.h"
#include "run/tempo.h"
#include "support/case_names.h"
#include "support/numbers.h"
#include "support/repainted_plot.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/waited_time.h"

namespace {

// A drawing host whose clock moves while a paced run waits and, if a test says so, while the
// algorithm works its way to a yield point.
class PacedHost : public ScriptedHost {
 public:
  explicit PacedHost(int64_t rate) : ScriptedHost(698) {
    clock = [this] { return now; };
    onWait = [this](uint32_t milliseconds) {
      now += MillisecondsWaited(milliseconds);
      if (duringWait) duringWait(waits);
    };
    player.SetRate(rate, now);
  }

  // Every yield point is reached this long after the one before (or the run's start), the time
  // the algorithm's own work takes between them; its playback starts then.
  bool DispatchDue(uint64_t work) override {
    now += unpacedMilliseconds;
    yieldPoints.push_back({now, static_cast<int64_t>(work)});
    return true;
  }

  struct YieldPoint {
    uint32_t tick;
    // The run's steps so far, which its playback shows.
    int64_t steps;
  };

  uint32_t now = 1000;
  uint32_t unpacedMilliseconds = 0;
  std::vector<YieldPoint> yieldPoints;
  // Runs after the k-th wait, as a dispatch inside it would.
  std::function<void(int64_t)> duringWait;
};

// The steps the live figures showed, and when on the host's clock.
struct ShownSteps {
  uint32_t tick;
  int64_t steps;
};

void WatchFigures(PacedHost& host, std::vector<ShownSteps>& shown) {
  host.onFigures = [&host, &shown](uint32_t, int64_t v, int64_t t) {
    shown.push_back({host.now, v + t});
  };
}

// How many steps the figures moved on by in the first frame of the playback starting at
// `start`, against what they showed before it.
int64_t StepsInFirstFrame(const std::vector<ShownSteps>& shown, uint32_t start) {
  int64_t before = 0;
  int64_t after = 0;
  for (const ShownSteps& s : shown) {
    if (s.tick < start) before = s.steps;
    if (s.tick <= start + Player::kFrameMs) after = std::max(after, s.steps);
  }
  return std::max<int64_t>(after - before, 0);
}

// What a run shows the world: the values and counts at every dispatch, and at its end.
struct Observed {
  std::vector<ValueList> valuesAtDispatch;
  std::vector<int64_t> stepsAtDispatch;
  ValueList values;
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
  Raster plot;
};

Observed Observe(PacedHost& host, int32_t verfahren) {
  Observed seen;
  host.onDispatch = [&seen](int64_t) {
    seen.valuesAtDispatch.push_back(Values());
    seen.stepsAtDispatch.push_back(programState.vergleiche + programState.tauschungen);
  };
  host.RepaintWholePlot();
  RunAlgorithm(host, verfahren);
  seen.values = Values();
  seen.vergleiche = programState.vergleiche;
  seen.tauschungen = programState.tauschungen;
  seen.plot = host.Plot();
  return seen;
}

// Whether every dispatch of `fewer` comes among those of `more`, in order, with its steps and
// values.
::testing::AssertionResult DispatchesAmong(const Observed& fewer, const Observed& more) {
  size_t found = 0;
  for (size_t k = 0; k < more.stepsAtDispatch.size() && found < fewer.stepsAtDispatch.size(); ++k) {
    if (more.stepsAtDispatch[k] == fewer.stepsAtDispatch[found] &&
        more.valuesAtDispatch[k] == fewer.valuesAtDispatch[found])
      ++found;
  }
  if (found == fewer.stepsAtDispatch.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "dispatch " << found << " of " << fewer.stepsAtDispatch.size() << " (at "
         << fewer.stepsAtDispatch[found] << " steps) is missing";
}

bool HasRed(const Raster& plot) {
  for (int32_t y = 0; y < plot.Height(); ++y)
    for (int32_t x = 0; x < plot.Width(); ++x)
      if (plot.Pixel(x, y) == kRed) return true;
  return false;
}

using Pacing = RunFixture;

struct TempoCase {
  const char* name;
  int64_t rate;
};

void PrintTo(const TempoCase& c, std::ostream* os) {
  *os << "rate " << c.rate;
}

class PacingAtEveryTempo : public RunFixture,
                           public ::testing::WithParamInterface<std::tuple<Algorithm, TempoCase>> {
};

// Pacing changes when the screen shows what the run did, never what it did.
TEST_P(PacingAtEveryTempo, SameCountsDispatchesValuesAndFinalPicture) {
  const auto& [algorithm, tempo] = GetParam();
  const int32_t n = std::min(200, algorithm.largestTestCount / 20);
  Generate(n, kUnsortiert);
  const ValueList input = Values();

  PacedHost fullTempo(kUnlimitedRate);
  const Observed expected = Observe(fullTempo, algorithm.number);
  EXPECT_EQ(fullTempo.waits, 0);

  Load(input);
  PacedHost paced(tempo.rate);
  const Observed seen = Observe(paced, algorithm.number);
  if (algorithm.number == kStoogeSort) {
    // Paced, Stooge-Sort also passes a yield point after so many calls without one; at full tempo
    // it does after so much time, which this host's clock never lets pass.
    EXPECT_TRUE(DispatchesAmong(expected, seen));
  } else {
    EXPECT_EQ(seen.stepsAtDispatch, expected.stepsAtDispatch);
    EXPECT_EQ(seen.valuesAtDispatch, expected.valuesAtDispatch);
  }
  EXPECT_EQ(seen.values, expected.values);
  EXPECT_EQ(seen.vergleiche, expected.vergleiche);
  EXPECT_EQ(seen.tauschungen, expected.tauschungen);
  EXPECT_TRUE(seen.plot == expected.plot) << "the final picture, notches included";
  EXPECT_GT(paced.waits, 0);
  EXPECT_FALSE(paced.player.Watching());
}

INSTANTIATE_TEST_SUITE_P(Tempo, PacingAtEveryTempo,
                         ::testing::Combine(::testing::ValuesIn(kAlgorithms),
                                            ::testing::Values(TempoCase{"OneHundred", 100},
                                                              TempoCase{"TenThousand", 10000},
                                                              TempoCase{"OneMillion", 1000000})),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).caption) + "_" +
                                  std::get<1>(info.param).name;
                         });

// The run takes the time its steps take at the rate, measured on the host's clock: the
// algorithm's own work takes none here, and each playback rounds up to a whole millisecond.
TEST_F(Pacing, RunLastsItsStepsOverTheRate) {
  Generate(200, kEntgegengesetzt);
  PacedHost host(1000);
  const uint32_t shown = RunAlgorithm(host, kSelectSort).milliseconds;
  const int64_t steps = programState.vergleiche + programState.tauschungen;
  EXPECT_GE(shown, steps);
  EXPECT_LE(shown, steps + host.dispatches + 1);
}

struct UnpacedWorkCase {
  int32_t verfahren;
  int64_t rate;
  uint32_t unpacedMilliseconds;
};

void PrintTo(const UnpacedWorkCase& c, std::ostream* os) {
  *os << AlgorithmName(c.verfahren) << " at rate " << c.rate << ", " << c.unpacedMilliseconds
      << " ms of unpaced work between yield points";
}

class PacingWithUnpacedWork : public RunFixture,
                              public ::testing::WithParamInterface<UnpacedWorkCase> {};

// The algorithm's own work between two yield points, and before the first, overlaps the showing
// of the steps logged so far instead of adding to the run. In these runs every stretch between
// yield points takes longer to show at the rate than the work the test gives it, so the run
// lasts its steps over the rate, not that plus the work of every stretch.
TEST_P(PacingWithUnpacedWork, RunLastsItsStepsOverTheRateAlone) {
  const UnpacedWorkCase& c = GetParam();
  Generate(200, kEntgegengesetzt);
  PacedHost host(c.rate);
  host.unpacedMilliseconds = c.unpacedMilliseconds;
  const uint32_t shown = RunAlgorithm(host, c.verfahren).milliseconds;
  const int64_t stepsTime =
      ((programState.vergleiche + programState.tauschungen) * 1000 + c.rate - 1) / c.rate;
  ASSERT_GT(host.yieldPoints.size(), 100u);
  EXPECT_GE(shown, stepsTime);
  EXPECT_LE(shown, stepsTime + Player::kFrameMs);
}

INSTANTIATE_TEST_SUITE_P(Pacing, PacingWithUnpacedWork,
                         ::testing::Values(UnpacedWorkCase{kInsertSort, 1000, 4},
                                           UnpacedWorkCase{kSelectSort, 300, 6},
                                           UnpacedWorkCase{kShellSort, 100, 8}),
                         [](const auto& info) { return AlgorithmName(info.param.verfahren); });

// Unpaced work longer than a frame, as a slow algorithm's between its yield points, starts the
// clock anew from what the screen shows: the time gone by does not come out as a burst.
TEST_F(Pacing, AGapLongerThanAFrameStartsTheClockAnew) {
  constexpr int64_t kRate = 1000;
  Generate(200, kEntgegengesetzt);
  PacedHost host(kRate);
  host.unpacedMilliseconds = 50;
  std::vector<ShownSteps> shown;
  WatchFigures(host, shown);
  RunAlgorithm(host, kInsertSort);
  ASSERT_GT(host.yieldPoints.size(), 100u);
  for (const PacedHost::YieldPoint& yieldPoint : host.yieldPoints)
    ASSERT_LE(StepsInFirstFrame(shown, yieldPoint.tick), kRate * Player::kFrameMs / 1000)
        << "the playback at step " << yieldPoint.steps;
}

// Insert-Sort on sorted values but the smallest last: 198 short insertions of three steps each,
// which the algorithm makes slower than the rate, then one of about 400 steps. The time the
// short ones leave over is not saved up: the long one is shown at the rate from where the screen
// stands.
TEST_F(Pacing, TimeLeftOverBySlowStretchesIsNotSavedUpForABurst) {
  constexpr int64_t kRate = 1000;
  constexpr uint32_t kUnpaced = 10;
  ValueList values;
  for (int32_t v = 2; v <= 200; ++v)
    values.push_back(v);
  values.push_back(1);
  Load(values);
  PacedHost host(kRate);
  host.unpacedMilliseconds = kUnpaced;
  std::vector<ShownSteps> shown;
  WatchFigures(host, shown);
  RunAlgorithm(host, kInsertSort);
  ASSERT_EQ(host.yieldPoints.size(), 199u);
  const PacedHost::YieldPoint& last = host.yieldPoints.back();
  const int64_t longInsertion = last.steps - host.yieldPoints[197].steps;
  EXPECT_GT(longInsertion, 3 * kRate * kUnpaced / 1000);
  // The unpaced work before it, a frame, and the millisecond the waits' rounding may leave.
  constexpr int64_t kAllowed = kRate * (kUnpaced + Player::kFrameMs + 1) / 1000;
  EXPECT_LE(StepsInFirstFrame(shown, last.tick), kAllowed);
  EXPECT_GE(int64_t{host.now - last.tick}, (longInsertion - kAllowed) * 1000 / kRate)
      << "the long insertion takes its time";
}

TEST_F(Pacing, PauseHoldsThePictureUntilTheTempoChanges) {
  Generate(200, kEntgegengesetzt);
  PacedHost host(0);
  Raster atPause;
  host.duringWait = [&](int64_t wait) {
    if (wait == 1) atPause = host.Plot();
    if (wait == 50) {
      EXPECT_TRUE(host.Plot() == atPause) << "nothing moves while paused";
      host.player.SetRate(kUnlimitedRate, host.now);
    }
  };
  RunAlgorithm(host, kBubbleSort1);
  EXPECT_EQ(host.waits, 50) << "unbegrenzt finishes the rest without waiting";
  EXPECT_TRUE(IsSorted());
}

// Bubble-Sort 1 on 3, 1, 2: the first pass compares twice, and the second comparison's
// exchange follows it, so at one step a second the figures climb one a second, each step's
// figures shown when it falls due, the exchange counting when it is shown: at 4000 ms. The
// playback sleeps in between: one wait for each operation it shows.
TEST_F(Pacing, LiveFiguresShowTheStepsWhoseTimeHasCome) {
  Load({3, 1, 2});
  PacedHost host(1);
  struct Figures {
    uint32_t milliseconds;
    int64_t vergleiche;
    int64_t tauschungen;
    bool operator==(const Figures&) const = default;
  };
  std::vector<Figures> shown;
  host.onFigures = [&](uint32_t milliseconds, int64_t v, int64_t t) {
    shown.push_back({milliseconds, v, t});
  };
  RunAlgorithm(host, kBubbleSort1);
  auto at = [&](uint32_t milliseconds) {
    Figures last{};
    for (const Figures& f : shown)
      if (f.milliseconds <= milliseconds) last = f;
    return last;
  };
  EXPECT_EQ(at(0), (Figures{0, 0, 0}));
  EXPECT_EQ(at(1500), (Figures{1000, 1, 0})) << "the first comparison";
  EXPECT_EQ(at(2999), (Figures{2000, 2, 0})) << "the second comparison";
  EXPECT_EQ(at(3999), (Figures{2000, 2, 0})) << "the exchange takes two steps";
  EXPECT_EQ(at(4000), (Figures{4000, 2, 2}));
  EXPECT_EQ(host.waits, 5) << "three comparisons and the exchanges of both passes";
  EXPECT_EQ(shown.back().vergleiche, programState.vergleiche);
  EXPECT_EQ(shown.back().tauschungen, programState.tauschungen);
}

// A run started at unbegrenzt logs its comparisons as counts only: slowed down to one step a
// second at its first yield point, the figures of its next pass still climb one a second, each
// shown when its step falls due, and the playback waits once for each.
TEST_F(Pacing, FiguresOfARunStartedAtUnbegrenztClimbWithTheClock) {
  Load({1, 2, 3, 4, 5});
  PacedHost host(kUnlimitedRate);
  host.onDispatch = [&host](int64_t k) {
    if (k == 1) host.player.SetRate(1, host.now);
  };
  std::vector<std::pair<uint32_t, int64_t>> shown;
  host.onFigures = [&](uint32_t milliseconds, int64_t v, int64_t) {
    shown.push_back({milliseconds, v});
  };
  RunAlgorithm(host, kBubbleSort1);
  std::vector<std::pair<uint32_t, int64_t>> changes;
  for (const auto& figures : shown)
    if (changes.empty() || changes.back().second != figures.second) changes.push_back(figures);
  // The first pass's four comparisons came before the first yield point, at unbegrenzt.
  const std::vector<std::pair<uint32_t, int64_t>> expected{
      {0, 4}, {1000, 5}, {2000, 6}, {3000, 7}, {4000, 8}, {5000, 9}, {6000, 10}};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(host.waits, 6) << "a wait for each comparison of the three paced passes";
}

class LiveFiguresAtOneHundred : public RunFixture, public ::testing::WithParamInterface<int32_t> {};

// At 100 /s a step takes 10 ms, less than a frame, so the figures due change within every frame
// or two: they are shown once a frame, or when an exchange's two steps have passed, whether the
// comparisons climb towards an exchange a few steps on (Bubble-Sort 1 on reversed values, an
// exchange after every comparison) or through a long scan (Select-Sort's first pass).
TEST_P(LiveFiguresAtOneHundred, MoveOnOnceAFrameThroughTheFirstPass) {
  Generate(200, kEntgegengesetzt);
  constexpr uint32_t kStepMs = 10;
  PacedHost host(1000 / kStepMs);
  struct Figures {
    uint32_t tick;
    int64_t vergleiche;
    int64_t tauschungen;
  };
  std::vector<Figures> shown;
  host.onFigures = [&](uint32_t, int64_t v, int64_t t) { shown.push_back({host.now, v, t}); };
  host.onDispatch = [](int64_t) { programState.stop = true; };
  RunAlgorithm(host, GetParam());
  ASSERT_EQ(host.dispatches, 1);
  ASSERT_GT(shown.size(), 100u);
  for (size_t k = 1; k < shown.size(); ++k) {
    const Figures& before = shown[k - 1];
    const Figures& now = shown[k];
    ASSERT_LE(now.tick - before.tick, std::max<uint32_t>(Player::kFrameMs, 2 * kStepMs))
        << "after " << before.tick - shown[0].tick;
    ASSERT_GE(now.vergleiche, before.vergleiche);
    ASSERT_GE(now.tauschungen, before.tauschungen);
  }
  EXPECT_EQ(shown.back().vergleiche, 199) << "the pass's comparisons, all shown";
}

INSTANTIATE_TEST_SUITE_P(Pacing, LiveFiguresAtOneHundred,
                         ::testing::Values(kBubbleSort1, kSelectSort),
                         [](const auto& info) { return AlgorithmName(info.param); });

TEST_F(Pacing, TheOperationJustShownIsRedAtSlowTempiOnly) {
  for (const int64_t rate : {100, 300}) {
    Load({5, 4, 3, 2, 1});
    PacedHost host(rate);
    bool redSeen = false;
    host.duringWait = [&](int64_t) { redSeen = redSeen || HasRed(host.Plot()); };
    host.RepaintWholePlot();
    RunAlgorithm(host, kBubbleSort1);
    EXPECT_EQ(redSeen, rate == 100) << rate;
    EXPECT_FALSE(HasRed(host.Plot())) << "the final picture is white and navy";
  }
}

TEST_F(Pacing, AStopInAPlaybackEndsTheRunShowingFeld) {
  for (const int32_t verfahren : {kBubbleSort1, kQuickSort, kOetSort, kBitonicSort, kBSort}) {
    Generate(400, kUnsortiert);
    const ValueList input = Values();
    PacedHost host(1000);
    host.duringWait = [](int64_t wait) {
      if (wait == 30) programState.stop = true;
    };
    host.RepaintWholePlot();
    RunAlgorithm(host, verfahren);
    EXPECT_EQ(SortedCopy(Values()), SortedCopy(input)) << verfahren;
    EXPECT_TRUE(host.Plot() == RepaintedPlot()) << verfahren;
    EXPECT_FALSE(host.player.Watching());
  }
}

// The counts a stop leaves are those of a run stopped at the same yield point at full tempo.
TEST_F(Pacing, AStopInAPlaybackReturnsAtThatYieldPoint) {
  Generate(300, kUnsortiert);
  const ValueList input = Values();
  PacedHost paced(10000);
  int64_t stoppedAt = 0;
  paced.duringWait = [&](int64_t wait) {
    if (wait == 20) {
      programState.stop = true;
      stoppedAt = paced.dispatches + 1;
    }
  };
  RunAlgorithm(paced, kInsertSort);
  const Observed pacedEnd{{}, {}, Values(), programState.vergleiche, programState.tauschungen, {}};

  Load(input);
  PacedHost full(kUnlimitedRate);
  full.onDispatch = [&](int64_t k) {
    if (k == stoppedAt) programState.stop = true;
  };
  RunAlgorithm(full, kInsertSort);
  EXPECT_EQ(pacedEnd.values, Values());
  EXPECT_EQ(pacedEnd.vergleiche, programState.vergleiche);
  EXPECT_EQ(pacedEnd.tauschungen, programState.tauschungen);
}

TEST_F(Pacing, ANestedRunInAPlaybackStartsFromFeldAndTheOuterRunEndsAtOnce) {
  Generate(400, kUnsortiert);
  PacedHost host(1000);
  int64_t nestedCounts = -1;
  host.duringWait = [&](int64_t wait) {
    if (wait != 10) return;
    programState.stop = true;
    RunAlgorithm(host, kShellSort);
    nestedCounts = programState.vergleiche + programState.tauschungen;
  };
  host.RepaintWholePlot();
  RunAlgorithm(host, kBubbleSort1);
  EXPECT_TRUE(IsSorted());
  EXPECT_EQ(programState.vergleiche + programState.tauschungen, nestedCounts);
  EXPECT_TRUE(host.Plot() == RepaintedPlot());
}

TEST_F(Pacing, ARegenerationInAPlaybackIsWhatThePlotShows) {
  Generate(400, kUnsortiert);
  PacedHost host(1000);
  ValueList regenerated;
  host.duringWait = [&](int64_t wait) {
    if (wait != 10) return;
    programState.stop = true;
    Generate(200, kAlternierend);
    host.RepaintWholePlot();
    regenerated = Values();
  };
  host.RepaintWholePlot();
  RunAlgorithm(host, kBubbleSort1);
  EXPECT_EQ(Values(), regenerated);
  EXPECT_TRUE(host.Plot() == RepaintedPlot());
}

// A repaint in the middle of a playback, as a paint request makes one, shows what the screen
// has shown so far, not the values the algorithm has reached; the run then ends as it would.
TEST_F(Pacing, ARepaintInAPlaybackShowsTheValuesShownSoFar) {
  Generate(200, kUnsortiert);
  const ValueList input = Values();
  PacedHost reference(kUnlimitedRate);
  const Observed expected = Observe(reference, kShellSort);

  Load(input);
  PacedHost host(100);
  bool behind = false;
  host.duringWait = [&](int64_t wait) {
    if (wait % 40 != 0) return;
    behind = behind || host.player.ShownValues() != feld;
    host.RepaintWholePlot();
    // The comparison being shown, if any, is drawn again on top.
    const Raster repainted = RepaintedPlot(698, 698, host.player.ShownValues());
    for (int32_t y = 0; y < 698; ++y) {
      for (int32_t x = 0; x < 698; ++x) {
        if (host.Plot().Pixel(x, y) == kCompared) continue;
        ASSERT_EQ(host.Plot().Pixel(x, y), repainted.Pixel(x, y)) << x << "," << y;
      }
    }
  };
  host.RepaintWholePlot();
  RunAlgorithm(host, kShellSort);
  EXPECT_TRUE(behind);
  EXPECT_EQ(Values(), expected.values);
}

TEST_F(Pacing, TheTempoCanChangeInEitherDirectionInTheMiddleOfARun) {
  Generate(300, kUnsortiert);
  const ValueList input = Values();
  PacedHost reference(kUnlimitedRate);
  const Observed expected = Observe(reference, kInsertSort);

  Load(input);
  PacedHost host(kUnlimitedRate);
  host.onDispatch = [&](int64_t k) {
    if (k == 50) host.player.SetRate(300, host.now);
    if (k == 120) host.player.SetRate(kUnlimitedRate, host.now);
    if (k == 200) host.player.SetRate(30, host.now);
  };
  host.RepaintWholePlot();
  RunAlgorithm(host, kInsertSort);
  EXPECT_GT(host.waits, 0);
  EXPECT_EQ(Values(), expected.values);
  EXPECT_TRUE(host.Plot() == expected.plot);
}

// The slider swept through unbegrenzt within one wait of a playback, as a drag or End and Left
// give it: the playback goes on at the rate it ends at, from what the screen shows, and the run
// takes the time of its steps at that rate.
TEST_F(Pacing, ATempoChangeThroughUnbegrenztWithinOneWaitKeepsThePlaybackGoing) {
  Generate(200, kEntgegengesetzt);
  PacedHost host(1000);
  constexpr int64_t kGiveUp = 1'000'000;
  host.duringWait = [&](int64_t wait) {
    if (wait == 10) {
      host.player.SetRate(kUnlimitedRate, host.now);
      host.player.SetRate(1000, host.now);
      // The dispatch goes on for a while; the playback looks at the clock only after it.
      host.now += 5;
    }
    if (wait == kGiveUp) programState.stop = true;
  };
  const uint32_t shown = RunAlgorithm(host, kSelectSort).milliseconds;
  ASSERT_LT(host.waits, kGiveUp) << "the playback no longer caught up with the run";
  EXPECT_TRUE(IsSorted());
  const int64_t steps = programState.vergleiche + programState.tauschungen;
  EXPECT_GE(shown, steps);
  EXPECT_LE(shown, steps + host.dispatches + 1 + 5);
}

// The log holds what a run does between two yield points: measured for the report's memory row.
TEST_F(Pacing, TheLogHoldsOneStretchBetweenYieldPoints) {
  Generate(2000, kUnsortiert);
  PacedHost host(kTempoRates[kFullTempo - 1]);
  host.player.TakePeakLoggedSteps();
  RunAlgorithm(host, kBubbleSort1);
  const size_t peak = host.player.TakePeakLoggedSteps();
  RecordProperty("peak_logged_marks", std::to_string(peak));
  // A pass of Bubble-Sort 1 exchanges at most once per comparison, four marks each.
  EXPECT_LE(peak, size_t{4} * 2000);
  EXPECT_GT(peak, 0u);
}

}  // namespace
