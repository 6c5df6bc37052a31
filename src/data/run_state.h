// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The state a run works on. The window's runs (and the tests') use the program's, programState;
// each job of a measuring series has one of its own, which nobody else touches. A run is given
// the state it works on (SortRun), so a thread can hold several: a run started on values of its
// own inside a yield point of another leaves that one's stop alone. Constant-initialised, so that
// the program's is a plain global, with nothing to construct or destroy.
struct RunState {
  // The array the run sorts, positions 1..anzahl: the program's value array for the window's
  // runs, a job's own copy for a run of a series. Set by RunScope for the run.
  int32_t* feld = nullptr;
  // The count of the value set.
  int32_t anzahl = 0;
  // Comparisons of two values of the value set, and element moves (2 per exchange, 1 per single
  // animated assignment), zeroed at the start of every run.
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
  // Set while no run is active or while the active run is to end; cleared by the start of a run.
  bool stop = true;
  // How many runs on this state are active, the innermost one included (see RunScope): tells "no
  // run is active" from "the active run is to end", which stop alone does not.
  int32_t activeRuns = 0;

  bool RunActive() const { return activeRuns > 0; }
};

// The state of the window's runs, with the program's value array.
extern constinit RunState programState;
