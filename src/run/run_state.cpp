// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/run_state.h"

bool stop = true;
int64_t vergleiche = 0;
int64_t tauschungen = 0;
