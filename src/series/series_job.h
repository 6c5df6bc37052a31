// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>

#include "series/series_figures.h"
#include "series/series_plan.h"
#include "series/series_values.h"

// The stack of a thread that runs series jobs: the recursive sorts nest up to some 16000 calls
// deep, and sanitizer builds have large frames.
inline constexpr size_t kSeriesWorkerStackBytes = size_t{64} * 1024 * 1024;

// Runs one job of a series on the calling thread: the algorithm on a copy of the count's values,
// without drawing, through the same run code as the window's runs. It takes the thread's run
// state (anzahl, the counters, stop): a worker's, never the GUI thread's, which belongs to the
// window's runs. Once `cancel` is set, the run ends at its next yield point and gives no figures.
std::optional<SeriesFigures> RunSeriesJob(const SeriesJob& job, const SeriesValues& values,
                                          const std::atomic<bool>& cancel);
