#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "dispatch_scheduler.h"
#include "run/algorithm_table.h"
#include "run_watch.h"
#include "user_input.h"

class Tfhaupt;

// One seeded sequence of user actions on the real window. Many of them are queued to arrive
// inside the yield points of running sorts, nested runs included. After every action, once the
// event loop is idle again, the invariants of the window and the value set are checked.
class StressSession {
 public:
  struct Figures {
    int64_t actions = 0;
    int64_t runs = 0;
    int64_t nestedRuns = 0;
    int64_t guardStops = 0;
    int64_t quits = 0;
    int64_t regenerations = 0;
    int deepestNesting = 0;
    int32_t largestCount = 0;
    // By algorithm number.
    std::array<int64_t, kAlgorithms.size()> runsPerAlgorithm{};
  };

  explicit StressSession(uint64_t seed);
  ~StressSession();

  // Performs one action and returns what is wrong afterwards, or an empty text.
  std::string Step();
  // What the last step did, for a failure message.
  const std::string& LastStep() const { return lastStep_; }
  Figures Summary() const;

 private:
  void OpenWindow();
  void CloseWindow();

  void RunWithInterference();
  void QueueInterference(int actions, int lastRound);
  void ClickStorm();
  void MoveCount(int32_t target);
  void QuitWhileIdle();

  std::string AfterStep();
  std::string CheckIdle();
  int64_t Budget(int32_t verfahren, int32_t count);

  Action RandomAction(bool duringRun);
  int32_t RandomCount();
  uint64_t Below(uint64_t bound) { return rng_() % bound; }
  bool Chance(int percent) { return Below(100) < static_cast<uint64_t>(percent); }

  std::mt19937_64 rng_;
  DispatchScheduler scheduler_;
  UserInput input_;
  RunWatch watch_;
  std::unique_ptr<Tfhaupt> window_;

  std::string lastStep_;
  Figures figures_;
  int nextAlgorithmRow_ = 0;
  int64_t steps_ = 0;
  // Set by a step whose only run had no interference and may finish: it must leave the values
  // in ascending order unless its guard stopped it.
  bool expectSorted_ = false;
  bool expectClosed_ = false;
  int64_t guardStopsBefore_ = 0;
  int64_t runsBefore_ = 0;
  int64_t closeRequestsBefore_ = 0;
  int64_t generationsBefore_ = 0;
};
