// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_plan.h"

#include "run/algorithm_table.h"

// Plans a series from each algorithm's own largest count; a number the table does not know gets 0,
// which lies below every series count and so yields no jobs.
int32_t LargestSeriesCount(int32_t verfahren) {
  const Algorithm* algorithm = FindAlgorithm(verfahren);
  return algorithm != nullptr ? algorithm->largestSeriesCount : 0;
}

std::vector<SeriesJob> PlanSeries(const std::vector<int32_t>& algorithms) {
  std::vector<SeriesJob> jobs;
  for (const int32_t count : kSeriesCounts)
    for (const int32_t verfahren : algorithms)
      if (count <= LargestSeriesCount(verfahren)) jobs.push_back({verfahren, count});
  return jobs;
}
