// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of a paced run's playback on hand-written sequences of events and clock readings.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "run/playback_clock.h"
#include "run/tempo.h"

namespace {

// One event on the clock at tick `now`: `steps` is what the screen shows (Begin, StartPlayback,
// SetRate), or the due step and the target of a rest.
struct Event {
  // Selects the PlaybackClock call that Apply makes. The sequences fill these fields by position,
  // so their order matters, and trailing fields that a row leaves out stay 0.
  enum Kind { kBegin, kStartPlayback, kRest, kStop, kSetRate } kind;
  uint32_t now;
  int64_t steps = 0;
  // Read only for kRest, where `steps` holds the due step instead of what is shown.
  int64_t target = 0;
  // Read only for kSetRate. It comes last, so a tempo change must spell out a 0 for `target`
  // first, as in {E::kSetRate, 1100, 3, 0, 1000}.
  int64_t rate = 0;
};

struct ClockCase {
  // Becomes the suffix of the test's name, so it must be unique within the suite and made of
  // characters GoogleTest accepts there.
  std::string name;
  // Steps per second, set before the first event; a kSetRate event can replace it midway.
  int64_t rate;
  std::vector<Event> events;
  // DueStep at `at` after the events.
  uint32_t at;
  // An absolute step number, not a count since the last event: with step 5 shown at tick 1200 and
  // a rate of 100, tick 1300 expects 15.
  int64_t due;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of ClockCase.
void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.name << ": rate " << c.rate << ", " << c.events.size() << " events, DueStep at " << c.at;
}

// Begin takes the step before the tick, while the other calls take the tick first. Both are
// integers, so swapped arguments would still compile.
void Apply(PlaybackClock& clock, const Event& e) {
  switch (e.kind) {
    case Event::kBegin:
      clock.Begin(e.steps, e.now);
      break;
    case Event::kStartPlayback:
      clock.StartPlayback(e.now, e.steps);
      break;
    case Event::kRest:
      clock.RestAfterPlayback(e.now, e.steps, e.target);
      break;
    case Event::kStop:
      // Stop takes no time; the tick in a kStop row only shows the reader where it falls.
      clock.Stop();
      break;
    case Event::kSetRate:
      clock.SetRate(e.rate, e.now, e.steps);
      break;
  }
}

class PlaybackClockCases : public ::testing::TestWithParam<ClockCase> {};

TEST_P(PlaybackClockCases, DueStep) {
  const ClockCase& c = GetParam();
  PlaybackClock clock;
  clock.SetRate(c.rate, 0, 0);
  for (const Event& e : c.events)
    Apply(clock, e);
  // The clock is asked just once, after the whole sequence, so a case checks the end state and not
  // the steps due in between.
  EXPECT_EQ(clock.DueStep(c.at), c.due);
}

using E = Event;
// At rate 100 a step takes 10 ms. A first playback 16 ms after Begin still counts from tick 1000,
// so tick 1100 gives 10; at 17 ms it counts from 1017, and tick 1117 gives 10 rather than 11. At
// rate 10000 a millisecond is 10 steps: the rest far past its target expects 120, two
// milliseconds' worth beyond 100, where an unbroken clock would reach 510. In the wrap case, 0x54
// minus 0xFFFFFFF0 is 100 modulo 2^32, hence 10 steps.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PlaybackClockCases,
    ::testing::Values(
        // The run's own work before its first playback counts as time shown.
        ClockCase{"FirstPlaybackWithinAFrameRunsOnFromTheStart",
                  100,
                  {{E::kBegin, 1000, 0}, {E::kStartPlayback, 1016, 0}},
                  1100,
                  10},
        ClockCase{"FirstPlaybackLaterThanAFrameStartsFromWhatIsShown",
                  100,
                  {{E::kBegin, 1000, 0}, {E::kStartPlayback, 1017, 0}},
                  1117,
                  10},
        ClockCase{"BetweenPlaybacksNothingMoreFallsDue",
                  100,
                  {{E::kBegin, 1000, 5}, {E::kStartPlayback, 1000, 5}, {E::kRest, 1050, 10, 10}},
                  1060,
                  5},
        ClockCase{"APlaybackSoonAfterARestGoesOn",
                  100,
                  {{E::kBegin, 1000, 0},
                   {E::kStartPlayback, 1000, 0},
                   {E::kRest, 1050, 5, 5},
                   {E::kStartPlayback, 1060, 5}},
                  1100,
                  10},
        ClockCase{"APlaybackLongAfterARestStartsAnew",
                  100,
                  {{E::kBegin, 1000, 0},
                   {E::kStartPlayback, 1000, 0},
                   {E::kRest, 1050, 5, 5},
                   {E::kStartPlayback, 1200, 5}},
                  1300,
                  15},
        // Far past its target, the algorithm was slower than the rate: no time is saved up.
        ClockCase{"ARestFarPastTheTargetSavesNoTime",
                  10000,
                  {{E::kBegin, 1000, 0},
                   {E::kStartPlayback, 1000, 0},
                   {E::kRest, 1050, 500, 100},
                   {E::kStartPlayback, 1050, 100}},
                  1051,
                  120},
        ClockCase{"ARestWithinAMillisecondOfTheTargetKeepsTheClock",
                  10000,
                  {{E::kBegin, 1000, 0},
                   {E::kStartPlayback, 1000, 0},
                   {E::kRest, 1050, 500, 495},
                   {E::kStartPlayback, 1050, 495}},
                  1051,
                  510},
        ClockCase{
            "ATempoChangeWhilePlayingKeepsWhatIsDue",
            100,
            {{E::kBegin, 1000, 0}, {E::kStartPlayback, 1000, 0}, {E::kSetRate, 1100, 3, 0, 1000}},
            1101,
            11},
        ClockCase{
            "ATempoChangeBetweenPlaybacksStartsTheNextAnew",
            100,
            {{E::kBegin, 1000, 0}, {E::kSetRate, 1005, 0, 0, 1000}, {E::kStartPlayback, 1010, 2}},
            1020,
            12},
        ClockCase{
            "FromUnbegrenztAPlaybackGoesOnFromWhatIsShown",
            kUnlimitedRate,
            {{E::kBegin, 1000, 0}, {E::kStartPlayback, 1000, 0}, {E::kSetRate, 1000, 7, 0, 100}},
            1010,
            8},
        ClockCase{"AtUnbegrenztEverythingIsDue",
                  kUnlimitedRate,
                  {{E::kBegin, 1000, 0}, {E::kStartPlayback, 1000, 0}},
                  1000,
                  INT64_MAX},
        ClockCase{"AtPauseNothingFallsDue",
                  0,
                  {{E::kBegin, 1000, 4}, {E::kStartPlayback, 1000, 4}},
                  9000,
                  4},
        ClockCase{"AStopMakesTheNextPlaybackStartAnew",
                  100,
                  {{E::kBegin, 1000, 0},
                   {E::kStartPlayback, 1000, 0},
                   {E::kStop, 1005},
                   {E::kStartPlayback, 1010, 0}},
                  1020,
                  1},
        // The tick count wraps around: time runs on modulo 2^32.
        ClockCase{"TicksWrapAround",
                  100,
                  {{E::kBegin, 0xFFFFFFF0u, 0}, {E::kStartPlayback, 0xFFFFFFF0u, 0}},
                  0x54u,
                  10}),
    [](const auto& info) { return info.param.name; });

