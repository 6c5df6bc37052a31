// SPDX-License-Identifier: GPL-3.0-or-later
#include "driven_clock.h"

#include <QCoreApplication>

#include "app/window_run_host.h"
#include "support/waited_time.h"

DrivenClock::DrivenClock(uint32_t startTick) : microseconds_(uint64_t{startTick} * 1000) {}

void DrivenClock::Drive(WindowRunHost& host) {
  // Both functions keep a pointer to this clock, so it must outlive the host's use of them.
  host.clock = [this] { return Read(); };
  host.wait = [this](uint32_t milliseconds) { Wait(milliseconds); };
}

uint32_t DrivenClock::Read() {
  microseconds_ += kMicrosecondsPerReading;
  return Peek();
}

void DrivenClock::Wait(uint32_t milliseconds) {
  ++waits_;
  if (onWait) onWait();
  // A depth instead of a flag, because a dispatched event can start a run that waits too; the
  // outer wait still counts as waiting when the inner one ends.
  ++waitDepth_;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --waitDepth_;
  microseconds_ += uint64_t{MillisecondsWaited(milliseconds)} * 1000;
}
