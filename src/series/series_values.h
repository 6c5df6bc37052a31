// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "data/value_set.h"
#include "series/series_plan.h"

// The value sets of one series: at every count, the arrangement's values as GenerateValues
// makes them, drawn from a generator of the series' own, seeded once, count after count. Every
// algorithm of the series gets the same values at a count; the program's generator and `feld`
// are never touched.
class SeriesValues {
 public:
  SeriesValues(int32_t arrangement, uint32_t seed);

  // Positions 1..count hold the values at that count of the series; count must be one of
  // kSeriesCounts.
  const sfeld& At(int32_t count) const;

 private:
  std::array<sfeld, kSeriesCounts.size()> sets_;
};
