// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/run_state.h"
#include "data/value_set.h"
#include "plot/plot_marks.h"
#include "run/comparison.h"
#include "run/player.h"
#include "run/step.h"
#include "run/step_log.h"
#include "run/stooge_silence.h"

class Canvas;
class RunHost;

// What a run shows when it ends: its time and its counts.
struct RunFigures {
  uint32_t milliseconds = 0;
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
};

// One sort run: its members are the run frame that RunSort and the backings the algorithms run
// on (RunLoop) share. A run started inside another run's yield point is another object.
//
// The run sorts the array of the run state it is given (see RunScope), with its count, counters
// and stop. A host with a canvas draws the program's values, so that a run on an array of its own
// (a series job's) must have a host without one.
class SortRun {
 public:
  SortRun(RunHost& host, int32_t verfahren, RunState& state = programState);
  // A run that records every step its algorithm tells, as a watched run's log would hold them,
  // with a kYieldPoint marker at each yield point; it draws, paces and dispatches nothing. Its
  // marks are diverted by `tables`, prepared for a raster. See RecordRun.
  struct Recording {
    PlotTables& tables;
  };
  SortRun(RunHost& host, int32_t verfahren, RunState& state, Recording recording);

  // Zeroes the counters, clears the plot canvas's pen and times the algorithm.
  RunFigures Perform();
  // Times the algorithm numbered `verfahren`.
  void RunSort();

  int32_t Breite() const { return breite; }
  // Whether the run draws its operations on the host's canvas.
  bool Draws() const { return canvas != nullptr; }

  // Element operations on their own, outside an algorithm: what RunLoop's do (see
  // ElementOperations). Every mark is held back until PublishMarks.
  void Exchange(int32_t i, int32_t j);
  void Place(int32_t k, int32_t v);
  // The steps a recording run has told so far.
  StepLog::Batch TakeRecorded();

  // Writes the mark held back and tells the canvas of the marks. The run does it before every
  // dispatch, before a full repaint and at its end.
  void PublishMarks();

  // Where a placed value comes from when it is not another position: the algorithm's hand.
  static constexpr int32_t kFromHand = Step::kNone;

 private:
  // The backings of the algorithms use the run's yield points, slow paths and log.
  template <bool watched, bool mayDraw>
  friend class RunLoop;

  // A yield point: lets the host dispatch every pending message if one is due, and tells whether
  // stop is set, so that the caller returns at once.
  bool StoppedAtYieldPoint();
  // A yield point without stop test.
  void PassYieldPoint();
  // Whether a paced run's log is to be played at this yield point.
  bool PlaybackDue() const;
  // The host's full repaint of the plot, in the middle of a run.
  void RepaintDuringRun();
  // Prepares the marks for the plot as it is now, or diverts them while the tempo is limited,
  // when the run's operations go into its step log; needed after anything that may have
  // dispatched messages.
  void BindMarks();
  void BindToScreen();
  // Where the player shows this run.
  Player::Screen PlayScreen() const;
  // Hands the log's steps to the player and lets it show them.
  void PlayLog();

  // Shows the rest of the log at the end of a paced run.
  void FinishPacing();
  // The counts now, which a step logged now carries.
  Counts CountsNow() const { return {state.vergleiche, state.tauschungen}; }

  // The marks of an exchange, a placement (of a value from position `from`, or kFromHand) or a
  // redraw one by one, when one of them reaches past the raster's buffer or the run is paced:
  // out of line, so that the algorithms' loops keep to the common path's size.
  void MarkExchangeOneByOne(int32_t i, int32_t j, int32_t vi, int32_t vj);
  void MarkPlaceOneByOne(int32_t k, int32_t old, int32_t v, int32_t from);
  void MarkRedrawOneByOne(int32_t k, int32_t v);

  // What a watched run tells of itself besides its marks: a counted comparison, a value taken
  // into hand, a comparison count that names no position.
  void LogComparison(Comparison comparison);
  void LogTake(int32_t i, int32_t v);
  void LogCount();
  void LogMarker(Marker marker, int32_t a, int32_t b, int32_t c);
  // Appends `step`, made at the pseudo-code line named last.
  void LogStep(Step step);

  RunState& state;
  RunHost& host;
  Canvas* canvas;
  int32_t breite;
  // The tick count at the start of the algorithm.
  uint32_t startzeit = 0;
  // The run's time in milliseconds, once it has ended.
  uint32_t elapsed = 0;
  int32_t verfahren;
  // Stooge-Sort counts every call in it: before the marks, where its runs measured faster than
  // behind them.
  StoogeSilence stoogeSilence;
  PlotMarks marks;
  // The host's player, or null; `paced` while the run's operations go into its log.
  Player* player;
  // The tables a recording run diverts its marks by, or null for a run that is not one.
  PlotTables* recording = nullptr;
  StepLog log;
  // The line of the pseudo-code that the watched algorithm named last (see ElementOperations).
  uint16_t line = 0;
  bool paced = false;
  // Whether the run was paced at any time, and whether it runs the instance that tells its
  // comparisons and markers, as one that starts paced does.
  bool wasPaced = false;
  bool told = true;
};
