#include "app/window_run_host.h"

#include <QCoreApplication>
#include <utility>

#include "platform/widgets/paint_box.h"

WindowRunHost::WindowRunHost(PaintBox& plot, PlotTables& tables, std::function<void()> repaint)
    : plot_(plot), tables_(tables), repaint_(std::move(repaint)), lastFlush_(Clock::now()) {}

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
  const Clock::time_point now = Clock::now();
  if (now - lastFlush_ >= kFrame) {
    plot_.Flush();
    lastFlush_ = now;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Measured after the handlers: a long handler (a nested run) must not eat the quiet interval.
  lastDispatch_ = Clock::now();
  dispatchedOnce_ = true;
}

void WindowRunHost::RepaintWholePlot() {
  repaint_();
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
