// SPDX-License-Identifier: GPL-3.0-or-later
// The player shows hand-written steps on a plot whose clock the test drives: the values it shows
// follow the steps, the live figures their counts, and the plot their marks.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/raster.h"
#include "plot/comparison_overlay.h"
#include "run/player.h"
#include "run/step.h"
#include "run/step_log.h"
#include "support/repainted_plot.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/waited_time.h"

namespace {

bool HasColor(const Raster& plot, Color color) {
  for (int32_t y = 0; y < plot.Height(); ++y)
    for (int32_t x = 0; x < plot.Width(); ++x)
      if (plot.Pixel(x, y) == color) return true;
  return false;
}

// What the screen showed at one wait of a playback.
struct Seen {
  sfeld values;
  Counts figures;
  bool red = false;
  bool rings = false;
};

class Playing : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    Load({30, 10, 20});
    host.clock = [this] { return now; };
    host.onFigures = [this](uint32_t, int64_t v, int64_t t) { figures = {v, t}; };
    host.onWait = [this](uint32_t milliseconds) {
      now += MillisecondsWaited(milliseconds);
      seen.push_back({host.player.ShownValues(), figures, HasColor(host.Plot(), kRed),
                      HasColor(host.Plot(), kCompared)});
      if (stopAtWait > 0 && static_cast<int64_t>(seen.size()) == stopAtWait) stop = true;
    };
    host.RepaintWholePlot();
    host.player.SetRate(10, now);
    host.player.Begin({0, 0}, now, stop);
  }

  Player::Screen Screen() { return {*host.PlotCanvas(), host.MarkTables(), 698, 3, 1000}; }

  void Play(const std::vector<Step>& steps, Counts target) {
    for (const Step& step : steps)
      log.Append(step);
    log.Publish();
    host.player.PlayBack(Screen(), log, target);
  }

  ScriptedHost host{698};
  StepLog log;
  uint32_t now = 1000;
  bool stop = false;
  int64_t stopAtWait = 0;
  Counts figures;
  std::vector<Seen> seen;
};

// Bubble-Sort 1 on 30, 10, 20 as a watched run logs it.
const std::vector<Step> kBubbleSort{
    Step::Compared({2, 3, Comparison::kNone}, {1, 0}),
    Step::Compared({1, 2, Comparison::kNone}, {2, 0}),
    Step::Exchanged(1, 2, 30, 10, {2, 2}),
    Step::Compared({2, 3, Comparison::kNone}, {3, 2}),
    Step::Exchanged(2, 3, 30, 20, {3, 4}),
};

TEST_F(Playing, ShowsEachStepInItsOwnFrameWithTheValuesAndFiguresAfterIt) {
  Play(kBubbleSort, {3, 4});
  // One wait before each step falls due at 10 /s, and the screen then shows the step before it.
  ASSERT_EQ(seen.size(), kBubbleSort.size());
  const std::vector<sfeld> values{
      {0, 30, 10, 20}, {0, 30, 10, 20}, {0, 30, 10, 20}, {0, 10, 30, 20}, {0, 10, 30, 20}};
  for (size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(std::vector<int32_t>(seen[k].values.begin() + 1, seen[k].values.begin() + 4),
              std::vector<int32_t>(values[k].begin() + 1, values[k].end()))
        << "wait " << k;
  }
  EXPECT_EQ(seen[2].figures, (Counts{2, 0}));
  EXPECT_TRUE(seen[2].rings) << "the comparison just shown";
  EXPECT_FALSE(seen[2].red);
  EXPECT_TRUE(seen[3].red) << "the exchange just shown";
  EXPECT_FALSE(seen[3].rings) << "an operation takes the rings away";
  EXPECT_EQ(figures, (Counts{3, 4}));
  EXPECT_EQ(host.player.Shown().StepsKept(), kBubbleSort.size());

  host.player.End(Screen());
  EXPECT_TRUE(host.Plot() == RepaintedPlot(698, 698, host.player.Shown().Values()))
      << "the end of the watching leaves the plot of the values, without red";
  EXPECT_EQ(Values(), (ValueList{30, 10, 20})) << "the player never writes the run's array";
}

// Silent steps go with the operation after them: they take no wait of their own.
TEST_F(Playing, SilentStepsTakeNoFrameOfTheirOwn) {
  Play({Step::Taken(2, 10, {0, 0}), Step::Counted({1, 0}),
        Step::Placed(1, 30, 10, Step::kNone, {1, 1})},
       {1, 1});
  EXPECT_EQ(seen.size(), 2u) << "one wait for the count, one for the placement";
  EXPECT_EQ(host.player.ShownValues()[1], 10);
  EXPECT_EQ(host.player.Shown().StepsKept(), 3u);
}

TEST_F(Playing, ARepaintShowsItsValues) {
  const sfeld repainted{0, 1, 2, 3};
  log.AppendRepaint(repainted, {0, 0});
  Play({Step::Placed(3, 3, 5, Step::kNone, {0, 1})}, {0, 1});
  EXPECT_EQ(host.repaints, 2) << "the fixture's and the step's";
  EXPECT_EQ(std::vector<int32_t>(host.player.ShownValues().begin(),
                                 host.player.ShownValues().begin() + 4),
            (std::vector<int32_t>{0, 1, 2, 5}));
  host.player.End(Screen());
  EXPECT_TRUE(host.Plot() == RepaintedPlot(698, 698, host.player.Shown().Values()));
}

// A stop drops what was not shown: the plot shows the run's array again.
TEST_F(Playing, AStopDropsTheRestAndRepaintsTheArray) {
  stopAtWait = 2;
  Play(kBubbleSort, {3, 4});
  EXPECT_FALSE(host.player.Watching());
  EXPECT_EQ(&host.player.ShownValues(), &feld);
  EXPECT_TRUE(host.Plot() == RepaintedPlot(698, 698, feld));
}

// A run at an explained rate is explained from its first playback on, before it shows a step, so
// that a run waiting at "Pause" can say so; at a faster rate it is not; and its end is always.
TEST_F(Playing, ARunIsExplainedFromItsFirstPlaybackAtExplainedRates) {
  struct Case {
    int64_t rate;
    int64_t atFirstWait;
  };
  for (const Case c : {Case{0, 1}, Case{100, 1}, Case{300, 0}}) {
    host.player.SetRate(c.rate, now);
    host.explanations = 0;
    int64_t atFirstWait = -1;
    host.onWait = [&](uint32_t) {
      if (atFirstWait < 0) atFirstWait = host.explanations;
      stop = true;
    };
    Play(kBubbleSort, {3, 4});
    EXPECT_EQ(atFirstWait, c.atFirstWait) << "rate " << c.rate;
    EXPECT_FALSE(host.player.Watching());
    EXPECT_EQ(host.explanations, c.atFirstWait + 1) << "rate " << c.rate << ": and at the stop";
    stop = false;
    host.player.Begin({0, 0}, now, stop);
  }
}

}  // namespace
