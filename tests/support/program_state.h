// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/run_state.h"
#include "data/value_set.h"

// The program-wide state as a fresh start of the program finds it: no values, no run.
inline void ResetProgramState() {
  feld.clear();
  programState = RunState{};
}
