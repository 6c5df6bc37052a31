#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/value_set.h"
#include "platform/pseudo_random.h"
#include "run/run_state.h"
#include "run/sort_run.h"
#include "support/scripted_host.h"

// Resets the program-wide state before every test: a zeroed value array, no count, no run.
class RunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    feld.assign(kFeldLength, 0);
    anzahl = 0;
    stop = true;
    vergleiche = 0;
    tauschungen = 0;
    SetRandomSeed(20261216);
  }

  // Positions 1..n take the given values.
  static void Load(std::initializer_list<int32_t> values) {
    anzahl = static_cast<int32_t>(values.size());
    std::copy(values.begin(), values.end(), feld.begin() + 1);
  }
  static void Generate(int32_t n, int32_t arrangement) {
    anzahl = n;
    GenerateValues(arrangement);
  }
  static std::vector<int32_t> Values() {
    return std::vector<int32_t>(feld.begin() + 1, feld.begin() + 1 + anzahl);
  }
  static bool IsSorted() { return std::is_sorted(feld.begin() + 1, feld.begin() + 1 + anzahl); }

  // Runs algorithm `verfahren` the way the button does: stop cleared, counters zeroed, then
  // stop set again at the end.
  static uint32_t RunAlgorithm(RunHost& host, int32_t verfahren) {
    stop = false;
    SortRun run(host, verfahren);
    run.Perform();
    stop = true;
    return run.ElapsedMilliseconds();
  }
};
