// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/run_state.h"
#include "data/value_set.h"

// A run on this thread, from its start to its end: the run sorts `values` with stop cleared, and
// at its end stop is set again (no run is active then) and the array of the run around it, if
// any, is the one sorted again. The count and the counters stay as the run leaves them: they are
// what its figures show.
class RunScope {
 public:
  explicit RunScope(sfeld& values) : outerFeld_(RunState::feld) {
    RunState::feld = values.data();
    RunState::stop = false;
  }
  ~RunScope() {
    RunState::stop = true;
    RunState::feld = outerFeld_;
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  int32_t* outerFeld_;
};
