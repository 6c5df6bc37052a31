// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "data/run_state.h"
#include "data/value_set.h"
#include "run/run_scope.h"
#include "run/sort_run.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"

// A run works on the run state it is given: the scope that sets a run up sets and restores it,
// and a run on a state of its own leaves every other state alone.

namespace {

using RunStates = RunFixture;

TEST_F(RunStates, ScopesSetUpTheirRunAndPutTheOuterOneBack) {
  RunState state;
  sfeld outer(kFeldLength, 0);
  sfeld inner(kFeldLength, 0);
  EXPECT_FALSE(state.RunActive());
  {
    RunScope outerRun(state, outer);
    EXPECT_EQ(state.feld, outer.data());
    EXPECT_FALSE(state.stop);
    EXPECT_TRUE(state.RunActive());
    state.stop = true;
    {
      RunScope innerRun(state, inner);
      EXPECT_EQ(state.feld, inner.data());
      EXPECT_FALSE(state.stop);
      state.vergleiche = 5;
    }
    // The outer run is still active, and it is to stop: stop alone cannot tell the two apart.
    EXPECT_EQ(state.feld, outer.data());
    EXPECT_TRUE(state.stop);
    EXPECT_TRUE(state.RunActive());
    EXPECT_EQ(state.vergleiche, 5) << "the counters stay as the inner run left them";
  }
  EXPECT_EQ(state.feld, nullptr);
  EXPECT_TRUE(state.stop);
  EXPECT_FALSE(state.RunActive());
  EXPECT_EQ(programState.feld, nullptr) << "the program's state is not touched";
}

// Inside a yield point of a run on the program's state, a run sorts values of its own on a state
// of its own to its end; the program's run goes on as if nothing had happened there.
TEST_F(RunStates, ARunOnAStateOfItsOwnInsideAYieldPointLeavesTheProgramsRunAlone) {
  Generate(300, 0);
  const sfeld start = feld;
  ScriptedHost undisturbed;
  const Outcome expected = RunRecorded(undisturbed, kInsertSort);

  feld = start;
  ScriptedHost host;
  RunState own;
  sfeld ownValues(kFeldLength, 0);
  own.anzahl = 100;
  std::iota(ownValues.rend() - 1 - own.anzahl, ownValues.rend() - 1, 1);  // 100 down to 1
  host.onDispatch = [&](int64_t k) {
    if (k != 3) return;
    ScriptedHost ownHost;
    {
      RunScope scope(own, ownValues);
      const RunFigures figures = SortRun(ownHost, kQuickSort, own).Perform();
      EXPECT_EQ(figures.vergleiche, own.vergleiche);
      EXPECT_FALSE(programState.stop);
      EXPECT_EQ(programState.feld, feld.data());
    }
    EXPECT_TRUE(own.stop);
    EXPECT_FALSE(programState.stop) << "the program's run is not to stop";
  };
  const Outcome outcome = RunRecorded(host, kInsertSort);
  EXPECT_TRUE(std::is_sorted(ownValues.begin() + 1, ownValues.begin() + 1 + own.anzahl));
  EXPECT_GT(own.vergleiche, 0);
  EXPECT_EQ(outcome.values, expected.values);
  EXPECT_EQ(outcome.vergleiche, expected.vergleiche);
  EXPECT_EQ(outcome.tauschungen, expected.tauschungen);
  EXPECT_EQ(outcome.dispatches, expected.dispatches);
}

}  // namespace
