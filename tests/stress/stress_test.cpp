// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <iostream>

#include "environment_setting.h"
#include "stress_session.h"

namespace {

// About a minute in the release build, a few minutes under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t kDefaultActions = 1200;
#else
constexpr uint64_t kDefaultActions = 3000;
#endif

void Print(uint64_t seed, const StressSession::Figures& figures) {
  std::cout << "seed " << seed << ": " << figures.actions << " actions, " << figures.runs
            << " runs (" << figures.nestedRuns << " nested, up to " << figures.deepestNesting
            << " deep), " << figures.guardStops << " stopped by the guard, " << figures.quits
            << " quits, " << figures.regenerations << " regenerations, counts up to "
            << figures.largestCount << "; runs per algorithm:";
  for (int64_t runs : figures.runsPerAlgorithm)
    std::cout << ' ' << runs;
  std::cout << "; " << figures.pacedRuns << " paced runs (" << figures.pausedRuns << " paused, "
            << figures.finishedPacedRuns << " finished undisturbed, " << figures.runsStartedInWaits
            << " runs started and " << figures.quitsInWaits << " quits inside their waits, "
            << figures.guardStopsInWaits << " stopped by the guard after waiting), "
            << figures.waits << " waits, " << figures.tempoChanges << " tempo changes ("
            << figures.tempoChangesInWaits << " inside waits, " << figures.pausesLeftInWaits
            << " leaving a pause), " << figures.checksDuringSeries
            << " checks while a measuring series ran" << std::endl;
}

// Every path of paced runs that a long session is sure to take: a figure of 0 means the input
// no longer reaches it.
void ExpectPacedPathsTaken(const StressSession::Figures& figures) {
  EXPECT_GT(figures.pacedRuns, 0);
  EXPECT_GT(figures.pausedRuns, 0);
  EXPECT_GT(figures.finishedPacedRuns, 0);
  EXPECT_GT(figures.runsStartedInWaits, 0);
  EXPECT_GT(figures.quitsInWaits, 0);
  EXPECT_GT(figures.guardStopsInWaits, 0);
  EXPECT_GT(figures.tempoChangesInWaits, 0);
  EXPECT_GT(figures.pausesLeftInWaits, 0);
  // And the measuring series beside the window's runs.
  EXPECT_GT(figures.checksDuringSeries, 0);
}

// SORT_STRESS_SEED picks the first seed, SORT_STRESS_SEEDS how many seeds follow it, and
// SORT_STRESS_ACTIONS the number of actions per seed.
TEST(Stress, RandomUserActionsKeepTheWindowAndTheValuesSound) {
  const uint64_t firstSeed = EnvironmentSetting("SORT_STRESS_SEED", 1);
  const uint64_t seeds = EnvironmentSetting("SORT_STRESS_SEEDS", 1);
  const uint64_t actions = EnvironmentSetting("SORT_STRESS_ACTIONS", kDefaultActions);
  // The time label must show the locale's own decimal separator.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  for (uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    StressSession session(seed);
    for (uint64_t step = 1; step <= actions; ++step) {
      const std::string fault = session.Step();
      ASSERT_EQ(fault, "") << "after action " << step << " (" << session.LastStep()
                           << "); replay with SORT_STRESS_SEED=" << seed
                           << " SORT_STRESS_ACTIONS=" << step;
    }
    const StressSession::Figures figures = session.Summary();
    Print(seed, figures);
    if (actions >= kDefaultActions) ExpectPacedPathsTaken(figures);
  }
  QLocale::setDefault(saved);
}

}  // namespace
