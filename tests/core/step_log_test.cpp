// SPDX-License-Identifier: GPL-3.0-or-later
// The step log hands a run's steps over in order, with the values of its repaints, and keeps a
// stretch's comparisons within its bound.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "data/value_set.h"
#include "run/step.h"
#include "run/step_log.h"

namespace {

Counts After(int64_t vergleiche, int64_t tauschungen = 0) {
  return {vergleiche, tauschungen};
}

TEST(StepLog, HandsOverWhatWasPublishedInOrderAndNothingElse) {
  StepLog log;
  log.Append(Step::Exchanged(1, 2, 30, 10, After(1, 2)));
  log.Publish();
  log.Append(Step::Placed(3, 40, 20, Step::kNone, After(1, 3)));

  StepLog::Batch batch;
  log.TakePublished(batch);
  ASSERT_EQ(batch.steps.size(), 1u);
  EXPECT_EQ(batch.steps[0], Step::Exchanged(1, 2, 30, 10, After(1, 2)));
  EXPECT_EQ(log.Unpublished(), 1u);

  log.Publish();
  log.TakePublished(batch);
  ASSERT_EQ(batch.steps.size(), 2u) << "a second take comes behind the first";
  EXPECT_EQ(batch.steps[1].kind, Step::Kind::kPlacement);
  EXPECT_EQ(log.Unpublished(), 0u);
}

// Repaints name their values by index: batches taken one after another keep each repaint with
// its own values.
TEST(StepLog, RepaintsKeepTheirValuesAcrossBatches) {
  StepLog log;
  const sfeld first{0, 5, 6};
  const sfeld second{0, 7, 8};
  log.AppendRepaint(first, After(0));
  log.Publish();
  StepLog::Batch batch;
  log.TakePublished(batch);
  log.Append(Step::Redrawn(1, 5, After(0)));
  log.AppendRepaint(second, After(0));
  log.Publish();
  log.TakePublished(batch);

  ASSERT_EQ(batch.steps.size(), 3u);
  ASSERT_EQ(batch.steps[2].kind, Step::Kind::kRepaint);
  EXPECT_EQ(batch.snapshots[static_cast<size_t>(batch.steps[0].at)], first);
  EXPECT_EQ(batch.snapshots[static_cast<size_t>(batch.steps[2].at)], second);
}

// Beyond its bound, a stretch's comparisons stay counts; the next stretch logs them again.
TEST(StepLog, KeepsAStretchsComparisonsWithinTheBound) {
  StepLog log;
  const Comparison c{1, 2, Comparison::kNone};
  for (size_t k = 0; k < StepLog::kMostComparisons + 5; ++k)
    log.AppendComparison(Step::Compared(c, After(static_cast<int64_t>(k) + 1)));
  log.Append(Step::Exchanged(1, 2, 9, 8, After(0, 2)));
  EXPECT_EQ(log.Unpublished(), StepLog::kMostComparisons + 1) << "operations are always logged";

  log.Publish();
  log.AppendComparison(Step::Compared(c, After(1)));
  EXPECT_EQ(log.Unpublished(), 1u);
}

TEST(StepLog, ClearForgetsPublishedAndUnpublishedSteps) {
  StepLog log;
  log.Append(Step::Redrawn(1, 5, After(0)));
  log.Publish();
  log.Append(Step::Redrawn(2, 6, After(0)));
  log.Clear();
  StepLog::Batch batch;
  log.TakePublished(batch);
  EXPECT_TRUE(batch.Empty());
  EXPECT_EQ(log.Unpublished(), 0u);
}

}  // namespace
