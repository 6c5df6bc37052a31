// SPDX-License-Identifier: GPL-3.0-or-later
// A step log filled on a worker thread while this thread shows what it publishes: every step
// arrives once, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "data/value_set.h"
#include "run/shown_run.h"
#include "run/step.h"
#include "run/step_log.h"

namespace {

// The exchanges of a bubble sort of `values`, each with the counts after it.
std::vector<Step> BubbleSortSteps(sfeld values) {
  std::vector<Step> steps;
  Counts counts;
  const auto n = static_cast<int32_t>(values.size()) - 1;
  for (int32_t i = 1; i < n; ++i) {
    for (int32_t j = n; j > i; --j) {
      ++counts.vergleiche;
      steps.push_back(Step::Compared({j - 1, j, Comparison::kNone}, counts));
      if (values[static_cast<size_t>(j - 1)] <= values[static_cast<size_t>(j)]) continue;
      counts.tauschungen += 2;
      steps.push_back(Step::Exchanged(j - 1, j, values[static_cast<size_t>(j - 1)],
                                      values[static_cast<size_t>(j)], counts));
      std::swap(values[static_cast<size_t>(j - 1)], values[static_cast<size_t>(j)]);
    }
  }
  return steps;
}

TEST(StepLogAcrossThreads, AWorkerFillsWhatThisThreadShows) {
  sfeld values{0};
  for (int32_t v = 300; v > 0; --v)
    values.push_back(v * 7 % 301);
  const std::vector<Step> steps = BubbleSortSteps(values);

  StepLog log;
  std::thread worker([&log, &steps] {
    for (size_t k = 0; k < steps.size(); ++k) {
      log.Append(steps[k]);
      if (k % 97 == 0) log.Publish();
    }
    log.Publish();
  });

  ShownRun shown;
  shown.Begin(values, {});
  StepLog::Batch batch;
  size_t taken = 0;
  std::vector<Step> arrived;
  while (taken < steps.size()) {
    log.TakePublished(batch);
    for (const Step& step : batch.steps) {
      shown.Show(step);
      arrived.push_back(step);
    }
    taken += batch.steps.size();
    // Nothing new yet: the worker's turn.
    if (batch.Empty()) std::this_thread::yield();
    batch.Clear();
  }
  worker.join();

  EXPECT_EQ(arrived, steps);
  sfeld sorted = values;
  std::sort(sorted.begin() + 1, sorted.end());
  EXPECT_EQ(shown.Values(), sorted);
  EXPECT_EQ(shown.CountsShown(), steps.back().after);
}

}  // namespace
