// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/series_runner.h"

#include <QThread>
#include <algorithm>

#include "series/series_job.h"
#include "series/series_values.h"

namespace {

// The recursive sorts nest up to some 16000 calls deep; sanitizer builds have large frames.
constexpr uint kWorkerStackBytes = 64u * 1024 * 1024;

}  // namespace

SeriesRunner::SeriesRunner(QObject* parent) : QObject(parent) {}

// The workers use this object's members through `this`, so they have to be joined before those
// members go.
SeriesRunner::~SeriesRunner() {
  Cancel();
}

void SeriesRunner::Start(const std::vector<int32_t>& algorithms, int32_t arrangement, uint32_t seed,
                         int workers) {
  // Workers read `jobs_` and `values_` without a lock, so both may be replaced only once the
  // previous series' workers have been joined.
  Cancel();
  // A Finish still queued by an earlier series carries the old number and is dropped.
  ++generation_;
  jobs_ = PlanSeries(algorithms);
  values_ = std::make_unique<SeriesValues>(arrangement, seed);
  nextJob_ = 0;
  cancel_ = false;
  done_ = 0;
  const int wanted = workers > 0 ? workers : QThread::idealThreadCount();
  // No more workers than jobs: 3 jobs on 8 cores start 3 threads.
  const int count = std::min(std::max(wanted, 1), static_cast<int>(jobs_.size()));
  // Set before the first thread starts, as a quick worker may count down while others are still
  // being created.
  workersLeft_ = count;
  for (int w = 0; w < count; ++w) {
    QThread* thread = QThread::create([this, generation = generation_] { Work(generation); });
    thread->setStackSize(kWorkerStackBytes);
    // The workers' name in a listing of the process's threads.
    thread->setObjectName(QStringLiteral("Messreihe"));
    threads_.push_back(thread);
    thread->start();
  }
  if (count == 0) {
    const uint64_t generation = generation_;
    QMetaObject::invokeMethod(
        this, [this, generation] { Finish(generation); }, Qt::QueuedConnection);
  }
}

void SeriesRunner::Cancel() {
  if (threads_.empty()) return;
  // Has to precede the join, which otherwise would last until the workers had gone through all the
  // remaining jobs.
  cancel_ = true;
  JoinWorkers();
  // Results that arrived before the workers ended still go out, ahead of finished().
  Deliver();
  emit finished();
}

void SeriesRunner::Work(uint64_t generation) {
  for (;;) {
    // The atomic increment hands each index to one worker; an index past the end means the plan is
    // used up.
    const size_t index = nextJob_.fetch_add(1);
    if (index >= jobs_.size()) break;
    const std::optional<SeriesFigures> figures = RunSeriesJob(jobs_[index], *values_, cancel_);
    if (!figures) break;
    {
      const std::lock_guard lock(mutex_);
      arrived_.push_back({jobs_[index], *figures});
    }
    QMetaObject::invokeMethod(this, &SeriesRunner::Deliver, Qt::QueuedConnection);
  }
  // fetch_sub returns the count before the subtraction, so the worker that sees 1 is the last.
  if (workersLeft_.fetch_sub(1) == 1)
    QMetaObject::invokeMethod(
        this, [this, generation] { Finish(generation); }, Qt::QueuedConnection);
}

void SeriesRunner::Deliver() {
  std::vector<SeriesResult> results;
  {
    const std::lock_guard lock(mutex_);
    // Swapped out under the lock but emitted after it, so slow receivers don't hold up the
    // workers.
    results.swap(arrived_);
  }
  for (const SeriesResult& result : results) {
    ++done_;
    emit resultReady(result);
  }
}

void SeriesRunner::Finish(uint64_t generation) {
  // A cancelled series has finished already.
  if (generation != generation_ || threads_.empty()) return;
  JoinWorkers();
  Deliver();
  emit finished();
}

void SeriesRunner::JoinWorkers() {
  for (QThread* thread : threads_) {
    // A QThread must not be deleted while it runs.
    thread->wait();
    delete thread;
  }
  threads_.clear();
}
