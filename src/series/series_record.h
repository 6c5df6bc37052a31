// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "series/series_figures.h"
#include "series/series_plan.h"

// The results of the last series as they arrive, kept so that a change of the measure redraws
// the chart and the table without running the series again.
class SeriesRecord {
 public:
  // Forgets every result; a new series of these algorithms begins.
  void Begin(std::vector<int32_t> algorithms);
  void Add(const SeriesJob& job, const SeriesFigures& figures);

  // The algorithms of the series, in list order.
  const std::vector<int32_t>& Algorithms() const { return algorithms_; }
  // The figures of algorithm `verfahren` at `count`, or null while not measured.
  const SeriesFigures* Find(int32_t verfahren, int32_t count) const;
  // The points (count, figure of the measure) of algorithm `verfahren`, in rising count order.
  std::vector<std::pair<double, double>> Points(int32_t verfahren, Measure measure) const;

 private:
  std::vector<int32_t> algorithms_;
  // By algorithm, then by count: the counts come out rising whatever order the jobs ended in.
  std::map<int32_t, std::map<int32_t, SeriesFigures>> figures_;
};
