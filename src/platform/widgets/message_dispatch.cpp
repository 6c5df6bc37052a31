#include "platform/widgets/message_dispatch.h"

#include <QCoreApplication>

#include "platform/tick_count.h"
#include "platform/widgets/paint_box.h"

MessageDispatch::MessageDispatch(PaintBox& plot) : plot_(plot), lastFlush_(TickCount()) {}

void MessageDispatch::StartRun() {
  dispatchedOnce_ = false;
  reads_.Restart();
  // The plot's first frame of a run comes one display frame after its start: a run that ends
  // sooner shows its picture once, at its end.
  lastFlush_ = TickCount();
}

void MessageDispatch::ProcessMessages() {
  if (dispatchedOnce_ && !reads_.Due()) return;
  const Clock::time_point now = Clock::now();
  reads_.Read(now - lastRead_);
  lastRead_ = now;
  if (dispatchedOnce_ && now - lastDispatch_ < kQuietInterval) return;
  const uint32_t tick = TickCount();
  if (TicksBetween(lastFlush_, tick) >= kFrameMilliseconds) {
    plot_.Flush();
    lastFlush_ = tick;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Measured after the handlers: a long handler (a nested run) must neither eat the quiet
  // interval nor count as a slow stretch of yield points.
  lastDispatch_ = Clock::now();
  lastRead_ = lastDispatch_;
  dispatchedOnce_ = true;
}

void MessageDispatch::FlushNow() {
  plot_.Flush();
  lastFlush_ = TickCount();
}
