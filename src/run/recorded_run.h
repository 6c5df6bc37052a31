// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/value_set.h"
#include "run/step.h"
#include "run/step_log.h"

// A whole run of an algorithm told step by step, as a watcher that shows it later needs it: every
// step a watched run tells (comparisons, moves, takes, markers, repaints), in order, with a
// kYieldPoint marker at every yield point, and the counts at the end.
struct RecordedRun {
  StepLog::Batch steps;
  Counts counts;
};

// Runs the algorithm numbered `verfahren` on positions 1..count of `values` (kFeldLength of them,
// with room for a sentinel and padding) on a run state of its own, with the code every other run
// of it uses, and records what it tells. `values` ends sorted.
RecordedRun RecordRun(int32_t verfahren, sfeld& values, int32_t count);
