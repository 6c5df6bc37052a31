// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class SortRun;

// The instance of an algorithm a run takes (see RunLoop): one that only counts, one that also
// draws into the plot, and one that also tells a paced run's log.
enum class Backing : uint8_t { kCounting, kDrawing, kWatching };

// Runs algorithm `verfahren` of the table (algorithm_table.h) over positions 1..anzahl of the
// run's array, with the set-up its list item names, in the instance `backing`; a number that no
// row has runs nothing. Defined with the algorithms (algorithms/launcher.cpp), which are written
// against the run's backings: so the run needs none of them to be known here.
void LaunchAlgorithm(int32_t verfahren, SortRun& run, Backing backing);
