// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/value_set.h"
#include "run/run_state.h"

// The program-wide state as a fresh start of the program finds it: no values, no run.
inline void ResetProgramState() {
  feld.clear();
  anzahl = 0;
  stop = true;
  vergleiche = 0;
  tauschungen = 0;
}
