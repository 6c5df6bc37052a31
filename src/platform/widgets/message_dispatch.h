#pragma once

#include <cstdint>

class PaintBox;

// The message dispatch of a yield point. Pushing the paint box's changes to the screen at every
// yield point made a long run several times slower, and asking Qt to update each mark on its own
// makes Qt's pending region grow until every request costs tens of microseconds. So the changes
// go out at most once per display frame, and in full at the end of a run.
class MessageDispatch {
 public:
  explicit MessageDispatch(PaintBox& plot);

  // Flushes the plot if a frame has passed since the last flush, then handles every pending
  // event without waiting for new ones.
  void ProcessMessages();
  // Flushes the plot now.
  void FlushNow();

 private:
  static constexpr uint32_t kFrameMilliseconds = 16;

  PaintBox& plot_;
  uint32_t lastFlush_;
};
