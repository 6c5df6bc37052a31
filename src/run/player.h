// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/value_set.h"
#include "plot/comparison_overlay.h"
#include "plot/plot_marks.h"
#include "run/playback_clock.h"
#include "run/playback_host.h"
#include "run/shown_run.h"
#include "run/step.h"
#include "run/step_log.h"
#include "run/tempo.h"

class Canvas;
class PlotTables;

// Shows watched runs on the plot. While the tempo is limited, a run's element operations and
// comparisons do not draw: they append steps to the run's log, and at the run's yield points
// (and at its end) the player takes them from the log and shows them at the tempo's rate, as
// marks, the red of the operation just shown and the rings and line of a comparison, with the
// live figures from the steps' counts, dispatching messages while it waits. The algorithm itself
// runs on between its yield points, so commands are still handled only where its state is whole,
// and its counts, values and yield points are those of any tempo.
//
// One player serves all the runs of a host: a run nested in another starts only after a stop,
// which ends the playback of the run around it.
class Player {
 public:
  // Shows runs on the plot of `host`, which shows `plotted` while no run is watched.
  Player(const sfeld& plotted, PlaybackHost& host) : plotted_(plotted), host_(host) {}

  // A display frame: the live figures change at most this often, and a playback looks at the
  // clock at least this often, also while paused.
  static constexpr uint32_t kFrameMs = PlaybackClock::kFrameMs;

  // Where a playback shows the steps of a run.
  struct Screen {
    Canvas& canvas;
    PlotTables& tables;
    // The run's width, which all its marks use, and its count now.
    int32_t width;
    int32_t count;
    // The run's start tick, for the time shown while it plays.
    uint32_t runStart;
  };

  // Steps a second, or kUnlimitedRate. Takes effect at once, also in the middle of a playback.
  void SetRate(int64_t rate, uint32_t now);
  int64_t Rate() const { return clock_.Rate(); }
  bool Limited() const { return clock_.Limited(); }

  // Whether a run is being watched: from Begin to End or Drop.
  bool Watching() const { return watching_; }
  // Starts watching a run that stops once `stop` is set; the screen shows the plotted values and
  // these counts now, and the playback's clock starts at `tick`, so that the algorithm's work up
  // to its first playback counts as time shown. `told` says whether the run tells its
  // comparisons and markers, as one that starts paced does.
  void Begin(Counts now, uint32_t tick, const bool& stop, bool told = true);

  // Shows what the run has published to `log`, at the rate, until the screen has caught up with
  // the run at `target`, waiting through the host. A stop found after a wait drops the rest: the
  // plot then shows the run's array.
  void PlayBack(const Screen& screen, StepLog& log, Counts target);
  // Ends the watching once everything is shown; the last operation's marks lose their red.
  void End(const Screen& screen);
  // Ends the watching and forgets what was not shown yet; the caller repaints the plot.
  void Drop();
  // At "Pause", lets the playback show exactly the next step: the next operation, or the counts
  // left when no operation is left. Granted before a run starts, it is that run's first step. A
  // tempo other than "Pause" takes back what was not used.
  void GrantStep() { ++stepsGranted_; }
  // At "Pause", while a run is watched: shows the step before the one shown, as a full repaint of
  // the values then with that step's marks, and the figures by that step (see
  // ShownRun::BackOneStep). The steps after it are shown again, as granted or at the tempo,
  // before the run's next ones. False when nothing was taken back.
  bool StepBack();

  // The values as the screen shows them: the plotted ones unless a running run is watched.
  const sfeld& ShownValues() const;
  // The run as shown, with the steps shown before.
  const ShownRun& Shown() const { return shown_; }
  // Whether the run watched tells its comparisons and markers.
  bool Told() const { return told_; }
  // The count of values of the run watched.
  int32_t Count() const { return screen_ ? screen_->count : 0; }
  // The width its marks use, `breite`; 0 before its first playback.
  int32_t Width() const { return screen_ ? screen_->width : 0; }
  // After a full repaint of the plot while a step is shown: its comparison drawn again on top.
  void DrawOverlayAgain(Canvas& canvas) { comparisonOverlay_.DrawAgain(canvas); }

  // The most steps taken from a log at once and not shown yet since the last call.
  size_t TakePeakLoggedSteps();

 private:
  // A mark of the operation just shown, red on the screen while the rate is low.
  struct Overlaid {
    int32_t x;
    int32_t v;
  };

  uint32_t MillisecondsToWait(uint32_t now, Counts target) const;
  // The next step of the batch to show that is not silent, or the batch's end.
  size_t NextOperation() const;
  // Whether an operation is left to show: one taken back, or one of the batch.
  bool OperationLeft() const;
  // The counts after the next operation to show, or `target` when none is left.
  Counts NextOperationCounts(Counts target) const;
  // The steps due by which `step` is shown.
  int64_t DueAt(const Step& step, Counts target) const;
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
  void Rebind(const Screen& screen);
  // Shows the batch's next step; shows the next step taken back again.
  void Show(const Step& step, const Screen& screen);
  void ShowAgain(const Screen& screen);
  // Draws `step`, which the shown run has just taken in.
  void Draw(const Step& step, const Screen& screen);
  // The next step to show: the next one taken back, else the batch's next; null when none is left.
  const Step* NextStep() const;
  void ShowComparison(const Step& step, const Screen& screen);
  // The columns a held value's line spans: the range the algorithm works on where it told one.
  std::pair<int32_t, int32_t> LineColumns(const Screen& screen) const;
  // After the screen has changed what it explains.
  void Explain();
  // A new mark of the operation just shown, at column x, which stands out in red while the rate
  // is low.
  void Highlight(int32_t x, int32_t v);
  void RestoreOverlay(const Screen& screen);
  void ClearBatch();

  const sfeld& plotted_;
  PlaybackHost& host_;
  PlaybackClock clock_;
  bool watching_ = false;
  bool told_ = true;
  const bool* stop_ = nullptr;
  // Where the run watched is shown, from its first playback on.
  std::optional<Screen> screen_;
  int64_t stepsGranted_ = 0;

  // The steps taken from the log, and the next to show.
  StepLog::Batch batch_;
  size_t next_ = 0;
  size_t peakLoggedSteps_ = 0;

  // What the screen shows: the values and the steps shown, the counts, and the marks.
  ShownRun shown_;
  Counts shownCounts_;
  PlotMarks marks_;
  std::vector<Overlaid> overlay_;
  ComparisonOverlay comparisonOverlay_;

  // The live figures last shown, and when.
  bool figuresShown_ = false;
  uint32_t figuresTick_ = 0;
  Counts figuresCounts_;
};
