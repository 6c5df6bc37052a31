// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DispatchScheduler;
class DrivenClock;
class Tfhaupt;

// Watches the runs of one window through its events. Every click on D1 that starts a run gets a
// guard: a user who clicks "Abbruch !" once the run has done so many comparisons and moves, or
// has been watched through so many waits of its playback, so that no run of the stress test takes
// long: a run at "Pause" does no work at all. Reports a window that closes while a run is still
// inside its algorithm.
class RunWatch : public QObject {
 public:
  struct Patience {
    // Comparisons and moves.
    int64_t work = 0;
    // Waits of paced playbacks on the window's clock.
    int64_t waits = 0;
  };
  // How long the guard lets a run of algorithm `verfahren` on `count` values go.
  using Budget = std::function<Patience(int32_t verfahren, int32_t count)>;

  // `clock` is the one the window's runs are paced on.
  RunWatch(DispatchScheduler& scheduler, Budget budget, const DrivenClock& clock);

  void Watch(Tfhaupt& window);
  // Must come before the window is destroyed.
  void Unwatch();

  int64_t runs = 0;
  int64_t nestedRuns = 0;
  int64_t guardStops = 0;
  // Of those, the stops for waiting too long rather than for work.
  int64_t guardStopsInWaits = 0;
  int64_t closeRequests = 0;
  // Runs started and close requests that came while a paced run waited.
  int64_t runsStartedInWaits = 0;
  int64_t closeRequestsInWaits = 0;
  int deepestNesting = 0;
  std::vector<std::string> faults;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The comparisons and moves counted since a guard began, and the waits count when it began.
  struct Work {
    int64_t done = 0;
    int64_t lastSeen = 0;
    int64_t waitsAtStart = 0;
  };

  void RunStarting();
  // Looks at the run at every dispatch until it has returned or used up its patience.
  void Guard(int outerRuns, Patience patience, Work work);
  void GuardRound(int outerRuns, Patience patience, Work work);

  DispatchScheduler& scheduler_;
  Budget budget_;
  const DrivenClock& clock_;
  Tfhaupt* window_ = nullptr;
};
