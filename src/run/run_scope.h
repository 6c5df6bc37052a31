// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/run_state.h"
#include "data/value_set.h"

// A run on a run state, from its start to its end: the run sorts `values` with stop cleared, and
// at its end stop is set again (no run is active then, or the run around it is to end as well,
// as a run starts inside another's yield point only after a stop) and the array of the run
// around it, if any, is the one sorted again. The count and the counters stay as the run leaves
// them: they are what its figures show.
class RunScope {
 public:
  // A run of the window's, on the program's state.
  explicit RunScope(sfeld& values) : RunScope(programState, values) {}
  RunScope(RunState& state, sfeld& values) : state_(state), outerFeld_(state.feld) {
    state_.feld = values.data();
    state_.stop = false;
    ++state_.activeRuns;
  }
  ~RunScope() {
    --state_.activeRuns;
    state_.stop = true;
    state_.feld = outerFeld_;
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  RunState& state_;
  int32_t* outerFeld_;
};
