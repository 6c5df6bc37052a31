// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/run_state.h"
#include "data/value_set.h"
#include "platform/pseudo_random.h"
#include "run/run_scope.h"
#include "run/sort_run.h"
#include "support/program_state.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"

// Resets the program-wide state before every test: a zeroed value array, no count, no run.
class RunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    feld.assign(kFeldLength, 0);
    SetRandomSeed(20261216);
  }
};

// Runs algorithm `verfahren` on feld the way the button does. Called inside a yield point of a
// stopped run, it is the nested run a second click starts there.
inline RunFigures RunAlgorithm(RunHost& host, int32_t verfahren) {
  RunScope scope(feld);
  return SortRun(host, verfahren).Perform();
}

// What a run leaves behind: the value set, both counters, and the dispatches and repaints it
// asked the host for (a nested run's included).
struct Outcome {
  ValueList values;
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
  int64_t dispatches = 0;
  int64_t repaints = 0;
};

// Runs as the button does and records the outcome.
inline Outcome RunRecorded(ScriptedHost& host, int32_t verfahren) {
  const int64_t dispatchesBefore = host.dispatches;
  const int64_t repaintsBefore = host.repaints;
  RunAlgorithm(host, verfahren);
  return {Values(), programState.vergleiche, programState.tauschungen,
          host.dispatches - dispatchesBefore, host.repaints - repaintsBefore};
}

// What a run looks like each time it dispatches messages.
struct DispatchTrace {
  std::vector<ValueList> values;
  std::vector<int64_t> vergleiche;
  std::vector<int64_t> tauschungen;
};

// Has the host add positions 1..shown and both counters to `trace` at every dispatch; shown 0
// takes positions 1..anzahl.
inline void TraceDispatches(ScriptedHost& host, DispatchTrace& trace, int32_t shown = 0) {
  host.onDispatch = [&trace, shown](int64_t) {
    const int32_t last = shown == 0 ? programState.anzahl : shown;
    const std::span<int32_t> shownPositions = DataPositions(last);
    trace.values.emplace_back(shownPositions.begin(), shownPositions.end());
    trace.vergleiche.push_back(programState.vergleiche);
    trace.tauschungen.push_back(programState.tauschungen);
  };
}
