#include "platform/widgets/message_dispatch.h"

#include <QCoreApplication>

#include "platform/tick_count.h"
#include "platform/widgets/paint_box.h"

MessageDispatch::MessageDispatch(PaintBox& plot) : plot_(plot), lastFlush_(TickCount()) {}

void MessageDispatch::StartRun() {
  dispatchedOnce_ = false;
  // The plot's first frame of a run comes one display frame after its start: a run that ends
  // sooner shows its picture once, at its end.
  lastFlush_ = TickCount();
}

void MessageDispatch::ProcessMessages(uint64_t work) {
  // Unsigned: work that started again from zero counts as plenty.
  if (dispatchedOnce_ && work - workAtClockReading_ < kWorkPerClockReading) return;
  workAtClockReading_ = work;
  const Clock::time_point now = Clock::now();
  if (dispatchedOnce_ && now - lastDispatch_ < kQuietInterval) return;
  const uint32_t tick = TickCount();
  if (TicksBetween(lastFlush_, tick) >= kFrameMilliseconds) {
    plot_.Flush();
    lastFlush_ = tick;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Measured after the handlers: a long handler (a nested run) must not eat the quiet interval.
  lastDispatch_ = Clock::now();
  dispatchedOnce_ = true;
}

void MessageDispatch::FlushNow() {
  plot_.Flush();
  lastFlush_ = TickCount();
}
