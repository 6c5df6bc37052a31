// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/value_set.h"
#include "platform/raster.h"
#include "plot/comparison_overlay.h"
#include "plot/mark_sink.h"
#include "run/comparison.h"
#include "run/playback_clock.h"
#include "run/tempo.h"

class Canvas;
class PlotMarks;
class RunHost;

// Paces runs for watching. While the tempo is limited, a run's element operations do not draw:
// their marks go into a log, each operation with the counts after it, and at the run's yield
// points (and at its end) the log is played back on the screen at the tempo's rate, with the
// messages dispatched while it waits. The algorithm itself runs unpaced between its yield points,
// so commands are still handled only where its state is whole, and its counts, values and yield
// points are those of any tempo.
//
// One pacer serves all the runs of a host: a run nested in another starts only after a stop,
// which ends the playback of the run around it.
class Pacer : public MarkSink {
 public:
  // Paces the runs on `values`, the array the host's plot shows.
  explicit Pacer(const sfeld& values) : values_(values) {}

  struct Counts {
    int64_t vergleiche = 0;
    int64_t tauschungen = 0;
    int64_t Steps() const { return vergleiche + tauschungen; }
    bool operator==(const Counts&) const = default;
  };

  // A display frame: the live figures change at most this often, and a playback looks at the
  // clock at least this often, also while paused.
  static constexpr uint32_t kFrameMs = PlaybackClock::kFrameMs;

  // Where a playback shows the log and waits.
  struct Screen {
    RunHost& host;
    Canvas& canvas;
    PlotMarks& marks;
    // The run's width, which all its marks use.
    int32_t width;
    // The run's start tick, for the time shown while it plays.
    uint32_t runStart;
  };

  // Steps a second, or kUnlimitedRate. Takes effect at once, also in the middle of a playback.
  void SetRate(int64_t rate, uint32_t now);
  int64_t Rate() const { return clock_.Rate(); }
  bool Limited() const { return clock_.Limited(); }

  // Whether a run's operations are being logged: from Begin to End or Drop.
  bool Logging() const { return logging_; }
  // Starts logging; the screen shows the values and these counts now, and the playback's clock
  // starts at `tick`, so that the algorithm's work up to its first playback counts as time shown.
  void Begin(Counts now, uint32_t tick);
  void TakeMark(int32_t x, int32_t v, Color color, int32_t position, OperationEnd end) override;
  // A counted comparison, a step of its own. Beyond kMostLoggedComparisons in one log the
  // comparisons stay counts, which the live figures show climbing towards the next operation.
  void LogComparison(Comparison comparison);
  // A full repaint of the values as they are now, in its place among the operations.
  void LogRepaint();

  // Shows the log at the rate until the screen has caught up with the run at `target`, waiting
  // through the host. A stop found after a wait drops the rest: the plot then shows feld.
  void PlayBack(const Screen& screen, Counts target);
  // Ends the logging once everything is shown; the last operation's marks lose their red.
  void End(const Screen& screen);
  // Ends the logging and forgets what was not shown yet; the caller repaints the plot.
  void Drop();
  // At "Pause", lets the playback show exactly the next step: the next operation of the log, or
  // the counts left when the log has no operation left. Granted before a run starts, it is that
  // run's first step. A tempo other than "Pause" takes back what was not used.
  void GrantStep() { ++stepsGranted_; }

  // The values as the screen shows them: behind the array while a running run is played back.
  const sfeld& ShownValues() const;
  // Marks and operations logged and not shown yet.
  size_t LoggedMarks() const { return marks_.size(); }
  size_t LoggedOperations() const { return operations_.size(); }
  // After a full repaint of the plot while a step is shown: its comparison drawn again on top.
  void DrawOverlayAgain(Canvas& canvas) { comparisonOverlay_.DrawAgain(canvas); }

  // The comparisons one log holds at most, with their operations some 6 MB: more steps than
  // anybody watches at the rates that draw them (22 minutes at 100 /s).
  static constexpr size_t kMostLoggedComparisons = size_t{1} << 17;
  // The most marks the log held at once since the last call.
  size_t TakePeakLoggedMarks();

 private:
  struct LoggedMark {
    int32_t x;
    int32_t v;
    Color color;
    int32_t position;
  };
  struct Operation {
    // Its marks end here in marks_ and start where the one before ends.
    size_t endMark;
    Counts after;
    // A full repaint of snapshots_[repaint] instead of marks, or -1.
    int32_t repaint = -1;
    // The comparison comparisons_[comparison] instead of marks, or -1.
    int32_t comparison = -1;
  };

  uint32_t MillisecondsToWait(uint32_t now, Counts target) const;
  // The counts whose time has come: the comparisons before the next operation climb evenly.
  Counts CountsAt(int64_t due, Counts target) const;
  // Lets a granted step fall due at "Pause".
  void TakeGrantedStep(Counts target);
  // Until the live figures' next frame if they will have changed by then, else until the step
  // that changes them falls due, or PlaybackClock::kUntilInput if none does before the next
  // operation.
  uint32_t MillisecondsToFigures(uint32_t now, Counts target) const;
  bool FiguresDue(uint32_t now);
  void ShowFigures(const Screen& screen, uint32_t now, Counts shown);
  void Rebind(const Screen& screen) const;
  void Show(size_t operation, const Screen& screen);
  void ShowComparison(const Comparison& comparison, const Screen& screen);
  void RestoreOverlay(const Screen& screen);
  void ClearLog();

  const sfeld& values_;
  PlaybackClock clock_;
  bool logging_ = false;
  int64_t stepsGranted_ = 0;

  std::vector<LoggedMark> marks_;
  std::vector<Operation> operations_;
  std::vector<sfeld> snapshots_;
  std::vector<Comparison> comparisons_;
  // Whether the last operation of the log has had its last mark.
  bool operationEnded_ = true;
  size_t peakLoggedMarks_ = 0;

  // What the screen shows: the values, the counts, and the next operation to show.
  sfeld shown_;
  Counts shownCounts_;
  size_t nextOperation_ = 0;
  // The new marks of the operation just shown, red on the screen while the rate is low, or the
  // comparison just shown.
  std::vector<LoggedMark> overlay_;
  ComparisonOverlay comparisonOverlay_;

  // The live figures last shown, and when.
  bool figuresShown_ = false;
  uint32_t figuresTick_ = 0;
  Counts figuresCounts_;
};
