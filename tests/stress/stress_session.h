// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "dispatch_scheduler.h"
#include "driven_clock.h"
#include "run/algorithm_table.h"
#include "run_watch.h"
#include "user_input.h"

class Tfhaupt;

// One seeded sequence of user actions on the real window. Many of them are queued to arrive
// inside the yield points of running sorts, nested runs included, and inside the waits of runs
// paced by the tempo slider, which moves at any time. The window's runs are timed and paced on a
// clock that the session drives, so that no run waits for real time. After every action, once
// the event loop is idle again, the invariants of the window and the value set are checked.
class StressSession {
 public:
  struct Figures {
    int64_t actions = 0;
    int64_t runs = 0;
    int64_t nestedRuns = 0;
    int64_t guardStops = 0;
    // Guard stops of runs that had waited too long, mostly at "Pause".
    int64_t guardStopsInWaits = 0;
    int64_t quits = 0;
    // Close requests while a paced run waited.
    int64_t quitsInWaits = 0;
    // Runs that waited for their tempo, and of those the ones that waited at "Pause".
    int64_t pacedRuns = 0;
    int64_t pausedRuns = 0;
    // Paced runs that nobody stopped: they must have sorted.
    int64_t finishedPacedRuns = 0;
    // Waits of paced playbacks.
    int64_t waits = 0;
    int64_t tempoChanges = 0;
    // Tempo changes that came while a paced run waited, and of those the ones that left "Pause".
    int64_t tempoChangesInWaits = 0;
    int64_t pausesLeftInWaits = 0;
    // Runs started while a paced run waited: nested in its playback.
    int64_t runsStartedInWaits = 0;
    int64_t regenerations = 0;
    // Checks of the idle main window while a series ran beside it.
    int64_t checksDuringSeries = 0;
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
  // The waits of one playback at one rate: of run `run` behind its `steps`, since tick `since`.
  struct Playback {
    int64_t run = -1;
    int64_t steps = -1;
    int64_t rate = -1;
    uint32_t since = 0;
  };

  void OpenWindow();
  void CloseWindow();

  void RunWithInterference();
  void QueueInterference(int actions, int lastRound);
  void ClickStorm();
  void MoveCount(int32_t target);
  void QuitWhileIdle();
  // A run at a slow tempo or at "Pause", and a quit that comes in a wait of its playback.
  void QuitDuringPlayback();
  // The tempo a run starts at: mostly unbegrenzt, often limited or "Pause".
  void ChooseTempo();
  // Tempo changes that reach the run, none of which stops it.
  void QueueTempoChanges(int lastRound);
  Action TempoAction(int position);
  // A drag there, now and then by way of another position.
  int DragArgument(int position);
  int RandomTempo();
  void NoteWait();
  std::string CheckPlaybackRate();
  void NoteTempoChange(int position);

  std::string AfterStep();
  std::string CheckIdle();
  std::string CheckTempo();
  std::string CheckSeries();
  // Whether the step's only run had no interference and nobody stopped it.
  bool RanUndisturbed() const;
  RunWatch::Patience Budget(int32_t verfahren, int32_t count);

  Action RandomAction(bool duringRun);
  int32_t RandomCount();
  uint64_t Below(uint64_t bound) { return rng_() % bound; }
  bool Chance(int percent) { return Below(100) < static_cast<uint64_t>(percent); }

  std::mt19937_64 rng_;
  DrivenClock clock_;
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
  int64_t waitsBefore_ = 0;
  // The slider's position as the session last saw it change.
  int tempo_ = 0;
  // The last run that was seen to wait, and to wait at "Pause", by its number in watch_.runs.
  int64_t lastPacedRun_ = 0;
  int64_t lastPausedRun_ = 0;
  Playback playback_;
  // The first fault seen while a paced run waited.
  std::string waitFault_;
};
