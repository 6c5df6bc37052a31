// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/playback_clock.h"

#include <algorithm>

#include "platform/tick_count.h"

void PlaybackClock::SetRate(int64_t rate, uint32_t now, int64_t shownSteps) {
  // Between playbacks the screen has caught up: the next one counts from there at the new rate,
  // as the time run on so far was the old rate's.
  if (state_ == State::kRunningOn) state_ = State::kStopped;
  if (state_ == State::kPlaying) {
    // A playback still running at unbegrenzt went there in this dispatch and has shown nothing
    // since (its next look would catch up and end it): it goes on from what the screen shows, as
    // no rate can count on from the unlimited due step.
    anchorStep_ = Limited() ? DueStep(now) : shownSteps;
    anchorTick_ = now;
  }
  rate_ = rate;
}

void PlaybackClock::Begin(int64_t steps, uint32_t tick) {
  anchorStep_ = steps;
  anchorTick_ = tick;
  state_ = State::kRunningOn;
  restingSince_ = tick;
}

void PlaybackClock::StartPlayback(uint32_t now, int64_t shownSteps) {
  // A longer stretch of unpaced work, as a slow algorithm's between its yield points, would
  // otherwise come out as a burst of catch-up on the screen.
  const bool resumes = state_ == State::kRunningOn && TicksBetween(restingSince_, now) <= kFrameMs;
  if (!resumes) {
    anchorStep_ = shownSteps;
    anchorTick_ = now;
  }
  state_ = State::kPlaying;
}

void PlaybackClock::RestAfterPlayback(uint32_t now, int64_t due, int64_t target) {
  // A playback that waited for its target is past it by less than a millisecond's steps, as its
  // waits end on whole milliseconds. Further past it, the algorithm made its steps slower than
  // the rate: that time is not saved up, or a faster stretch after it would be shown in a burst.
  const int64_t furthest = target + rate_ / 1000;
  if (Limited() && due > furthest) {
    anchorStep_ = furthest;
    anchorTick_ = now;
  }
  state_ = State::kRunningOn;
  restingSince_ = now;
}

int64_t PlaybackClock::DueStep(uint32_t now) const {
  if (!Limited()) return INT64_MAX;
  if (state_ != State::kPlaying) return anchorStep_;
  return anchorStep_ + static_cast<int64_t>(TicksBetween(anchorTick_, now)) * rate_ / 1000;
}

uint32_t PlaybackClock::MillisecondsUntil(int64_t next, uint32_t now) const {
  if (rate_ == 0) return kUntilInput;
  // The first whole millisecond at which `next` is due, counted from the anchor.
  const int64_t dueAfter = ((next - anchorStep_) * 1000 + rate_ - 1) / rate_;
  const int64_t wait = dueAfter - static_cast<int64_t>(TicksBetween(anchorTick_, now));
  return static_cast<uint32_t>(std::clamp<int64_t>(wait, 1, kUntilInput - 1));
}
