// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

#include "data/value_set.h"
#include "run/playback_host.h"
#include "run/player.h"
#include "run/run_host.h"

class PaintBox;

// The window as host of a run and of its player: the plot is the paint box, a yield point is the
// window's message dispatch, a full repaint is the window's paint handler, and a watched run
// waits on the event loop.
//
// Pushing the paint box's changes to the screen at every yield point made a long run several
// times slower, and asking Qt to update each mark on its own makes Qt's pending region grow until
// every request costs tens of microseconds. So the changes go out at most once per display frame,
// and in full at the end of a run.
//
// Handling the pending events costs a few microseconds even when there are none, which is more
// than a whole insertion of Shell-Sort; so after one dispatch the yield points of the next
// millisecond pass without asking Qt again. Even the clock reading that tells so costs as much as
// a Shell-Sort insertion, so it waits until the run has done some work since the last one. A
// run's first yield point always dispatches, so input queued before the run is handled there.
class WindowRunHost : public RunHost, public PlaybackHost {
 public:
  WindowRunHost(PaintBox& plot, PlotTables& tables, std::function<void()> repaint,
                std::function<void(uint32_t, int64_t, int64_t)> showFigures);

  Canvas* PlotCanvas() override;
  PlotTables& MarkTables() override { return tables_; }
  int32_t PlotWidth() const override;
  uint32_t Ticks() override { return clock(); }
  // The first yield point of a run always dispatches, later ones once the quiet interval has
  // passed. `work` may start again from zero (a nested run).
  bool DispatchDue(uint64_t work) override;
  // Flushes the plot if a frame has passed since the last flush, then handles every pending
  // event without waiting for new ones.
  void ProcessMessages() override;
  void RepaintWholePlot() override;
  Player* Watching() override { return &player_; }
  void WaitForMessages(uint32_t milliseconds) override;
  void ShowLiveFigures(uint32_t milliseconds, int64_t vergleiche, int64_t tauschungen) override;
  void ExplanationChanged() override {
    if (explanationChanged) explanationChanged();
  }

  // Steps a second for the runs from now on, also for the one running.
  void SetRate(int64_t rate) { player_.SetRate(rate, Ticks()); }
  // At "Pause", the next step of the run, or the first of the next run (see Player::GrantStep).
  void GrantStep() { player_.GrantStep(); }
  // At "Pause", the step before the one shown (see Player::StepBack).
  bool StepBack() { return player_.StepBack(); }
  // The values the plot shows: feld, or what a paced run has shown of it so far.
  const sfeld& ShownValues() const { return player_.ShownValues(); }

  // The next yield point dispatches, however soon it comes; the plot is flushed a frame later.
  void StartRun();
  // Flushes the plot now.
  void FlushNow();

  // The millisecond tick count runs are timed and paced with, and the wait of a paced run for
  // messages; tests replace both, so that they drive the time.
  std::function<uint32_t()> clock = TickCount;
  std::function<void(uint32_t milliseconds)> wait;
  // What the window does when the player has explained other steps (see
  // PlaybackHost::ExplanationChanged).
  std::function<void()> explanationChanged;

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame = std::chrono::milliseconds(Player::kFrameMs);
  static constexpr Clock::duration kQuietInterval = std::chrono::milliseconds(1);
  // Counted steps between two clock readings: a few microseconds of sorting at most.
  static constexpr uint64_t kWorkPerClockReading = 256;

  void FlushIfAFramePassed();
  void WaitOnTheEventLoop(uint32_t milliseconds);

  PaintBox& plot_;
  PlotTables& tables_;
  std::function<void()> repaint_;
  std::function<void(uint32_t, int64_t, int64_t)> showFigures_;
  Player player_;
  QTimer wakeUp_;
  Clock::time_point lastFlush_;
  // The tick of the last flush in a paced run's wait.
  uint32_t pacedFlushTick_ = 0;
  Clock::time_point lastDispatch_;
  uint64_t workAtClockReading_ = 0;
  bool dispatchedOnce_ = false;
};
