// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "run/run_host.h"

// Stooge-Sort passes a yield point only after an exchange, so on input that needs few exchanges
// it would keep the window frozen for minutes. This watch counts its calls without a yield point;
// every so many it looks at the run's clock, and once this long has passed since the first look
// after the last yield point, it asks for one anyway. While the run is paced it asks after a
// number of calls instead, so that where a paced run can stop does not depend on the machine.
class StoogeSilence {
 public:
  void Start(uint32_t now) { quietSince_ = now; }
  void NoteYieldPoint() { yieldPointSinceLook_ = true; }
  // Counts a call that passed no yield point and tells whether the next one is overdue.
  bool Overdue(RunHost& clock, bool paced) {
    if (paced) return OverdueByCalls();
    if (++callsSinceLook_ < kCallsPerLook) return false;
    callsSinceLook_ = 0;
    const uint32_t now = clock.Ticks();
    if (yieldPointSinceLook_) {
      yieldPointSinceLook_ = false;
      quietSince_ = now;
      return false;
    }
    return TicksBetween(quietSince_, now) >= kLongestSilenceMs;
  }

 private:
  bool OverdueByCalls() {
    if (yieldPointSinceLook_) {
      yieldPointSinceLook_ = false;
      callsSinceLook_ = 0;
    }
    return ++callsSinceLook_ >= kCallsPerPacedYieldPoint;
  }

  static constexpr uint32_t kCallsPerLook = 4096;
  static constexpr uint32_t kCallsPerPacedYieldPoint = 256;
  static constexpr uint32_t kLongestSilenceMs = 20;

  uint32_t quietSince_ = 0;
  uint32_t callsSinceLook_ = 0;
  bool yieldPointSinceLook_ = false;
};
