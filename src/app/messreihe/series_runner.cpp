// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/series_runner.h"

#include <QThread>
#include <algorithm>

#include "platform/worker_thread.h"
#include "series/series_job.h"
#include "series/series_values.h"

namespace {

// Often enough for a chart that grows as the results come, seldom enough to cost nothing.
constexpr int kCollectMs = 10;

}  // namespace

SeriesRunner::SeriesRunner(QObject* parent) : QObject(parent) {
  collector_.setInterval(kCollectMs);
  connect(&collector_, &QTimer::timeout, this, &SeriesRunner::Deliver);
}

SeriesRunner::~SeriesRunner() {
  // Its receivers may be half destroyed already, as the owner's children go last.
  blockSignals(true);
  Cancel();
}

void SeriesRunner::Start(const std::vector<int32_t>& algorithms, int32_t arrangement, uint32_t seed,
                         int workers) {
  Cancel();
  jobs_ = PlanSeries(algorithms);
  values_ = std::make_unique<SeriesValues>(arrangement, seed);
  nextJob_ = 0;
  cancel_ = false;
  done_ = 0;
  workersEnded_ = 0;
  const int wanted = workers > 0 ? workers : QThread::idealThreadCount();
  const int count = std::min(std::max(wanted, 1), static_cast<int>(jobs_.size()));
  for (int w = 0; w < count; ++w)
    threads_.push_back(
        std::make_unique<WorkerThread>("Messreihe", kSeriesWorkerStackBytes, [this] { Work(); }));
  active_ = count > 0;
  if (count > 0) collector_.start();
  // Nothing to run: the series ends at once, but like any other, from the event loop.
  if (count == 0) QMetaObject::invokeMethod(this, &SeriesRunner::finished, Qt::QueuedConnection);
}

void SeriesRunner::Cancel() {
  if (!active_) return;
  const uint64_t series = series_;
  cancel_ = true;
  JoinWorkers();
  Deliver();
  // A receiver of the results above started the next series, which ended this one first.
  if (series_ != series) return;
  Finish();
}

void SeriesRunner::Work() {
  for (;;) {
    const size_t index = nextJob_.fetch_add(1);
    if (index >= jobs_.size()) break;
    const std::optional<SeriesFigures> figures = RunSeriesJob(jobs_[index], *values_, cancel_);
    if (!figures) break;
    const std::lock_guard lock(mutex_);
    arrived_.push_back({jobs_[index], *figures});
  }
  const std::lock_guard lock(mutex_);
  ++workersEnded_;
}

void SeriesRunner::Deliver() {
  if (!active_) return;
  const uint64_t series = series_;
  bool allEnded = false;
  {
    const std::lock_guard lock(mutex_);
    pending_.insert(pending_.end(), arrived_.begin(), arrived_.end());
    arrived_.clear();
    allEnded = workersEnded_ == threads_.size();
  }
  // One at a time from the series' own queue: a receiver may cancel or restart the series in
  // between, and the Cancel inside that call delivers the rest of this series before it ends.
  while (!pending_.empty()) {
    const SeriesResult result = pending_.front();
    pending_.pop_front();
    ++done_;
    emit resultReady(result);
    if (series_ != series || !active_) return;
  }
  // Joined already by a Cancel, which finishes the series itself.
  if (!allEnded || threads_.empty()) return;
  JoinWorkers();
  Finish();
}

void SeriesRunner::Finish() {
  active_ = false;
  ++series_;
  emit finished();
}

void SeriesRunner::JoinWorkers() {
  collector_.stop();
  for (const auto& thread : threads_)
    thread->Join();
  threads_.clear();
}
