// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/value_set.h"
#include "platform/pseudo_random.h"

// The plot the benchmarks draw into, as wide as the window's.
inline constexpr int32_t kBenchPlotWidth = 698;
// Every measurement, in sortbench and in the window, starts its values from this seed.
inline constexpr uint32_t kBenchSeed = 20261216;

// Generates `count` values in `arrangement` from the benchmarks' seed into feld, and gives them.
inline const sfeld& BenchValues(int32_t arrangement, int32_t count) {
  feld.assign(kFeldLength, 0);
  SetRandomSeed(kBenchSeed);
  programState.anzahl = count;
  GenerateValues(arrangement);
  return feld;
}
