// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/value_set.h"
#include "support/expected_counts.h"
#include "support/numbers.h"
#include "support/repainted_plot.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"

// Bitonic-Sort's padding after a stop, and the yield points that keep Stooge-Sort and Oet-Sort
// responsive. How every algorithm stops is tested over the algorithm table.

namespace {

int64_t PaddingInside() {
  return std::ranges::count(DataPositions(), kPaddingValue);
}

// What the dispatch that stops a Bitonic-Sort does besides the stop request.
struct BitonicStopCase {
  std::string name;
  int32_t n;
  int64_t stopAt;        // chosen where padding stands inside 1..n
  int32_t regenerateTo;  // a new count generated inside the yield point, or 0
  int32_t nestedRun;     // an algorithm run inside the yield point, or -1
  int64_t repaints;
};

void PrintTo(const BitonicStopCase& c, std::ostream* os) {
  *os << c.name << ": " << c.n << " values, stop at dispatch " << c.stopAt;
}

const std::vector<BitonicStopCase> kBitonicStopCases = {
    {"AfterADescendingBlockOfStage128", 200, 254, 0, -1, 1},
    {"AfterStage256", 1000, 1020, 0, -1, 1},
    {"AfterARegenerationWithFewerValues", 1000, 1022, 200, -1, 1},
    {"AfterARegenerationBeyondThePaddedLength", 200, 254, 16000, -1, 1},
    // The nested run sorts the padding to the end of 1..n; the values beyond are traded back.
    {"AfterANestedOetSort", 200, 254, 0, kOetSort, 1},
    // The nested run trades the values back before it pads, and repaints for that.
    {"AfterANestedBitonicSort", 200, 254, 0, kBitonicSort, 2},
};

class GapNetworkBitonicStops : public RunFixture,
                               public ::testing::WithParamInterface<BitonicStopCase> {};

TEST_P(GapNetworkBitonicStops, GiveTheValuesBack) {
  const BitonicStopCase& c = GetParam();
  Generate(c.n, kUnsortiert);
  std::vector<int32_t> expected = SortedCopy(Values());
  ScriptedHost host(698);
  int64_t paddingInsideAtStop = 0;
  host.onDispatch = [&](int64_t k) {
    if (k != c.stopAt) return;
    programState.stop = true;
    paddingInsideAtStop = PaddingInside();
    if (c.regenerateTo != 0) {
      Generate(c.regenerateTo, kUnsortiert);
      expected = SortedCopy(Values());
    }
    if (c.nestedRun >= 0) RunAlgorithm(host, c.nestedRun);
  };
  RunAlgorithm(host, kBitonicSort);

  EXPECT_GT(paddingInsideAtStop, 0);
  EXPECT_EQ(SortedCopy(Values()), expected);
  EXPECT_EQ(PaddingInside(), 0);
  if (c.regenerateTo == 0) {
    const int32_t a = PaddedLength(c.n);
    EXPECT_EQ(std::count(feld.begin() + c.n + 1, feld.begin() + a + 1, kPaddingValue), a - c.n);
  }
  EXPECT_EQ(host.repaints, c.repaints);
  // The last repaint came after the values were traded back.
  EXPECT_EQ(host.Plot(), RepaintedPlot());
}

INSTANTIATE_TEST_SUITE_P(GapNetwork, GapNetworkBitonicStops, ::testing::ValuesIn(kBitonicStopCases),
                         [](const auto& info) { return info.param.name; });

using GapNetworkResponsiveness = RunFixture;

// Ascending input needs no exchange, so only the clock lets Stooge-Sort dispatch; at this count
// a complete run takes far longer than the longest silence allowed.
TEST_F(GapNetworkResponsiveness, StoogeSortDispatchesWithoutExchangesAndStops) {
  Generate(1000, kVorsortiert);
  ScriptedHost host;
  int64_t comparisonsAtStop = -1;
  host.onDispatch = [&](int64_t) {
    programState.stop = true;
    comparisonsAtStop = programState.vergleiche;
  };
  RunAlgorithm(host, kStoogeSort);
  EXPECT_EQ(host.dispatches, 1);
  EXPECT_EQ(programState.tauschungen, 0);
  EXPECT_EQ(programState.vergleiche, comparisonsAtStop);
  EXPECT_LT(programState.vergleiche, StoogeComparisons(1000) / 4);
}

// The first two values swapped: one exchange at the start, with its dispatch, then none. The
// clock must still bring the next dispatch after that one.
TEST_F(GapNetworkResponsiveness, StoogeSortKeepsDispatchingAfterItsLastExchange) {
  Generate(1000, kVorsortiert);
  std::swap(feld[1], feld[2]);
  ScriptedHost host;
  host.onDispatch = [&](int64_t k) {
    if (k == 2) programState.stop = true;
  };
  RunAlgorithm(host, kStoogeSort);
  EXPECT_EQ(host.dispatches, 2);
  EXPECT_EQ(programState.tauschungen, 2);
  EXPECT_TRUE(IsSorted());
  EXPECT_LT(programState.vergleiche, StoogeComparisons(1000) / 4);
}

[[gnu::noinline]] uintptr_t FrameAddress() {
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
}

// The first pass runs about n / 2 calls of OetPass on top of n + 1 levels of OetSort, and its
// dispatch comes at the bottom of those levels. A stop there keeps the test short; the remaining
// levels still dispatch on their way out.
TEST_F(GapNetworkResponsiveness, OetSortHoldsItsDepthAtSixteenThousand) {
  Generate(16000, kEntgegengesetzt);
  ScriptedHost host;
  const uintptr_t start = FrameAddress();
  uintptr_t deepest = start;
  host.onDispatch = [&](int64_t k) {
    deepest = std::min(deepest, FrameAddress());
    if (k == 1) programState.stop = true;
  };
  RunAlgorithm(host, kOetSort);
  EXPECT_EQ(host.dispatches, 16000);
  // The first pass compares (2, 3), (4, 5), ... (15998, 15999) and exchanges every pair.
  EXPECT_EQ(programState.vergleiche, 7999);
  EXPECT_EQ(programState.tauschungen, 2 * 7999);
  // About 20 bytes a level in the release and the sanitizer build; a few hundred would still
  // fit the raised limit, but would mean a frame has grown without need.
  const uintptr_t used = start - deepest;
  RecordProperty("stack_bytes_at_the_deepest_dispatch", std::to_string(used));
  EXPECT_LT(used, uintptr_t{4} << 20);
}

}  // namespace
