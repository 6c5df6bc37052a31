// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include "data/value_set.h"
#include "run/step.h"

// The steps of a watched run on their way from the run to whatever shows them. The run appends
// to a batch of its own and publishes it where it may be shown (at a yield point); a player takes
// what was published. The two sides may be one thread, as in the window, or two, and the
// hand-off goes through a mutex of the log's own, so that ThreadSanitizer checks every access:
// nothing else of the log is shared.
class StepLog {
 public:
  // Steps in order, and the values of their repaints, which the repaints name by index. A deque,
  // which grows by blocks: a stretch of a hundred thousand steps and more between two yield
  // points (Bitonic-Sort's merges) takes no room for as many again.
  struct Batch {
    std::deque<Step> steps;
    std::vector<sfeld> snapshots;

    bool Empty() const { return steps.empty(); }
    void Clear() {
      steps.clear();
      snapshots.clear();
    }
    // Appends `more`, whose repaints then name their snapshots behind these, and empties it.
    void Append(Batch& more);
  };

  // The comparisons one batch holds at most, with its other steps some 6 MB: more than anybody
  // watches at the rates that draw them (22 minutes at 100 /s). Beyond it, comparisons stay
  // counts, which the live figures show climbing towards the next step.
  static constexpr size_t kMostComparisons = size_t{1} << 17;

  // The filling side.
  void Append(const Step& step) { filling_.steps.push_back(step); }
  // A comparison, unless the batch holds kMostComparisons already.
  void AppendComparison(const Step& step);
  // A full repaint of `values` as they are now.
  void AppendRepaint(const sfeld& values, Counts after);
  // Steps appended since the last Publish.
  size_t Unpublished() const { return filling_.steps.size(); }
  // Hands the steps appended so far to the playing side.
  void Publish();

  // The playing side: moves everything published into `batch`, behind what it holds.
  void TakePublished(Batch& batch);

  // Forgets everything appended or published and not taken.
  void Clear();

 private:
  Batch filling_;
  size_t comparisons_ = 0;
  std::mutex mutex_;
  Batch published_;  // guarded by mutex_
};
