#include <gtest/gtest.h>

#include <algorithm>

#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"

namespace {

using BubbleSorts = RunFixture;

TEST_F(BubbleSorts, WorkedExamples) {
  ScriptedHost host(698);
  Load({3, 1, 2});
  RunAlgorithm(host, kBubbleSort1);
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(vergleiche, 3);
  EXPECT_EQ(tauschungen, 4);
  EXPECT_EQ(host.dispatches, 2);

  Load({2, 3, 1});
  RunAlgorithm(host, kBubbleSort2);
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(vergleiche, 3);
  EXPECT_EQ(tauschungen, 4);
}

struct CountCase {
  int32_t verfahren;
  int32_t arrangement;
  int64_t vergleiche;
  int64_t tauschungen;
};

class BubbleCounts : public RunFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(BubbleCounts, AtOneThousand) {
  const CountCase c = GetParam();
  Arrange(1000, c.arrangement);
  ScriptedHost host;
  RunAlgorithm(host, c.verfahren);
  EXPECT_EQ(vergleiche, c.vergleiche);
  EXPECT_EQ(tauschungen, c.tauschungen);
  EXPECT_EQ(host.dispatches, 999);
  EXPECT_TRUE(IsSorted());
}

INSTANTIATE_TEST_SUITE_P(
    Bubble, BubbleCounts,
    ::testing::Values(CountCase{kBubbleSort1, kVorsortiert, 499500, 0},
                      CountCase{kBubbleSort1, kEntgegengesetzt, 499500, 999000},
                      CountCase{kBubbleSort1, kAllEqual, 499500, 0},
                      CountCase{kBubbleSort2, kVorsortiert, 499500, 0},
                      CountCase{kBubbleSort2, kEntgegengesetzt, 499500, 999000},
                      CountCase{kBubbleSort2, kAllEqual, 499500, 0}));

TEST_F(BubbleSorts, ExchangesEqualTwiceTheInversions) {
  Generate(600, kUnsortiert);
  const int64_t inversions = Inversions(Values());
  ScriptedHost host;
  RunAlgorithm(host, kBubbleSort1);
  EXPECT_EQ(tauschungen, 2 * inversions);
}

TEST_F(BubbleSorts, StopAtTheKthYieldPointLeavesAPermutation) {
  for (int32_t verfahren : {kBubbleSort1, kBubbleSort2}) {
    Generate(300, 0);
    auto input = Values();
    ScriptedHost host(698);
    host.onDispatch = [](int64_t k) {
      if (k == 10) stop = true;
    };
    RunAlgorithm(host, verfahren);
    EXPECT_EQ(host.dispatches, 10);
    // Ten passes of 299, 298, ... 290 comparisons were made, no more.
    EXPECT_EQ(vergleiche, 2945);
    auto output = Values();
    std::sort(input.begin(), input.end());
    std::sort(output.begin(), output.end());
    EXPECT_EQ(output, input);
  }
}

TEST_F(BubbleSorts, StopDuringAPassOfBubbleSort2SkipsTheRedraw) {
  Load({5, 4, 3, 2, 1});
  ScriptedHost host(698);
  host.RepaintWholePlot();
  host.PlotCanvas()->SetPenStyle(PenStyle::kClear);
  Raster atStop;
  host.onDispatch = [&](int64_t) {
    stop = true;
    atStop = host.Plot();
  };
  stop = false;
  SortRun run(host, kBubbleSort2);
  run.RunSort();
  EXPECT_EQ(host.dispatches, 1);
  EXPECT_EQ(host.Plot(), atStop);  // nothing drawn after the yield point
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 5, 4, 3, 2}));
}

}  // namespace
