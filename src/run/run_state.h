// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The state of the runs of a thread, one per thread: the window's runs use the GUI thread's, and
// each worker of a measuring series has its own, which nobody else touches. Constant-initialised,
// so that every use is a plain thread-relative access, as cheap as that of a global.

// Set while no run is active or while the active run is to end; cleared by the start of a run.
extern thread_local constinit bool stop;

// Comparisons of two values of the value set, and element moves (2 per exchange, 1 per
// single animated assignment), zeroed at the start of every run.
extern thread_local constinit int64_t vergleiche;
extern thread_local constinit int64_t tauschungen;
