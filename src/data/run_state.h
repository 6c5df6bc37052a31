// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The state of the runs of a thread: the window's runs use the GUI thread's, and each worker of
// a measuring series has its own, which nobody else touches. Every part is thread-local and
// constant-initialised, so that each use is a plain thread-relative access, as cheap as that of
// a global (a thread-local object with a constructor or destructor would be reached through a
// wrapper call at every use). A run (SortRun) derives from it, so the algorithms name the parts
// alone; everything else names them as RunState::stop.
struct RunState {
  // The array the run sorts, positions 1..anzahl: the program's value array for the window's
  // runs, a worker's own copy for a run of a series. Set by RunScope for the run.
  static thread_local constinit int32_t* feld;
  // The count of the value set.
  static thread_local constinit int32_t anzahl;
  // Comparisons of two values of the value set, and element moves (2 per exchange, 1 per single
  // animated assignment), zeroed at the start of every run.
  static thread_local constinit int64_t vergleiche;
  static thread_local constinit int64_t tauschungen;
  // Set while no run is active or while the active run is to end; cleared by the start of a run.
  static thread_local constinit bool stop;
};