struct WaitCase {
  std::string name;
  int64_t rate;
  // Counted from step 0 at tick 1000, so its due time does not depend on `now`.
  int64_t next;
  uint32_t now;
  // Milliseconds from `now`, or the constant kUntilInput when the rate is 0.
  uint32_t wait;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << "rate " << c.rate << ", step " << c.next << " at tick " << c.now;
}

class PlaybackClockWaits : public ::testing::TestWithParam<WaitCase> {};

// A playback that started at tick 1000 with step 0 shown waits for step `next` at `now`.
TEST_P(PlaybackClockWaits, UntilTheNextStepIsDue) {
  const WaitCase& c = GetParam();
  PlaybackClock clock;
  clock.SetRate(c.rate, 0, 0);
  clock.Begin(0, 1000);
  // Starting at the tick given to Begin leaves no gap between the two, so the time elapsed is
  // simply `now` minus 1000.
  clock.StartPlayback(1000, 0);
  EXPECT_EQ(clock.MillisecondsUntil(c.next, c.now), c.wait);
}

// Step 1 at rate 100 is due at tick 1010, which leaves 6 ms at tick 1004. At 3000, step 5 is due
// after 1.67 ms and rounds up to 2. A step already overdue still expects 1, not 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PlaybackClockWaits,
    ::testing::Values(WaitCase{"OneStepAt100", 100, 1, 1000, 10},
                      WaitCase{"PartOfTheWayThere", 100, 1, 1004, 6},
                      WaitCase{"RoundedUpToAWholeMillisecond", 3000, 1, 1000, 1},
                      WaitCase{"SecondStepAt3000", 3000, 5, 1000, 2},
                      WaitCase{"ASecondAtOneASecond", 1, 1, 1000, 1000},
                      WaitCase{"AlreadyDueWaitsOneMillisecond", 100, 1, 1050, 1},
                      WaitCase{"PauseWaitsForInput", 0, 1, 1000, PlaybackClock::kUntilInput}),
    [](const auto& info) { return info.param.name; });

}  // namespace
