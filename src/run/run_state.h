// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Set while no run is active or while the active run is to end; cleared by the start of a run.
extern bool stop;

// Comparisons of two values of the value set, and element moves (2 per exchange, 1 per
// single animated assignment), zeroed at the start of every run.
extern int64_t vergleiche;
extern int64_t tauschungen;
