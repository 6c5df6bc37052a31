// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "run/playback_clock.h"

// How far a test's clock moves on in a paced run's wait: the time the wait asks for, or a frame
// for a wait that only input ends, as the input the test gives in the wait comes some time later.
inline uint32_t MillisecondsWaited(uint32_t asked) {
  return asked == PlaybackClock::kUntilInput ? PlaybackClock::kFrameMs : asked;
}
