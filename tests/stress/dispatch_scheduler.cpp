// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispatch_scheduler.h"

#include <QCoreApplication>
#include <utility>

// Delays an action by posting a queued call that posts itself again with one round less until
// round 0 runs it.
void DispatchScheduler::At(int round, std::function<void()> action) {
  ++pending_;
  QMetaObject::invokeMethod(
      &context_,
      [this, round, action = std::move(action)] {
        // Lowered before the action runs, so a Drain() inside the action does not wait for that
        // action itself.
        --pending_;
        if (round > 0) {
          At(round - 1, action);
          return;
        }
        if (action) action();
      },
      Qt::QueuedConnection);
}

void DispatchScheduler::Drain() {
  Fence();
  while (pending_ > 0)
    QCoreApplication::processEvents();
}
