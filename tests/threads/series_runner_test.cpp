// SPDX-License-Identifier: GPL-3.0-or-later
// The series runner's workers: every job once, the figures of a run on the calling thread, and
// a cancellation or an end of the runner in mid-series that keeps what has arrived and leaves
// no worker behind.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <algorithm>
#include <map>

#include "app/messreihe/series_runner.h"
#include "series/series_job.h"
#include "series/series_values.h"
#include "support/numbers.h"

namespace {

constexpr uint32_t kSeed = 20261216;
// Only a hung series reaches it.
constexpr int kPatienceMs = 600000;

using Results = std::map<std::pair<int32_t, int32_t>, SeriesFigures>;

// Collects what a runner delivers, and how often it says it has finished.
struct Collector {
  explicit Collector(SeriesRunner& runner) {
    QObject::connect(&runner, &SeriesRunner::resultReady, [this](const SeriesResult& result) {
      const auto key = std::make_pair(result.job.verfahren, result.job.count);
      if (!results.emplace(key, result.figures).second) ++repeated;
    });
    QObject::connect(&runner, &SeriesRunner::finished, [this] { ++finished; });
  }
  Results results;
  int repeated = 0;
  int finished = 0;
};

Results RunOnThisThread(const std::vector<int32_t>& algorithms, int32_t arrangement) {
  const SeriesValues values(arrangement, kSeed);
  const std::atomic<bool> cancel{false};
  Results results;
  for (const SeriesJob& job : PlanSeries(algorithms))
    results[{job.verfahren, job.count}] = *RunSeriesJob(job, values, cancel);
  return results;
}

bool SameCounts(const Results& a, const Results& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.first == y.first && x.second.vergleiche == y.second.vergleiche &&
           x.second.tauschungen == y.second.tauschungen;
  });
}

TEST(SeriesRunner, RunsEveryJobOnceWithTheFiguresOfARunOnThisThread) {
  const std::vector<int32_t> algorithms{kShellSort, kQuickSort, kHeapSort, kCombSort};
  for (const int workers : {1, 2, 3}) {
    SeriesRunner runner;
    Collector collector(runner);
    QSignalSpy finished(&runner, &SeriesRunner::finished);
    runner.Start(algorithms, 6, kSeed, workers);
    EXPECT_TRUE(runner.Running());
    ASSERT_TRUE(finished.wait(kPatienceMs)) << workers << " workers";
    EXPECT_FALSE(runner.Running());
    EXPECT_EQ(runner.Done(), runner.Planned());
    EXPECT_EQ(runner.Planned(), static_cast<int>(algorithms.size() * kSeriesCounts.size()));
    EXPECT_EQ(collector.repeated, 0);
    EXPECT_EQ(collector.finished, 1);
    EXPECT_TRUE(SameCounts(collector.results, RunOnThisThread(algorithms, 6)))
        << workers << " workers";
  }
}

TEST(SeriesRunner, CancelledKeepsWhatArrivedAndLeavesNoWorker) {
  SeriesRunner runner;
  Collector collector(runner);
  QSignalSpy results(&runner, &SeriesRunner::resultReady);
  runner.Start({kBubbleSort1, kSelectSort, kStoogeSort}, 0, kSeed, 2);
  ASSERT_TRUE(results.wait(kPatienceMs));
  runner.Cancel();
  EXPECT_FALSE(runner.Running());
  EXPECT_EQ(collector.finished, 1);
  const size_t arrived = collector.results.size();
  EXPECT_GE(arrived, 1u);
  EXPECT_LT(static_cast<int>(arrived), runner.Planned());
  EXPECT_EQ(runner.Done(), static_cast<int>(arrived));
  // Nothing of the cancelled series comes later.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(collector.results.size(), arrived);
  EXPECT_EQ(collector.finished, 1);

  const SeriesValues values(0, kSeed);
  const std::atomic<bool> cancel{false};
  for (const auto& [key, figures] : collector.results) {
    const SeriesFigures alone = *RunSeriesJob({key.first, key.second}, values, cancel);
    EXPECT_EQ(figures.vergleiche, alone.vergleiche);
    EXPECT_EQ(figures.tauschungen, alone.tauschungen);
  }
}

