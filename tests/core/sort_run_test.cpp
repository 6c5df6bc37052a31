// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "run/result_text.h"
#include "support/numbers.h"
#include "support/run_fixture.h"

namespace {

// The first tests fix how times, counts and list entries are turned into text or numbers, the
// later ones what surrounds a sort: counters, pen, yield points and the values in feld. There,
// RunAlgorithm works on programState and calls the ScriptedHost at its yield points, where
// onDispatch can act in the middle of the run. Its counters start from zero with each run, so
// figures needed for a comparison have to be copied before the next one.
TEST(ResultText, TimeInSeconds) {
  struct Case {
    uint32_t milliseconds;
    const char* text;
  };
  // Zeros at the end of the three decimals are dropped: 1500 becomes 1,5 and 2000 becomes 2. The
  // last case is the largest uint32_t.
  for (const Case& c : {Case{0, "0 s"}, Case{16, "0,016 s"}, Case{1500, "1,5 s"}, Case{2000, "2 s"},
                        Case{123456, "123,456 s"}, Case{4294967295u, "4294967,295 s"}}) {
    EXPECT_EQ(TimeText(c.milliseconds, ","), c.text);
  }
  EXPECT_EQ(TimeText(1500, "."), "1.5 s");
}

TEST(ResultText, CountsAndMillions) {
  struct Case {
    int64_t count;
    const char* text;
  };
  // Up to 1000000 the count is written out, above it in millions with four significant digits.
  // Rounding comes before the choice of the exponent: 9999,5 millions round to 10000 and so become
  // 1E4, while 9999,499999 stay 9999.
  for (const Case& c : {Case{0, "0"}, Case{1000000, "1000000"}, Case{1000001, "1 Mill."},
                        Case{1234567, "1,235 Mill."}, Case{12345678, "12,35 Mill."},
                        Case{128000000, "128 Mill."}, Case{1000000000, "1000 Mill."},
                        Case{9999499999, "9999 Mill."}, Case{9999500000, "1E4 Mill."},
                        Case{12345678901, "1,235E4 Mill."}, Case{1003500, "1,004 Mill."}}) {
    EXPECT_EQ(CountText(c.count, ","), c.text) << c.count;
  }
}

TEST(ResultText, AlgorithmNumberBehindTheTab) {
  EXPECT_EQ(AlgorithmNumber("Quick-Sort\t7"), 7);
  EXPECT_EQ(AlgorithmNumber("Bitonic-Sort\t15"), 15);
  // A negative number becomes 0, but 99 passes unchanged: whether the table has such an algorithm
  // is not decided here.
  EXPECT_EQ(AlgorithmNumber("Kaputt\t-3"), 0);
  EXPECT_EQ(AlgorithmNumber("Fern\t99"), 99);
}

using SortRunFrame = RunFixture;

TEST_F(SortRunFrame, PerformZeroesTheCountersAndClearsThePen) {
  ScriptedHost host(698);
  Load({2, 1});
  // Left-over counts that would show: one comparison and one exchange, which counts as two moves,
  // would otherwise give 56 and 68.
  programState.vergleiche = 55;
  programState.tauschungen = 66;
  RunAlgorithm(host, 0);
  EXPECT_EQ(programState.vergleiche, 1);
  EXPECT_EQ(programState.tauschungen, 2);
  EXPECT_EQ(host.PlotCanvas()->Pen(), PenStyle::kClear);
}

TEST_F(SortRunFrame, NumbersOutsideTheTableRunNothing) {
  Generate(200, 0);
  const auto before = feld;
  for (int32_t verfahren : {18, 99, 1000000}) {
    ScriptedHost host(698);
    // A clock that stands still: the figure asserted is the run's, not the machine's speed.
    host.clock = [] { return 4711u; };
    // Not zero, so that the test sees the counters reset even though no sort runs.
    programState.vergleiche = 5;
    EXPECT_EQ(RunAlgorithm(host, verfahren).milliseconds, 0u);
    EXPECT_EQ(programState.vergleiche, 0);
    EXPECT_EQ(programState.tauschungen, 0);
    EXPECT_EQ(host.dispatches, 0);
    EXPECT_EQ(feld, before);
  }
}

TEST_F(SortRunFrame, YieldPointsTheHostLetsPassLeaveTheSamePictureAndFigures) {
  // A host that dispatches only at the first yield point, as a window does within its quiet
  // interval: the marks of the whole run stay with the run until its end.
  class FirstOnly : public ScriptedHost {
   public:
    using ScriptedHost::ScriptedHost;
    // Once the first dispatch is counted, later yield points pass without one.
    bool DispatchDue(uint64_t /*work*/) override { return dispatches == 0; }
  };
  for (int32_t verfahren : {kShellSort, kInsertSort, kBubbleSort1}) {
    Generate(400, kUnsortiert);
    const auto start = feld;
    ScriptedHost everyTime(698);
    everyTime.RepaintWholePlot();
    RunAlgorithm(everyTime, verfahren);
    const int64_t comparisons = programState.vergleiche;
    const int64_t moves = programState.tauschungen;

    // The second run needs the unsorted input again, since the first has sorted feld in place.
    feld = start;
    FirstOnly firstOnly(698);
    firstOnly.RepaintWholePlot();
    RunAlgorithm(firstOnly, verfahren);
    EXPECT_EQ(firstOnly.dispatches, 1) << verfahren;
    // Without several dispatches here, the two hosts would not differ and the comparison would
    // show nothing.
    EXPECT_GT(everyTime.dispatches, 1) << verfahren;
    EXPECT_EQ(programState.vergleiche, comparisons) << verfahren;
    EXPECT_EQ(programState.tauschungen, moves) << verfahren;
    EXPECT_TRUE(firstOnly.Plot() == everyTime.Plot()) << verfahren;
    EXPECT_EQ(firstOnly.PlotCanvas()->DirtyRect(), everyTime.PlotCanvas()->DirtyRect())
        << verfahren;
  }
}

TEST_F(SortRunFrame, RegenerationInsideAStoppedRunIsLeftAlone) {
  Generate(200, 1);
  // The expected values come from the same call that the run's dispatch makes later, so
  // arrangement 1 must give the same values each time.
  const auto regenerated = Values();
  Generate(400, 0);
  ScriptedHost host(698);
  host.onDispatch = [&](int64_t k) {
    if (k != 2) return;
    // The stop is set before the values are replaced; the run then has to end without writing to
    // the new ones.
    programState.stop = true;
    Generate(200, 1);
  };
  RunAlgorithm(host, 0);
  EXPECT_EQ(programState.anzahl, 200);
  EXPECT_EQ(Values(), regenerated);
}

}  // namespace
