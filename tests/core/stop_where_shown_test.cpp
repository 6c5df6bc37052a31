// SPDX-License-Identifier: GPL-3.0-or-later
// A stop during a paced run ends it where the screen is: at the yield point whose steps are being
// shown, not at wherever the algorithm might have run on to unseen. Its figures and picture are
// those of an unpaced run stopped at the same yield point.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/arrangements.h"
#include "run/algorithm_table.h"
#include "run/tempo.h"
#include "support/case_names.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/waited_time.h"

namespace {

// A yield point by what the run had done when it reached it: its steps, and which of the yield
// points with those steps it was (nested calls can pass several without a step between them).
struct YieldPointAt {
  int64_t steps = -1;
  int32_t occurrence = 0;
  bool operator==(const YieldPointAt&) const = default;
};

// Tells the yield points of a run apart by their steps.
class YieldPointCounter {
 public:
  YieldPointAt Pass(uint64_t work) {
    const auto steps = static_cast<int64_t>(work);
    occurrence_ = steps == last_.steps ? occurrence_ + 1 : 0;
    before_ = last_;
    last_ = {steps, occurrence_};
    return last_;
  }
  YieldPointAt Last() const { return last_; }
  // The yield point before the last.
  YieldPointAt Before() const { return before_; }

 private:
  YieldPointAt last_;
  YieldPointAt before_;
  int32_t occurrence_ = 0;
};

// The finding's recipe, with the host's clock driven by the waits: 30 steps a second, after ten
// seconds "Pause", then three presses of "Schritt", then a stop.
class TeacherHost : public ScriptedHost {
 public:
  TeacherHost() : ScriptedHost(698) {
    clock = [this] { return now; };
    onWait = [this](uint32_t milliseconds) {
      if (stopAt) return;
      if (player.Rate() != 0) {
        now += MillisecondsWaited(milliseconds);
        if (now - kStart >= 10000) player.SetRate(0, now);
        return;
      }
      if (grants < 3) {
        ++grants;
        player.GrantStep();
        return;
      }
      programState.stop = true;
      stopAt = counter.Last();
      stepsBefore = counter.Before().steps;
      stepsShown = player.Shown().CountsShown().Steps();
    };
    player.SetRate(30, now);
  }

  // As the window's: once its clock has moved since the last dispatch. The algorithm's own work
  // takes no time on this clock, so between two playbacks only the first yield point is due.
  bool DispatchDue(uint64_t work) override {
    counter.Pass(work);
    return now != lastDispatch_;
  }
  void ProcessMessages() override {
    ScriptedHost::ProcessMessages();
    lastDispatch_ = now;
  }

  static constexpr uint32_t kStart = 1000;
  uint32_t now = kStart;
  int grants = 0;
  YieldPointCounter counter;
  std::optional<YieldPointAt> stopAt;
  // At the stop: the steps at the yield point before, and those on the screen.
  int64_t stepsBefore = -1;
  int64_t stepsShown = -1;

 private:
  uint32_t lastDispatch_ = 0;
};

// An unpaced run whose host stops it at a given yield point.
class StoppingHost : public ScriptedHost {
 public:
  explicit StoppingHost(YieldPointAt at) : ScriptedHost(698), at_(at) {}
  bool DispatchDue(uint64_t work) override {
    if (counter_.Pass(work) == at_) programState.stop = true;
    return true;
  }

 private:
  YieldPointAt at_;
  YieldPointCounter counter_;
};

struct Recipe {
  Algorithm algorithm;
  int32_t arrangement;
};

void PrintTo(const Recipe& recipe, std::ostream* os) {
  *os << recipe.algorithm.caption << ", 200 " << ArrangementName(recipe.arrangement);
}

class StopWhereShown : public RunFixture, public ::testing::WithParamInterface<Recipe> {};

TEST_P(StopWhereShown, EndsAtTheYieldPointShownWithTheUnpacedRunsFiguresAndPicture) {
  const Recipe& recipe = GetParam();
  Generate(200, recipe.arrangement);
  const ValueList input = Values();

  TeacherHost teacher;
  const RunFigures paced = RunAlgorithm(teacher, recipe.algorithm.number);
  ASSERT_TRUE(teacher.stopAt.has_value()) << "the run ended before the stop";
  // The screen was showing the steps between the yield point before and the one the run waited
  // in: the algorithm was no further ahead.
  EXPECT_LE(teacher.stepsBefore, teacher.stepsShown);
  EXPECT_LE(teacher.stepsShown, teacher.stopAt->steps);
  const ValueList pacedValues = Values();

  Load(input);
  StoppingHost stopping(*teacher.stopAt);
  const RunFigures unpaced = RunAlgorithm(stopping, recipe.algorithm.number);
  EXPECT_EQ(paced.vergleiche, unpaced.vergleiche);
  EXPECT_EQ(paced.tauschungen, unpaced.tauschungen);
  EXPECT_EQ(pacedValues, Values());
  // The stopped paced run's plot is rebuilt from its values, as a full repaint of the unpaced
  // run's values draws them.
  ScriptedHost repainted(698);
  repainted.RepaintWholePlot();
  EXPECT_TRUE(teacher.Plot() == repainted.Plot());
}

std::vector<Recipe> EveryAlgorithmUnsorted() {
  std::vector<Recipe> recipes;
  for (const Algorithm& algorithm : kAlgorithms)
    recipes.push_back({algorithm, kUnsortiert});
  recipes.push_back({*FindAlgorithm(kBubbleSort1), kEntgegengesetzt});
  return recipes;
}

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, StopWhereShown,
                         ::testing::ValuesIn(EveryAlgorithmUnsorted()), [](const auto& info) {
                           return CaseName(info.param.algorithm.caption) + "_" +
                                  ArrangementName(info.param.arrangement);
                         });

// The finding itself: Select-Sort at 30 /s shows about 300 steps in ten seconds, in its second
// pass (199 comparisons and an exchange each); the stop ends that pass, not a hundred more.
TEST_F(RunFixture, SelectSortStoppedInItsSecondPassEndsThatPass) {
  Generate(200, kUnsortiert);
  TeacherHost teacher;
  const RunFigures figures = RunAlgorithm(teacher, kSelectSort);
  EXPECT_EQ(figures.vergleiche, 199 + 198);
  EXPECT_EQ(figures.tauschungen, 2 + 2);
}

}  // namespace
