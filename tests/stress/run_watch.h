#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DispatchScheduler;
class Tfhaupt;

// Watches the runs of one window through its events. Every click on D1 that starts a run gets a
// guard: a user who clicks "Abbruch !" once the run has done `budget` comparisons and moves, so
// that no run of the stress test takes long. Reports a window that closes while a run is still
// inside its algorithm.
class RunWatch : public QObject {
 public:
  // The work a run of algorithm `verfahren` on `count` values may do before its guard stops it.
  using Budget = std::function<int64_t(int32_t verfahren, int32_t count)>;

  RunWatch(DispatchScheduler& scheduler, Budget budget);

  void Watch(Tfhaupt& window);
  // Must come before the window is destroyed.
  void Unwatch();

  int64_t runs = 0;
  int64_t nestedRuns = 0;
  int64_t guardStops = 0;
  int64_t closeRequests = 0;
  int deepestNesting = 0;
  std::vector<std::string> faults;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The comparisons and moves counted since a guard began.
  struct Work {
    int64_t done = 0;
    int64_t lastSeen = 0;
  };

  void RunStarting();
  // Looks at the run at every dispatch until it has returned or used up its budget.
  void Guard(int outerRuns, int64_t budget, Work work);
  void GuardRound(int outerRuns, int64_t budget, Work work);

  DispatchScheduler& scheduler_;
  Budget budget_;
  Tfhaupt* window_ = nullptr;
};
