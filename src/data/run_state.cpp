// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/run_state.h"

// Each thread starts with no array, zero counts and `stop` set, as no run is active yet.
thread_local constinit int32_t* RunState::feld = nullptr;
thread_local constinit int32_t RunState::anzahl = 0;
thread_local constinit int64_t RunState::vergleiche = 0;
thread_local constinit int64_t RunState::tauschungen = 0;
thread_local constinit bool RunState::stop = true;
