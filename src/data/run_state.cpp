// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/run_state.h"

constinit RunState programState;
