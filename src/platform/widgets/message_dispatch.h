#pragma once

#include <chrono>
#include <cstdint>

class PaintBox;

// The message dispatch of a yield point. Pushing the paint box's changes to the screen at every
// yield point made a long run several times slower, and asking Qt to update each mark on its own
// makes Qt's pending region grow until every request costs tens of microseconds. So the changes
// go out at most once per display frame, and in full at the end of a run.
//
// Handling the pending events costs a few microseconds even when there are none, which is more
// than a whole insertion of Shell-Sort; so after one dispatch the yield points of the next
// millisecond pass without asking Qt again. Even the clock reading that tells so costs as much as
// a Shell-Sort insertion, so it waits until the caller has done some work since the last one. A
// run's first yield point always dispatches, so input queued before the run is handled there.
class MessageDispatch {
 public:
  explicit MessageDispatch(PaintBox& plot);

  // The next yield point dispatches, however soon it comes; the plot is flushed a frame later.
  void StartRun();
  // Whether a yield point dispatches: the first of a run always, later ones once the quiet
  // interval has passed. `work` is a count that grows with the caller's work, such as the run's
  // comparisons and moves; it may start again from zero (a nested run).
  bool DispatchDue(uint64_t work);
  // Flushes the plot if a frame has passed since the last flush, then handles every pending
  // event without waiting for new ones.
  void ProcessMessages();
  // Flushes the plot now.
  void FlushNow();

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame = std::chrono::milliseconds(16);
  static constexpr Clock::duration kQuietInterval = std::chrono::milliseconds(1);
  // Counted steps between two clock readings: a few microseconds of sorting at most.
  static constexpr uint64_t kWorkPerClockReading = 256;

  PaintBox& plot_;
  Clock::time_point lastFlush_;
  Clock::time_point lastDispatch_;
  uint64_t workAtClockReading_ = 0;
  bool dispatchedOnce_ = false;
};
