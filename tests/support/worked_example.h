// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "data/run_state.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"

// An algorithm on a few values, followed step by step: the values at every dispatch, and the
// counters at the end of the run, which leaves the values sorted.
struct WorkedExample {
  std::string name;
  int32_t verfahren;
  ValueList input;
  std::vector<ValueList> valuesAtEachDispatch;
  int64_t vergleiche;
  int64_t tauschungen;
  // The positions recorded at every dispatch, 1..shown; 0 records 1..anzahl. Bitonic-Sort's
  // padding lies beyond anzahl.
  int32_t shown = 0;
  // The counters at every dispatch, where the example gives them.
  std::vector<int64_t> vergleicheAtEachDispatch = {};
  std::vector<int64_t> tauschungenAtEachDispatch = {};
};

inline void PrintTo(const WorkedExample& e, std::ostream* os) {
  *os << e.name;
}

// Runs the example on a drawn plot and compares each step.
inline void ExpectStepByStep(const WorkedExample& e) {
  Load(e.input);
  ScriptedHost host(698);
  DispatchTrace trace;
  TraceDispatches(host, trace, e.shown);
  const Outcome o = RunRecorded(host, e.verfahren);
  EXPECT_EQ(trace.values, e.valuesAtEachDispatch);
  if (!e.vergleicheAtEachDispatch.empty()) {
    EXPECT_EQ(trace.vergleiche, e.vergleicheAtEachDispatch);
  }
  if (!e.tauschungenAtEachDispatch.empty()) {
    EXPECT_EQ(trace.tauschungen, e.tauschungenAtEachDispatch);
  }
  EXPECT_EQ(o.values, SortedCopy(e.input));
  EXPECT_EQ(o.vergleiche, e.vergleiche);
  EXPECT_EQ(o.tauschungen, e.tauschungen);
}
