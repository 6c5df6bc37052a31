// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

class WindowRunHost;

// The time of a window's runs, driven by the test instead of passing: every reading moves it on
// a little, as the work between two readings would, so that Stooge-Sort's watch for silence still
// sees time pass; and the wait of a paced run dispatches the pending events without waiting for
// more, then moves it on by the milliseconds asked for. A paced run at any tempo then takes no
// real time beyond its work and its dispatches.
class DrivenClock {
 public:
  explicit DrivenClock(uint32_t startTick);

  // The host reads this clock and waits on it from now on.
  void Drive(WindowRunHost& host);

  uint32_t Read();
  // The time as the next reading would find it, without moving it on; it wraps like the tick
  // counter.
  uint32_t Peek() const { return static_cast<uint32_t>(microseconds_ / 1000); }
  void Wait(uint32_t milliseconds);

  // Waits so far, nested ones included.
  int64_t Waits() const { return waits_; }
  // Whether a wait is dispatching events now.
  bool Waiting() const { return waitDepth_ > 0; }

  // Called at every wait before its dispatch.
  std::function<void()> onWait;

 private:
  // About the time Stooge-Sort takes for the calls between two looks at the clock.
  static constexpr uint64_t kMicrosecondsPerReading = 20;

  uint64_t microseconds_;
  int64_t waits_ = 0;
  int waitDepth_ = 0;
};
