// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// What a measuring series runs: every chosen algorithm at every count of the series up to its
// own largest.

// The counts of a series, rising; doubling from step to step, so that the points lie evenly on
// a logarithmic axis, up to the program's largest count.
inline constexpr std::array<int32_t, 8> kSeriesCounts{200,  400,  800,   1600,
                                                      3200, 6400, 12800, 16000};

struct SeriesJob {
  int32_t verfahren;
  int32_t count;
  bool operator==(const SeriesJob&) const = default;
};

// The largest count of the series for algorithm `verfahren` (see the algorithm table).
int32_t LargestSeriesCount(int32_t verfahren);

// The jobs of a series of these algorithms: count by count, rising, and within a count in the
// order given, so that every line of the chart grows from the left while the series runs.
std::vector<SeriesJob> PlanSeries(const std::vector<int32_t>& algorithms);
