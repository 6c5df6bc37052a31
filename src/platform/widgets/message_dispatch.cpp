#include "platform/widgets/message_dispatch.h"

#include <QCoreApplication>

#include "platform/tick_count.h"
#include "platform/widgets/paint_box.h"

MessageDispatch::MessageDispatch(PaintBox& plot) : plot_(plot), lastFlush_(GetTickCount()) {}

void MessageDispatch::ProcessMessages() {
  const uint32_t now = GetTickCount();
  if (TicksBetween(lastFlush_, now) >= kFrameMilliseconds) {
    plot_.Flush();
    lastFlush_ = now;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void MessageDispatch::FlushNow() {
  plot_.Flush();
  lastFlush_ = GetTickCount();
}
