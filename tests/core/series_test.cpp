// SPDX-License-Identifier: GPL-3.0-or-later
// A measuring series: its plan, its value sets, one job against the window's run on the same
// values, its cancellation, and the growth exponent of its figures.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>

#include "platform/worker_thread.h"
#include "run/algorithm_table.h"
#include "series/growth.h"
#include "series/series_figures.h"
#include "series/series_job.h"
#include "series/series_plan.h"
#include "series/series_values.h"
#include "support/case_names.h"
#include "support/numbers.h"
#include "support/run_fixture.h"

namespace {

// These tests set each part of a series against a second route to the same result: a plan rebuilt
// from kSeriesCounts, values drawn again by Generate, figures counted by RunAlgorithm on
// programState. SeriesValues is built once from a seed and then handed, with a cancel flag, to
// RunSeriesJob, which returns its figures or nothing. The growth tests need no run, because Points
// turns a formula into one figure for each series count. The shared seed matters where values are
// drawn twice, since both routes must start from it.
constexpr uint32_t kSeed = 4711;

// The vectors are compared element by element, so the order counts as well: the outer loop goes
// over the counts, the inner order is that of the algorithms given.
TEST(SeriesPlan, RunsEveryCountByCountAndStoogeSortUpTo3200) {
  const std::vector<SeriesJob> jobs = PlanSeries({kQuickSort, kStoogeSort});
  std::vector<SeriesJob> expected;
  for (const int32_t count : kSeriesCounts) {
    expected.push_back({kQuickSort, count});
    // Above 3200 a count has its Quick-Sort job alone.
    if (count <= 3200) expected.push_back({kStoogeSort, count});
  }
  EXPECT_EQ(jobs, expected);
  EXPECT_TRUE(PlanSeries({}).empty());
}

class SeriesValuesTest : public RunFixture {};

TEST_F(SeriesValuesTest, AreTheWindowsValuesFromTheSameSeedCountAfterCount) {
  for (int32_t arrangement = 0; arrangement <= 7; ++arrangement) {
    const SeriesValues series(arrangement, kSeed);
    // Set once for each arrangement, not for each count: Generate goes on from where the count
    // before left the generator. The series has to draw its sets in the same order of counts to
    // match.
    SetRandomSeed(kSeed);
    for (const int32_t count : kSeriesCounts) {
      Generate(count, arrangement);
      const sfeld& values = series.At(count);
      ASSERT_TRUE(std::ranges::equal(DataPositions(values, count), DataPositions(count)))
          << "arrangement " << arrangement << " at " << count;
    }
  }
}

TEST_F(SeriesValuesTest, LeaveTheProgramsGeneratorAndValuesAlone) {
  Generate(1000, 0);
  const ValueList before = Values();
  // Read after Generate, so that nothing but the building of the series lies between the two
  // readings.
  const uint32_t seed = RandomSeed();
  const SeriesValues series(0, kSeed);
  EXPECT_EQ(RandomSeed(), seed);
  EXPECT_EQ(Values(), before);
  EXPECT_EQ(programState.anzahl, 1000);
}

// One job of every algorithm gives the figures of the window's run on the same values.
class SeriesJobTest : public RunFixture, public ::testing::WithParamInterface<Algorithm> {};

// A largestTestCount below 1600 gives 800 values, one of exactly 1600 still gives 1600; the limit
// itself is never the count.
TEST_P(SeriesJobTest, CountsAsTheWindowsRunOnTheSameValues) {
  const Algorithm& algorithm = GetParam();
  // Stooge-Sort's work grows too fast for 1600 in a unit test.
  const int32_t count = algorithm.largestTestCount < 1600 ? 800 : 1600;
  for (const int32_t arrangement : {0, 1, 6}) {
    const SeriesValues series(arrangement, kSeed);
    const std::atomic<bool> cancel{false};
    const std::optional<SeriesFigures> figures =
        RunSeriesJob({algorithm.number, count}, series, cancel);
    ASSERT_TRUE(figures.has_value());

    // Read after the job has run: the set must still be in its input order, or the window's run
    // would count on other values than the job did.
    const sfeld& values = series.At(count);
    const std::span<const int32_t> data = DataPositions(values, count);
    Load(ValueList(data.begin(), data.end()));
    ScriptedHost host;
    RunAlgorithm(host, algorithm.number);
    EXPECT_EQ(figures->vergleiche, programState.vergleiche) << "arrangement " << arrangement;
    EXPECT_EQ(figures->tauschungen, programState.tauschungen) << "arrangement " << arrangement;
    // The job hands back figures and no values, so sortedness is checked on the window's run.
    EXPECT_TRUE(IsSorted());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, SeriesJobTest, ::testing::ValuesIn(kAlgorithms),
                         [](const auto& info) { return CaseName(info.param.caption); });

class SeriesJobState : public RunFixture {};

// On a worker thread, as the series runs it: the job has a state of its own there.
TEST_F(SeriesJobState, OnAWorkerLeavesTheProgramsStateAlone) {
  Generate(200, 1);
  const ValueList before = Values();
  // Figures other than zero, so that a reset of the program's counters would show as well as
  // counting on them.
  programState.vergleiche = 11;
  programState.tauschungen = 12;
  const SeriesValues series(0, kSeed);
  const std::atomic<bool> cancel{false};
  std::optional<SeriesFigures> figures;
  // The lambda writes to a local by reference. Join must come before figures is read and before
  // the locals it uses go out of scope.
  WorkerThread worker("series test", kSeriesWorkerStackBytes, [&] {
    figures = RunSeriesJob({kBubbleSort1, 3200}, series, cancel);
  });
  worker.Join();
  ASSERT_TRUE(figures.has_value());
  // One comparison for each pair of positions, 5118400 in all, whatever the values are.
  EXPECT_EQ(figures->vergleiche, int64_t{3200} * 3199 / 2);
  EXPECT_EQ(Values(), before);
  EXPECT_EQ(programState.anzahl, 200);
  EXPECT_EQ(programState.vergleiche, 11);
  EXPECT_EQ(programState.tauschungen, 12);
  EXPECT_TRUE(programState.stop);
}

TEST(SeriesJob, GivesNoFiguresOnceCancelled) {
  const SeriesValues series(0, kSeed);
  // Set before the job starts, which is also why 3200 values are bearable here for Stooge-Sort.
  const std::atomic<bool> cancel{true};
  for (const Algorithm& algorithm : kAlgorithms)
    EXPECT_FALSE(RunSeriesJob({algorithm.number, 3200}, series, cancel).has_value())
        << algorithm.caption;
}

TEST(SeriesFigures, TakeTheMeasureAndShowItAsTheWindowDoes) {
  // The third figure is a time in microseconds: 842 is measured as 0.842 ms. The measure keeps the
  // exact number where the text rounds, as 127999872 + 64 = 127999936 shown as 128 Mill.
  const SeriesFigures figures{127999872, 64, 842};
  struct Case {
    Measure measure;
    double value;
    const char* text;
  };
  for (const Case& c :
       {Case{Measure::kComparisons, 127999872, "128 Mill."}, Case{Measure::kMoves, 64, "64"},
        Case{Measure::kComparisonsAndMoves, 127999936, "128 Mill."},
        Case{Measure::kTime, 0.842, "0,842 ms"}}) {
    EXPECT_DOUBLE_EQ(MeasureOf(figures, c.measure), c.value) << c.text;
    EXPECT_EQ(MeasureText(figures, c.measure, ","), c.text);
  }
  EXPECT_EQ(MeasureText({0, 0, 1234005}, Measure::kTime, ","), "1234,005 ms");
  EXPECT_EQ(MeasureText({999999, 0, 0}, Measure::kComparisons, ","), "999999");
}

// Takes a plain function pointer, so a lambda passed here must not capture anything.
std::vector<std::pair<double, double>> Points(double (*figure)(double)) {
  std::vector<std::pair<double, double>> points;
  for (const int32_t count : kSeriesCounts)
    points.emplace_back(count, figure(count));
  return points;
}

TEST(GrowthExponent, IsTheSlopeOfTheLogarithms) {
  // The slope is slightly above 2, because n - 1 grows faster in proportion than n: 19900 at 200
  // and 79800 at 400 give about 2.004, which two decimals round away.
  EXPECT_EQ(GrowthText(*GrowthExponent(Points([](double n) { return n * (n - 1) / 2; })), ","),
            "n^2,00");
  EXPECT_EQ(GrowthText(*GrowthExponent(Points([](double n) { return n - 1; })), ","), "n^1,00");
  // n log n lies between n and n^2, a little above n over these counts.
  const double nLogN = *GrowthExponent(Points([](double n) { return n * std::log2(n); }));
  // The local slope of n log n is 1 + 1/ln n, about 1.14 at 1000. These bounds fit counts from
  // about 150 to 22000.
  EXPECT_GT(nLogN, 1.1);
  EXPECT_LT(nLogN, 1.2);
  EXPECT_NEAR(*GrowthExponent(Points([](double n) { return std::pow(n, 2.71); })), 2.71, 1e-9);
}

TEST(GrowthExponent, LeavesOutFiguresWithoutLogarithmAndNeedsTwoCounts) {
  // The zero drops out; from 400 to 800 the figure grows fourfold while the count doubles, hence
  // 2.
  EXPECT_NEAR(*GrowthExponent({{200, 0}, {400, 4}, {800, 16}}), 2.0, 1e-12);
  EXPECT_FALSE(GrowthExponent({{200, 5}}).has_value());
  // Two figures at one count have no distance between their logarithms, so there is no slope to
  // take.
  EXPECT_FALSE(GrowthExponent({{200, 5}, {200, 7}}).has_value());
  EXPECT_FALSE(GrowthExponent({{200, 0}, {400, 0}}).has_value());
  EXPECT_FALSE(GrowthExponent({}).has_value());
}

TEST(GrowthText, RoundsToTwoDecimalsWithTheSeparatorGiven) {
  EXPECT_EQ(GrowthText(2.71, ","), "n^2,71");
  // The double nearest to 1.005 lies just below it, so it rounds down.
  EXPECT_EQ(GrowthText(1.005, "."), "n^1.00");
  EXPECT_EQ(GrowthText(0.996, ","), "n^1,00");
  EXPECT_EQ(GrowthText(-0.5, ","), "n^-0,50");
}

}  // namespace
