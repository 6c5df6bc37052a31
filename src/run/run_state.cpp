// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/run_state.h"

// Gives each thread its own run state, initially stopped with zero counts.
thread_local constinit bool stop = true;
thread_local constinit int64_t vergleiche = 0;
thread_local constinit int64_t tauschungen = 0;
