// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// Work for later event dispatches. Round 0 is the next time the queue of posted events is
// handled, round k the k-th time after that: inside a yield point of a running sort, or in the
// idle loop. A dispatch handles only what was posted before it began, so an action that posts
// itself again moves on by one dispatch.
class DispatchScheduler {
 public:
  void At(int round, std::function<void()> action);
  // Drain() returns only after everything posted before this call was handled.
  void Fence() { At(0, {}); }
  int Pending() const { return pending_; }
  // Handles events until every scheduled action has run, as the idle loop would.
  void Drain();

 private:
  QObject context_;
  int pending_ = 0;
};
