// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/value_set.h"

// Set while no run is active or while the active run is to end; cleared by the start of a run.
extern bool stop;

// Comparisons of two values of the value set, and element moves (2 per exchange, 1 per
// single animated assignment), zeroed at the start of every run.
extern int64_t vergleiche;
extern int64_t tauschungen;

// The values and counters of a run of its own: a measuring series gives one to each of its
// worker threads, so that they neither touch nor race with the program's (feld, anzahl,
// vergleiche, tauschungen and stop above), which the window's runs work on.
struct RunState {
  sfeld feld = sfeld(kFeldLength, 0);
  int32_t anzahl = 0;
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
  bool stop = true;
};
