// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/raster.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"
#include "support/worked_example.h"

// Bubble-Sort 1 and 2 step by step, and Bubble-Sort 2's redraw of its fixed position. What every
// algorithm does is tested over the algorithm table.

namespace {

using BubbleSorts = RunFixture;

// The value set after every pass.
class BubbleExamples : public RunFixture, public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(BubbleExamples, PassByPass) {
  ExpectStepByStep(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Bubble, BubbleExamples,
    ::testing::Values(
        // The smallest value of the tail goes down to the front.
        WorkedExample{"BubbleSort1", kBubbleSort1, {3, 1, 2}, {{1, 3, 2}, {1, 2, 3}}, 3, 4},
        // The fixed position takes every smaller value it meets.
        WorkedExample{"BubbleSort2", kBubbleSort2, {2, 3, 1}, {{1, 3, 2}, {1, 2, 3}}, 3, 4}),
    [](const auto& info) { return info.param.name; });

TEST_F(BubbleSorts, StopDuringAPassOfBubbleSort2SkipsTheRedraw) {
  Load({5, 4, 3, 2, 1});
  ScriptedHost host(698);
  host.RepaintWholePlot();
  host.PlotCanvas()->SetPenStyle(PenStyle::kClear);
  Raster atStop;
  host.onDispatch = [&](int64_t) {
    programState.stop = true;
    atStop = host.Plot();
  };
  RunScope scope(feld);
  SortRun run(host, kBubbleSort2);
  run.RunSort();
  EXPECT_EQ(host.dispatches, 1);
  EXPECT_EQ(host.Plot(), atStop);  // nothing drawn after the yield point
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 5, 4, 3, 2}));
}

}  // namespace
