// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "series/series_figures.h"
#include "series/series_plan.h"

class SeriesValues;
class WorkerThread;

struct SeriesResult {
  SeriesJob job;
  SeriesFigures figures;
};

// Runs measuring series in worker threads of its own: each worker takes the next job of the
// plan and runs it (RunSeriesJob), and the results reach the GUI thread through `resultReady`,
// in the order the jobs end. The workers share nothing with the GUI thread but a locked list
// of results and two atomics; the GUI thread collects the results on a timer, so that no Qt
// call crosses between the threads. The window's state and its runs are untouched, so the window
// stays responsive and may run sorts of its own meanwhile.
class SeriesRunner : public QObject {
  Q_OBJECT
 public:
  explicit SeriesRunner(QObject* parent = nullptr);
  // Cancels a running series and waits for its workers, without a word to the receivers.
  ~SeriesRunner() override;

  // Starts a series of these algorithms on the arrangement's values from a generator seeded
  // with `seed`, with `workers` threads (0: one per processor core). A running series is
  // cancelled first.
  void Start(const std::vector<int32_t>& algorithms, int32_t arrangement, uint32_t seed,
             int workers = 0);
  // Ends the series: every worker stops its run at the next yield point, and the call returns
  // once no worker is left. The results of the jobs that ended before have all been delivered
  // by then; `finished` has been emitted.
  void Cancel();

  bool Running() const { return !threads_.empty(); }
  int Planned() const { return static_cast<int>(jobs_.size()); }
  int Done() const { return done_; }

 signals:
  // On the GUI thread, once per finished job.
  void resultReady(const SeriesResult& result);
  // On the GUI thread, after the last result of a series, also of a cancelled one.
  void finished();

 private:
  void Work();
  // Hands the results that have arrived to the GUI thread's receivers, and ends the series once
  // every worker has ended.
  void Deliver();
  void JoinWorkers();
  // The series has ended: no result of it is left to deliver.
  void Finish();

  std::vector<SeriesJob> jobs_;
  std::unique_ptr<SeriesValues> values_;
  std::vector<std::unique_ptr<WorkerThread>> threads_;
  QTimer collector_;
  std::atomic<size_t> nextJob_{0};
  std::atomic<bool> cancel_{false};
  // What the workers hand over: results not delivered yet, and how many of them have ended.
  std::mutex mutex_;
  std::vector<SeriesResult> arrived_;
  size_t workersEnded_ = 0;
  // On the GUI thread: the results taken from the workers and not yet delivered, whether a
  // series has started and not yet finished, and the number of the series, which changes when
  // one finishes, so that a delivery interrupted by a new start delivers nothing to the new one.
  std::deque<SeriesResult> pending_;
  bool active_ = false;
  uint64_t series_ = 0;
  int done_ = 0;
};
