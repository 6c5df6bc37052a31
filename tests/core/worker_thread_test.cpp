// SPDX-License-Identifier: GPL-3.0-or-later
// The thread a measuring series runs its jobs on: its stack is the one it was given, far beyond
// a thread's default (1 MiB on Windows, 8 MiB on Linux), and the deepest jobs on it count as on
// the main thread.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <optional>
#include <tuple>

#include "data/arrangements.h"
#include "platform/worker_thread.h"
#include "series/series_job.h"
#include "series/series_values.h"
#include "support/case_names.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/stack_descent.h"

namespace {

TEST(WorkerThread, TheSeriesStackHoldsADescentOf48Mebibytes) {
  constexpr size_t kDepth = size_t{48} << 20;
  static_assert(kDepth < kSeriesWorkerStackBytes);
  size_t reached = 0;
  WorkerThread worker("descent test", kSeriesWorkerStackBytes,
                      [&] { reached = Descend(FrameAddress(), kDepth); });
  worker.Join();
  EXPECT_GE(reached, kDepth);
}

// Deep recursions of the largest count (see PartitionDepth): Quick-Sort on the valley nests some
// 8000 calls, B-Sort on the peak some 4000, which stay real calls.
class DeepSeriesJob : public RunFixture,
                      public ::testing::WithParamInterface<std::tuple<int32_t, int32_t>> {};

TEST_P(DeepSeriesJob, OnAWorkerCountsAsOnTheMainThread) {
  const auto [verfahren, arrangement] = GetParam();
  const SeriesJob job{verfahren, 16000};
  const SeriesValues series(arrangement, 4711);
  const std::atomic<bool> cancel{false};
  std::optional<SeriesFigures> onWorker;
  WorkerThread worker("series test", kSeriesWorkerStackBytes,
                      [&] { onWorker = RunSeriesJob(job, series, cancel); });
  worker.Join();
  const std::optional<SeriesFigures> onMain = RunSeriesJob(job, series, cancel);
  ASSERT_TRUE(onWorker.has_value());
  ASSERT_TRUE(onMain.has_value());
  EXPECT_GT(onWorker->vergleiche, 0);
  EXPECT_EQ(onWorker->vergleiche, onMain->vergleiche);
  EXPECT_EQ(onWorker->tauschungen, onMain->tauschungen);
}

INSTANTIATE_TEST_SUITE_P(Partition, DeepSeriesJob,
                         ::testing::Values(std::make_tuple(kQuickSort, kZweiteHaelfteVorsortiert),
                                           std::make_tuple(kBSort, kErsteHaelfteVorsortiert)),
                         [](const auto& info) {
                           return AlgorithmName(std::get<0>(info.param)) + "_" +
                                  ArrangementName(std::get<1>(info.param));
                         });

}  // namespace
