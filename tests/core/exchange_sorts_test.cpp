#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/worked_example.h"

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

// Figures of complete runs over 1000 ascending, descending and equal values.
struct Figures {
  const char* name;
  int32_t verfahren;
  int32_t arrangement;
  int64_t vergleiche;
  int64_t tauschungen;
  int64_t yields;
};

class ExchangeFigures : public ExchangeSorts, public ::testing::WithParamInterface<Figures> {};

TEST_P(ExchangeFigures, AtOneThousand) {
  const Figures& f = GetParam();
  Arrange(1000, f.arrangement);
  ScriptedHost host;
  const Outcome o = RunRecorded(host, f.verfahren);
  EXPECT_EQ(o.vergleiche, f.vergleiche);
  EXPECT_EQ(o.tauschungen, f.tauschungen);
  EXPECT_EQ(o.dispatches, f.yields);
  EXPECT_TRUE(IsSorted());
}

INSTANTIATE_TEST_SUITE_P(
    Exchange, ExchangeFigures,
    ::testing::Values(
        // Only the exchanges of each pass's last position with itself.
        Figures{"JumpAscending", kJumpSort, kVorsortiert, 499500, 1998, 999},
        Figures{"JumpDescending", kJumpSort, kEntgegengesetzt, 499500, 1000998, 999},
        Figures{"JumpEqual", kJumpSort, kAllEqual, 499500, 1998, 999},
        // 3n - 5 exchanges; equal values are exchanged at every comparison.
        Figures{"RippleAscending", kRippleSort, kVorsortiert, 999000, 5990, 1000},
        Figures{"RippleDescending", kRippleSort, kEntgegengesetzt, 999000, 1000998, 1000},
        Figures{"RippleEqual", kRippleSort, kAllEqual, 999000, 1998000, 1000},
        // Descending: only the mirror pairs; equal: every comparison exchanges.
        Figures{"SimpleAscending", kSimpleSort, kVorsortiert, 499500, 0, 999},
        Figures{"SimpleDescending", kSimpleSort, kEntgegengesetzt, 499500, 1000, 999},
        Figures{"SimpleEqual", kSimpleSort, kAllEqual, 499500, 999000, 999},
        // One downward sweep settles sorted input; descending input needs n div 2 double passes.
        Figures{"ShakerAscending", kShakerSort, kVorsortiert, 999, 0, 1},
        Figures{"ShakerDescending", kShakerSort, kEntgegengesetzt, 499500, 999000, 500},
        Figures{"ShakerEqual", kShakerSort, kAllEqual, 999, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A stop requested at the k-th yield point ends the run right there: the counters and the
// value set are what an undisturbed run shows at that yield point.
struct StopCase {
  const char* name;
  int32_t verfahren;
  int32_t arrangement;
  int32_t n;
  int64_t stopAt;
};

class ExchangeStops : public ExchangeSorts, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ExchangeStops, ReturnAtTheYieldPointThatFindsStopSet) {
  const StopCase& c = GetParam();
  Arrange(c.n, c.arrangement);
  const ValueList input = Values();

  ScriptedHost reference;
  Outcome atStop;
  reference.onDispatch = [&](int64_t k) {
    if (k == c.stopAt) atStop = {Values(), vergleiche, tauschungen, k};
  };
  RunRecorded(reference, c.verfahren);
  ASSERT_GT(reference.dispatches, c.stopAt) << "the stop must fall in the middle of the run";

  Load(input);
  ScriptedHost host(698);
  host.onDispatch = [&](int64_t k) {
    if (k == c.stopAt) stop = true;
  };
  const Outcome stopped = RunRecorded(host, c.verfahren);
  EXPECT_EQ(stopped.dispatches, c.stopAt);
  EXPECT_EQ(stopped.vergleiche, atStop.vergleiche);
  EXPECT_EQ(stopped.tauschungen, atStop.tauschungen);
  EXPECT_EQ(stopped.values, atStop.values);
  EXPECT_TRUE(std::is_permutation(stopped.values.begin(), stopped.values.end(), input.begin()));
}

INSTANTIATE_TEST_SUITE_P(
    Exchange, ExchangeStops,
    ::testing::Values(StopCase{"JumpFirstPass", kJumpSort, kUnsortiert, 200, 1},
                      StopCase{"JumpMidway", kJumpSort, kEntgegengesetzt, 333, 150},
                      StopCase{"RippleMidway", kRippleSort, kUnsortiert, 200, 120},
                      StopCase{"RippleBeforeLastPass", kRippleSort, kAlternierend, 200, 199},
                      StopCase{"SimpleMidway", kSimpleSort, kHaelfteVorsortiert, 333, 77},
                      StopCase{"ShakerMidway", kShakerSort, kUnsortiert, 200, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExchangeSorts, JumpSortStopsAfterThePassExchangedItsLastPositionWithItself) {
  Arrange(200, kVorsortiert);
  ScriptedHost host(698);
  host.onDispatch = [](int64_t k) {
    if (k == 5) stop = true;
  };
  const Outcome o = RunRecorded(host, kJumpSort);
  EXPECT_EQ(o.tauschungen, 2 * 5);
  EXPECT_EQ(o.vergleiche, 199 + 198 + 197 + 196 + 195);
}

TEST_F(ExchangeSorts, SimpleSortTouchesOnlyItsRange) {
  Load({9, 8, 7, 6, 5, 4, 3});
  ScriptedHost host;
  stop = false;
  SortRun run(host, kSimpleSort);
  run.SimpleSort(3, 6);
  EXPECT_EQ(Values(), (ValueList{9, 8, 4, 5, 6, 7, 3}));
  EXPECT_EQ(vergleiche, 3 + 2 + 1);
  EXPECT_EQ(host.dispatches, 3);

  run.SimpleSort(5, 5);
  run.SimpleSort(6, 2);
  EXPECT_EQ(Values(), (ValueList{9, 8, 4, 5, 6, 7, 3}));
  EXPECT_EQ(host.dispatches, 3) << "an empty range has no pass and no yield point";
  stop = true;
}

TEST_F(ExchangeSorts, OneValueNeedsNoExchange) {
  for (const int32_t verfahren : {kJumpSort, kRippleSort, kShakerSort, kSimpleSort}) {
    Load({4321});
    ScriptedHost host(698);
    const Outcome o = RunRecorded(host, verfahren);
    EXPECT_EQ(o.values, ValueList{4321});
    EXPECT_EQ(o.vergleiche, 0);
    EXPECT_EQ(o.tauschungen, 0);
  }
}

// Every routine sorts every arrangement into a permutation of its input, with the figures that
// hold whatever the values. The drawing host runs the animation paths too.
using FigureLaw = void (*)(int64_t n, int64_t inversions, const Outcome& o);

struct Routine {
  const char* name;
  int32_t verfahren;
  FigureLaw law;
};

void PrintTo(const Routine& r, std::ostream* os) {
  *os << r.name;
}

const Routine kRoutines[] = {
    {"JumpSort", kJumpSort,
     [](int64_t n, int64_t inversions, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.tauschungen, 2 * inversions + 2 * (n - 1));
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    {"RippleSort", kRippleSort,
     [](int64_t n, int64_t, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1));
       EXPECT_GE(o.tauschungen, 2 * (n - 1));
       EXPECT_EQ(o.dispatches, n);
     }},
    {"SimpleSort", kSimpleSort,
     [](int64_t n, int64_t, const Outcome& o) {
       EXPECT_EQ(o.vergleiche, n * (n - 1) / 2);
       EXPECT_EQ(o.dispatches, n - 1);
     }},
    {"ShakerSort", kShakerSort,
     [](int64_t n, int64_t inversions, const Outcome& o) {
       EXPECT_EQ(o.tauschungen, 2 * inversions);
       EXPECT_GE(o.vergleiche, n - 1);
       EXPECT_LE(o.dispatches, n / 2 + 1);
     }},
};

class ExchangeArrangements
    : public ExchangeSorts,
      public ::testing::WithParamInterface<std::tuple<Routine, int32_t, int32_t>> {};

TEST_P(ExchangeArrangements, SortIntoAPermutation) {
  const auto& [routine, n, arrangement] = GetParam();
  Arrange(n, arrangement);
  const ValueList input = Values();
  ScriptedHost host(698);
  host.RepaintWholePlot();
  const Outcome o = RunRecorded(host, routine.verfahren);
  ValueList expected = input;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(o.values, expected);
  routine.law(n, Inversions(input), o);
}

std::string CaseName(const ::testing::TestParamInfo<ExchangeArrangements::ParamType>& info) {
  const Routine& routine = std::get<0>(info.param);
  return std::string(routine.name) + "_" + std::to_string(std::get<1>(info.param)) +
         "_Arrangement" + std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Exchange, ExchangeArrangements,
                         ::testing::Combine(::testing::ValuesIn(kRoutines),
                                            ::testing::Values(200, 333, 1000),
                                            ::testing::Range(0, 8)),
                         CaseName);

}  // namespace
