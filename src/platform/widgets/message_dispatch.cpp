#include "platform/widgets/message_dispatch.h"

#include <QCoreApplication>

#include "platform/widgets/paint_box.h"

MessageDispatch::MessageDispatch(PaintBox& plot) : plot_(plot), lastFlush_(Clock::now()) {}

void MessageDispatch::StartRun() {
  dispatchedOnce_ = false;
  // The plot's first frame of a run comes one display frame after its start: a run that ends
  // sooner shows its picture once, at its end.
  lastFlush_ = Clock::now();
}

bool MessageDispatch::DispatchDue(uint64_t work) {
  // Unsigned: work that started again from zero counts as plenty.
  if (dispatchedOnce_ && work - workAtClockReading_ < kWorkPerClockReading) return false;
  workAtClockReading_ = work;
  return !dispatchedOnce_ || Clock::now() - lastDispatch_ >= kQuietInterval;
}

void MessageDispatch::ProcessMessages() {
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

void MessageDispatch::FlushNow() {
  plot_.Flush();
  lastFlush_ = Clock::now();
}
