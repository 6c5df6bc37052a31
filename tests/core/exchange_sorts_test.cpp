// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>

#include "algorithms/exchange.h"
#include "run/run_loop.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/worked_example.h"

// Jump-Sort, Ripple-Sort, Simple-Sort and Shaker-Sort step by step, and what only one of them
// does. What every algorithm does is tested over the algorithm table.

namespace {

using ExchangeSorts = RunFixture;

// The worked example of each routine, with the value set after every yield point.
class ExchangeExamples : public RunFixture, public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(ExchangeExamples, PassByPass) {
  ExpectStepByStep(GetParam());
  EXPECT_EQ(feld[0], 0) << "position 0 is not touched";
}

INSTANTIATE_TEST_SUITE_P(
    Exchange, ExchangeExamples,
    ::testing::Values(
        WorkedExample{"JumpSort", kJumpSort, {3, 1, 2}, {{1, 2, 3}, {1, 2, 3}}, 3, 8},
        WorkedExample{
            "RippleSort", kRippleSort, {2, 3, 1}, {{3, 2, 1}, {2, 3, 1}, {1, 2, 3}}, 6, 12},
        WorkedExample{"SimpleSort", kSimpleSort, {2, 2, 1}, {{1, 2, 2}, {1, 2, 2}}, 3, 4},
        WorkedExample{"ShakerSort", kShakerSort, {2, 3, 1}, {{1, 2, 3}}, 3, 4}),
    [](const auto& info) { return info.param.name; });

TEST_F(ExchangeSorts, JumpSortStopsAfterThePassExchangedItsLastPositionWithItself) {
  Arrange(200, kVorsortiert);
  ScriptedHost host(698);
  host.onDispatch = [](int64_t k) {
    if (k == 5) programState.stop = true;
  };
  const Outcome o = RunRecorded(host, kJumpSort);
  EXPECT_EQ(o.tauschungen, 2 * 5);
  EXPECT_EQ(o.vergleiche, 199 + 198 + 197 + 196 + 195);
}

TEST_F(ExchangeSorts, SimpleSortTouchesOnlyItsRange) {
  Load({9, 8, 7, 6, 5, 4, 3});
  ScriptedHost host;
  RunScope scope(feld);
  SortRun run(host, kSimpleSort);
  // The instance that only counts, over a range of its own.
  const auto simpleSort = [&run](int32_t lo, int32_t hi) {
    UnwatchedLoop loop(run, false);
    SimpleSort(loop, lo, hi);
  };
  simpleSort(3, 6);
  EXPECT_EQ(Values(), (ValueList{9, 8, 4, 5, 6, 7, 3}));
  EXPECT_EQ(programState.vergleiche, 3 + 2 + 1);
  EXPECT_EQ(host.dispatches, 3);

  simpleSort(5, 5);
  simpleSort(6, 2);
  EXPECT_EQ(Values(), (ValueList{9, 8, 4, 5, 6, 7, 3}));
  EXPECT_EQ(host.dispatches, 3) << "an empty range has no pass and no yield point";
}

}  // namespace
