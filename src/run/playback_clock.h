// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "run/tempo.h"

// When the steps of a paced run are due on the screen: step `anchorStep` was due at tick
// `anchorTick`, and from there on `rate` steps a second.
//
// The clock runs from the run's start on and also between playbacks, while the algorithm works
// its way to the next yield point, so that this work overlaps the showing of the steps logged
// before it instead of adding to the run. A playback that comes more than a frame after the last
// one caught up (or after the start), or after a tempo change, takes it up anew from what the
// screen shows.
class PlaybackClock {
 public:
  // A display frame: the plot's changes and the live figures reach the screen at most this often.
  static constexpr uint32_t kFrameMs = 16;
  // A wait that only input ends: at "Pause" no step falls due on its own.
  static constexpr uint32_t kUntilInput = UINT32_MAX;

  // Steps a second, or kUnlimitedRate; `shownSteps` is what the screen shows now. What is due
  // now stays due: from here on the new rate counts.
  void SetRate(int64_t rate, uint32_t now, int64_t shownSteps);
  int64_t Rate() const { return rate_; }
  bool Limited() const { return rate_ != kUnlimitedRate; }

  // The run starts at `tick` with `steps` shown: the clock runs on from there.
  void Begin(int64_t steps, uint32_t tick);
  // A playback starts at `now` with `shownSteps` on the screen.
  void StartPlayback(uint32_t now, int64_t shownSteps);
  // The playback caught up with `target` at `now`, with `due` due: the clock runs on.
  void RestAfterPlayback(uint32_t now, int64_t due, int64_t target);
  // A stop: the next playback takes the clock up anew.
  void Stop() { state_ = State::kStopped; }
  // The screen went back to `shownSteps` at `now`: what falls due counts on from there.
  void Rewind(int64_t shownSteps, uint32_t now) {
    anchorStep_ = shownSteps;
    anchorTick_ = now;
  }
  // At "Pause": the steps up to `step` fall due now, one press of "Schritt".
  void DueUpTo(int64_t step) { anchorStep_ = step > anchorStep_ ? step : anchorStep_; }

  // The last step due at `now`: all of them at unbegrenzt, none beyond the anchor between
  // playbacks.
  int64_t DueStep(uint32_t now) const;
  // How long a playback waits at `now` for step `next`: until the first whole millisecond at
  // which it is due, at least 1; at "Pause", kUntilInput.
  uint32_t MillisecondsUntil(int64_t next, uint32_t now) const;

 private:
  enum class State {
    // The next playback starts it anew.
    kStopped,
    // A playback is showing the log.
    kPlaying,
    // Running on since `restingSince_`, when a playback caught up or the run began.
    kRunningOn,
  };

  int64_t rate_ = kUnlimitedRate;
  State state_ = State::kStopped;
  uint32_t restingSince_ = 0;
  int64_t anchorStep_ = 0;
  uint32_t anchorTick_ = 0;
};
