// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/step_log.h"

#include <iterator>
#include <utility>

// Steps gather in filling_ without a lock, Publish appends them to published_ under the mutex, and
// TakePublished moves them on into the caller's batch. Both hand-offs use Append, which swaps the
// containers when its target has no steps.
void StepLog::Batch::Append(Batch& more) {
  if (Empty()) {
    std::swap(*this, more);
    more.Clear();
    return;
  }
  const auto base = static_cast<int32_t>(snapshots.size());
  for (Step step : more.steps) {
    // With two snapshots already here, a repaint that names snapshot 0 of `more` must name 2.
    if (step.kind == Step::Kind::kRepaint) step.at += base;
    steps.push_back(step);
  }
  snapshots.insert(snapshots.end(), std::make_move_iterator(more.snapshots.begin()),
                   std::make_move_iterator(more.snapshots.end()));
  more.Clear();
}

void StepLog::AppendComparison(const Step& step) {
  // The limit restarts at each Publish, so published_ can exceed it when several batches pile up
  // untaken.
  if (comparisons_ >= kMostComparisons) return;
  ++comparisons_;
  filling_.steps.push_back(step);
}

void StepLog::AppendRepaint(const sfeld& values, Counts after) {
  filling_.snapshots.push_back(values);
  filling_.steps.push_back(
      Step::Repainted(static_cast<int32_t>(filling_.snapshots.size() - 1), after));
}

void StepLog::Publish() {
  comparisons_ = 0;
  if (filling_.Empty()) return;
  std::lock_guard lock(mutex_);
  published_.Append(filling_);
}

void StepLog::TakePublished(Batch& batch) {
  std::lock_guard lock(mutex_);
  batch.Append(published_);
  // Whatever room the empty one had goes: a paced run's memory holds one stretch of steps, not
  // one for each side of the hand-off.
  published_ = Batch{};
}

void StepLog::Clear() {
  // filling_ is emptied outside the lock, so no other thread may be appending or publishing
  // meanwhile.
  filling_.Clear();
  comparisons_ = 0;
  std::lock_guard lock(mutex_);
  published_.Clear();
}
