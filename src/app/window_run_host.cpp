// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_run_host.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <utility>

#include "platform/widgets/paint_box.h"

WindowRunHost::WindowRunHost(PaintBox& plot, PlotTables& tables, std::function<void()> repaint,
                             std::function<void(uint32_t, int64_t, int64_t)> showFigures)
    : plot_(plot),
      tables_(tables),
      repaint_(std::move(repaint)),
      showFigures_(std::move(showFigures)),
      player_(feld, *this),
      lastFlush_(Clock::now()) {
  wakeUp_.setSingleShot(true);
  wait = [this](uint32_t milliseconds) { WaitOnTheEventLoop(milliseconds); };
}

Canvas* WindowRunHost::PlotCanvas() {
  return &plot_.PaintCanvas();
}

int32_t WindowRunHost::PlotWidth() const {
  return plot_.width();
}

bool WindowRunHost::DispatchDue(uint64_t work) {
  // Unsigned: work that started again from zero counts as plenty.
  if (dispatchedOnce_ && work - workAtClockReading_ < kWorkPerClockReading) return false;
  workAtClockReading_ = work;
  return !dispatchedOnce_ || Clock::now() - lastDispatch_ >= kQuietInterval;
}

void WindowRunHost::ProcessMessages() {
  FlushIfAFramePassed();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Measured after the handlers: a long handler (a nested run) must not eat the quiet interval.
  lastDispatch_ = Clock::now();
  dispatchedOnce_ = true;
}

void WindowRunHost::RepaintWholePlot() {
  repaint_();
}

void WindowRunHost::WaitForMessages(uint32_t milliseconds) {
  // A paced run's frames follow the clock it is paced with, which tests drive.
  const uint32_t now = clock();
  const uint32_t sinceFlush = TicksBetween(pacedFlushTick_, now);
  if (sinceFlush >= Player::kFrameMs) {
    FlushNow();
    pacedFlushTick_ = now;
  } else if (!plot_.PaintCanvas().DirtyRect().IsEmpty()) {
    // Changes still waiting for their frame must not wait for the next step as well.
    milliseconds = std::min(milliseconds, Player::kFrameMs - sinceFlush);
  }
  wait(milliseconds);
  lastDispatch_ = Clock::now();
}

void WindowRunHost::ShowLiveFigures(uint32_t milliseconds, int64_t vergleiche,
                                    int64_t tauschungen) {
  showFigures_(milliseconds, vergleiche, tauschungen);
}

void WindowRunHost::FlushIfAFramePassed() {
  const Clock::time_point now = Clock::now();
  if (now - lastFlush_ < kFrame) return;
  plot_.Flush();
  lastFlush_ = now;
}

void WindowRunHost::WaitOnTheEventLoop(uint32_t milliseconds) {
  // The timer's event ends the wait if nothing else comes first; without it, the wait sleeps
  // until input comes.
  if (milliseconds != PlaybackClock::kUntilInput)
    wakeUp_.start(static_cast<int>(std::min<uint32_t>(milliseconds, INT_MAX)));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  wakeUp_.stop();
}

void WindowRunHost::StartRun() {
  dispatchedOnce_ = false;
  // The plot's first frame of a run comes one display frame after its start: a run that ends
  // sooner shows its picture once, at its end.
  lastFlush_ = Clock::now();
}

void WindowRunHost::FlushNow() {
  plot_.Flush();
  lastFlush_ = Clock::now();
}
