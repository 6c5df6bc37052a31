// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_record.h"

// Stores each result under its algorithm and count, and reads with find, so that asking for
// something not yet measured adds no empty entry.
void SeriesRecord::Begin(std::vector<int32_t> algorithms) {
  algorithms_ = std::move(algorithms);
  figures_.clear();
}

void SeriesRecord::Add(const SeriesJob& job, const SeriesFigures& figures) {
  // The first result of an algorithm creates its inner map; a second one for the same job replaces
  // the first.
  figures_[job.verfahren][job.count] = figures;
}

const SeriesFigures* SeriesRecord::Find(int32_t verfahren, int32_t count) const {
  const auto algorithm = figures_.find(verfahren);
  if (algorithm == figures_.end()) return nullptr;
  const auto found = algorithm->second.find(count);
  // Points into the map: later additions leave it valid, Begin does not.
  return found == algorithm->second.end() ? nullptr : &found->second;
}

std::vector<std::pair<double, double>> SeriesRecord::Points(int32_t verfahren,
                                                            Measure measure) const {
  std::vector<std::pair<double, double>> points;
  const auto algorithm = figures_.find(verfahren);
  if (algorithm == figures_.end()) return points;
  for (const auto& [count, figures] : algorithm->second)
    points.emplace_back(count, MeasureOf(figures, measure));
  return points;
}