TEST(SeriesRunner, StartedAgainCancelsTheSeriesBeforeAndRunsTheNew) {
  SeriesRunner runner;
  QSignalSpy results(&runner, &SeriesRunner::resultReady);
  runner.Start({kBubbleSort1, kStoogeSort}, 1, kSeed, 2);
  ASSERT_TRUE(results.wait(kPatienceMs));
  Collector collector(runner);
  QSignalSpy finished(&runner, &SeriesRunner::finished);
  runner.Start({kQuickSort}, 1, kSeed, 2);
  // The first series' end, then the second's.
  while (finished.size() < 2)
    ASSERT_TRUE(finished.wait(kPatienceMs));
  EXPECT_EQ(collector.finished, 2);
  Results second;
  for (const auto& [key, figures] : collector.results)
    if (key.first == kQuickSort) second.emplace(key, figures);
  EXPECT_TRUE(SameCounts(second, RunOnThisThread({kQuickSort}, 1)));
  EXPECT_EQ(runner.Done(), runner.Planned());
}

// A receiver of a result restarts or cancels the series: the results of the first series that
// were collected with it reach the receivers before its end, none of them after; a restarted
// series delivers its own results, all of them, and ends.
TEST(SeriesRunner, ARestartOrCancelInsideResultReadyEndsTheSeriesOfThatResult) {
  // Many quick jobs, so that one delivery hands over several results.
  const std::vector<int32_t> first{kShellSort, kHeapSort, kCombSort, kQuickSort, kBSort};
  const std::vector<int32_t> second{kInsertSortBinary};
  struct Case {
    const char* name;
    bool restart;
  };
  for (const Case& c :
       {Case{"Start inside resultReady", true}, Case{"Cancel inside resultReady", false}}) {
    SCOPED_TRACE(c.name);
    SeriesRunner runner;
    // What arrives, in order, with the number of `finished` before it.
    std::vector<std::pair<int, SeriesResult>> arrived;
    int finished = 0;
    bool acted = false;
    QObject::connect(&runner, &SeriesRunner::finished, [&finished] { ++finished; });
    QObject::connect(&runner, &SeriesRunner::resultReady, [&](const SeriesResult& result) {
      arrived.emplace_back(finished, result);
      if (acted) return;
      acted = true;
      if (c.restart) {
        runner.Start(second, 1, kSeed, 2);
      } else {
        runner.Cancel();
      }
    });
    runner.Start(first, 1, kSeed, 2);
    QSignalSpy ended(&runner, &SeriesRunner::finished);
    const int wanted = c.restart ? 2 : 1;
    while (finished < wanted)
      ASSERT_TRUE(ended.wait(kPatienceMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, wanted);
    EXPECT_FALSE(runner.Running());

    Results firstResults;
    Results secondResults;
    for (const auto& [before, result] : arrived) {
      const bool ofSecond =
          std::find(second.begin(), second.end(), result.job.verfahren) != second.end();
      // The first series' results come before its end, the second's after it.
      EXPECT_EQ(before, ofSecond ? 1 : 0) << result.job.verfahren << " at " << result.job.count;
      (ofSecond ? secondResults : firstResults)
          .emplace(std::make_pair(result.job.verfahren, result.job.count), result.figures);
    }
    const Results alone = RunOnThisThread(first, 1);
    for (const auto& [key, figures] : firstResults) {
      EXPECT_EQ(figures.vergleiche, alone.at(key).vergleiche);
      EXPECT_EQ(figures.tauschungen, alone.at(key).tauschungen);
    }
    if (c.restart) {
      EXPECT_TRUE(SameCounts(secondResults, RunOnThisThread(second, 1)));
      EXPECT_EQ(runner.Done(), runner.Planned());
      EXPECT_EQ(runner.Done(), static_cast<int>(secondResults.size()));
    } else {
      EXPECT_TRUE(secondResults.empty());
      EXPECT_EQ(runner.Done(), static_cast<int>(firstResults.size()));
    }
  }
}

TEST(SeriesRunner, WithNothingToRunFinishesFromTheEventLoop) {
  SeriesRunner runner;
  Collector collector(runner);
  QSignalSpy finished(&runner, &SeriesRunner::finished);
  runner.Start({}, 0, kSeed);
  EXPECT_FALSE(runner.Running());
  EXPECT_EQ(collector.finished, 0);
  ASSERT_TRUE(finished.wait(kPatienceMs));
  EXPECT_EQ(runner.Planned(), 0);
  EXPECT_TRUE(collector.results.empty());
}

TEST(SeriesRunner, EndedInMidSeriesStopsItsWorkersSilently) {
  int finished = 0;
  {
    SeriesRunner runner;
    QObject::connect(&runner, &SeriesRunner::finished, [&finished] { ++finished; });
    QSignalSpy results(&runner, &SeriesRunner::resultReady);
    runner.Start({kStoogeSort, kBubbleSort2}, 0, kSeed, 2);
    ASSERT_TRUE(results.wait(kPatienceMs));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(finished, 0);
}

}  // namespace
