// SPDX-License-Identifier: GPL-3.0-or-later
// The growth class of a line and its constant, the views of its figures, the exact texts for the
// clipboard and the lines' styles: the math behind the window "Messreihe", without Qt.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "run/algorithm_table.h"
#include "series/growth.h"
#include "series/line_style.h"
#include "series/series_figures.h"
#include "series/series_plan.h"
#include "series/series_view.h"
#include "support/expected_counts.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// The figure is a plain function pointer, so a lambda passed here must capture nothing. The
// default limit keeps every count only while the last series count is the largest.
Points AtSeriesCounts(double (*figure)(double), int32_t largest = kSeriesCounts.back()) {
  Points points;
  for (const int32_t count : kSeriesCounts)
    if (count <= largest) points.emplace_back(count, figure(count));
  return points;
}

// Up to 3 % off, in a pattern that is neither rising nor falling, as measured times are.
Points Noisy(Points points) {
  // Fixed factors rather than random ones keep the fits repeatable. The modulo below starts the
  // pattern again if there are more points than factors.
  constexpr double kFactors[] = {1.03, 0.98, 1.01, 0.97, 1.02, 0.99, 1.03, 0.98};
  for (size_t i = 0; i < points.size(); ++i)
    points[i].second *= kFactors[i % std::size(kFactors)];
  return points;
}

struct FitCase {
  const char* name;
  Points points;
  GrowthClass growthClass;
  // c, or for the power p.
  double expected;
  // Absolute, not relative: tight where the figures follow the class exactly, wider where
  // lower-order terms or the noise shift the fitted value.
  double tolerance;
};

// Lower-order terms pull a constant away from the leading factor. n(n-1)/2 divided by n^2 is 0.5 -
// 1/(2n), so 0.4975 at 200 and nearly 0.5 at 16000, hence 0.4994. Likewise 1.39 n log2 n - 2.8 n,
// divided by n log2 n, rises from about 1.02 to about 1.19 over the same counts, and 1.12 lies
// between them.
TEST(FitGrowth, TellsTheClassAndItsConstant) {
  const FitCase cases[] = {
      {"3.5 n", AtSeriesCounts([](double n) { return 3.5 * n; }), GrowthClass::kLinear, 3.5, 1e-12},
      {"1.39 n log2 n", AtSeriesCounts([](double n) { return 1.39 * n * std::log2(n); }),
       GrowthClass::kLinearithmic, 1.39, 1e-12},
      {"n(n-1)/2", AtSeriesCounts([](double n) { return n * (n - 1) / 2; }), GrowthClass::kSquare,
       0.4994, 1e-4},
      {"n^2.71", AtSeriesCounts([](double n) { return std::pow(n, 2.71); }), GrowthClass::kPower,
       2.71, 1e-9},
      // The comparisons of a bitonic network: n/4 log2 n (log2 n + 1).
      {"bitonic",
       AtSeriesCounts([](double n) { return n / 4 * std::log2(n) * (std::log2(n) + 1); }),
       GrowthClass::kLinearLogSquared, 0.27, 0.01},
      {"1.39 n log2 n - 2.8 n",
       AtSeriesCounts([](double n) { return 1.39 * n * std::log2(n) - 2.8 * n; }),
       GrowthClass::kLinearithmic, 1.12, 0.01},
      {"Stooge-Sort up to 3200",
       AtSeriesCounts(
           [](double n) { return static_cast<double>(StoogeComparisons(static_cast<int32_t>(n))); },
           3200),
       GrowthClass::kPower, 2.85, 0.01},
      {"noisy 0.02 n", Noisy(AtSeriesCounts([](double n) { return 0.02 * n; })),
       GrowthClass::kLinear, 0.02, 0.0005},
      {"noisy 1.5e-5 n log2 n",
       Noisy(AtSeriesCounts([](double n) { return 1.5e-5 * n * std::log2(n); })),
       GrowthClass::kLinearithmic, 1.5e-5, 0.05e-5},
      {"noisy n^2/4", Noisy(AtSeriesCounts([](double n) { return n * n / 4; })),
       GrowthClass::kSquare, 0.25, 0.005},
      {"noisy n^2.71", Noisy(AtSeriesCounts([](double n) { return std::pow(n, 2.71); })),
       GrowthClass::kPower, 2.71, 0.02},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Growth> growth = FitGrowth(c.points);
    // An assertion, because the lines below dereference the optional; a case without a fit ends
    // the whole test here.
    ASSERT_TRUE(growth.has_value());
    EXPECT_EQ(growth->growthClass, c.growthClass);
    // Only the power class is judged by its exponent; for the others the factor before the class
    // is what the case expects.
    const double fitted =
        growth->growthClass == GrowthClass::kPower ? growth->exponent : growth->constant;
    EXPECT_NEAR(fitted, c.expected, c.tolerance);
  }
}

// A zero figure does not count towards the three, so {200, 0} leaves two usable points and no fit.
// Three points at the same count give no growth to measure either.
TEST(FitGrowth, NeedsThreePositiveFigures) {
  EXPECT_FALSE(FitGrowth({}).has_value());
  EXPECT_FALSE(FitGrowth({{200, 40000}, {400, 160000}}).has_value());
  EXPECT_FALSE(FitGrowth({{200, 0}, {400, 160000}, {800, 640000}}).has_value());
  EXPECT_FALSE(FitGrowth({{200, 5}, {200, 5}, {200, 5}}).has_value());
  // The zero at 200 is left out instead of spoiling the fit: the three remaining points all have
  // figure / count = 1, so the class is linear with constant 1.
  const std::optional<Growth> growth = FitGrowth({{200, 0}, {400, 400}, {800, 800}, {1600, 1600}});
  ASSERT_TRUE(growth.has_value());
  EXPECT_EQ(growth->growthClass, GrowthClass::kLinear);
  EXPECT_NEAR(growth->constant, 1, 1e-12);
}

TEST(GrowthClassText, WritesTheConstantToThreeDigitsOrThePowersExponent) {
  struct Case {
    Growth growth;
    const char* comma;
    const char* point;
  };
  // The third member is the exponent, which only the power class shows; its constant 231 does not
  // appear in the text. Small constants stay in fixed notation, so 1.5e-5 becomes 0.0000150 with
  // its three digits.
  const Case cases[] = {
      {{GrowthClass::kSquare, 0.49937, 0}, "0,499 n\u00B2", "0.499 n\u00B2"},
      {{GrowthClass::kLinearithmic, 0.78125, 0}, "0,781 n log\u2082n", "0.781 n log\u2082n"},
      {{GrowthClass::kLinearLogSquared, 0.2735, 0},
       "0,274 n (log\u2082n)\u00B2",
       "0.274 n (log\u2082n)\u00B2"},
      {{GrowthClass::kLinear, 12.0, 0}, "12,0 n", "12.0 n"},
      {{GrowthClass::kLinear, 1.5e-5, 0}, "0,0000150 n", "0.0000150 n"},
      {{GrowthClass::kPower, 231, 2.8461}, "n^2,85", "n^2.85"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GrowthClassText(c.growth, ","), c.comma);
    EXPECT_EQ(GrowthClassText(c.growth, "."), c.point);
  }
}

TEST(SignificantText, RoundsToTheDigitsAsked) {
  struct Case {
    double value;
    const char* text;
  };
  // Rounding can carry into a new leading digit, and the decimals must follow the rounded value:
  // 0.99996 gives 1,00 and not 1,000. Digits before the separator are never cut, so 12345.6 keeps
  // all five, and zero is written without decimals.
  for (const Case& c : {Case{0.49937, "0,499"}, Case{1.124, "1,12"}, Case{231.03, "231"},
                        Case{12345.6, "12346"}, Case{0.99996, "1,00"}, Case{9.9996, "10,0"},
                        Case{4, "4,00"}, Case{0, "0"}, Case{-0.5, "-0,500"}})
    EXPECT_EQ(SignificantText(c.value, 3, ","), c.text) << c.value;
}

TEST(ShortestText, ReadsBackAsTheSameValue) {
  EXPECT_EQ(ShortestText(0.5, ","), "0,5");
  EXPECT_EQ(ShortestText(4, ","), "4");
  EXPECT_EQ(ShortestText(127992000, "."), "127992000");
  EXPECT_EQ(ShortestText(1.0 / 3, "."), "0.3333333333333333");
  for (const double value : {1.0 / 3, 0.1 + 0.2, 2.0003125, 1.5e-5 / 7, 12345.678901234567}) {
    const std::string text = ShortestText(value, ".");
    double back = 0;
    // from_chars accepts only a point as the separator, whatever the locale, so the text is made
    // with one. The comparison after it is exact, since a tolerance would hide a lost digit.
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, value) << text;
  }
}

TEST(MeasureExactText, GivesEveryDigitAndTheTimeWithoutItsUnit) {
  // The third figure is written in thousandths: 842 becomes 0,842 and 1234005 becomes 1234.005,
  // with its inner zeros kept.
  const SeriesFigures figures{127999872, 64, 842};
  EXPECT_EQ(MeasureExactText(figures, Measure::kComparisons, ","), "127999872");
  EXPECT_EQ(MeasureExactText(figures, Measure::kMoves, ","), "64");
  EXPECT_EQ(MeasureExactText(figures, Measure::kComparisonsAndMoves, ","), "127999936");
  EXPECT_EQ(MeasureExactText(figures, Measure::kTime, ","), "0,842");
  EXPECT_EQ(MeasureExactText({0, 0, 1234005}, Measure::kTime, "."), "1234.005");
}

TEST(ViewPoints, DivideByTheClassOrGiveTheDoublingRatio) {
  const Points square = AtSeriesCounts([](double n) { return 3 * n * n; });
  const Points linearithmic = AtSeriesCounts([](double n) { return 2 * n * std::log2(n); });
  const Points linear = AtSeriesCounts([](double n) { return 5 * n; });
  EXPECT_EQ(ViewPoints(square, SeriesView::kMeasured), square);
  for (const auto& [count, value] : ViewPoints(square, SeriesView::kPerNSquared))
    EXPECT_DOUBLE_EQ(value, 3) << count;
  for (const auto& [count, value] : ViewPoints(linearithmic, SeriesView::kPerNLogN))
    EXPECT_DOUBLE_EQ(value, 2) << count;
  // Dividing by another class than the line's own leaves a slope: 5 n / (n log2 n) is 5 / log2 n,
  // about 0.65 at 200.
  EXPECT_DOUBLE_EQ(ViewPoints(linear, SeriesView::kPerNLogN).front().second, 5 / std::log2(200));

  struct Case {
    const char* name;
    Points points;
    double ratio;
  };
  for (const Case& c : {Case{"n", linear, 2}, Case{"n^2", square, 4},
                        Case{"n^2.5", AtSeriesCounts([](double n) { return std::pow(n, 2.5); }),
                             std::pow(2, 2.5)}}) {
    SCOPED_TRACE(c.name);
    const Points ratios = ViewPoints(c.points, SeriesView::kDoubling);
    // 200 has no half in the series, nor has 16000.
    ASSERT_EQ(ratios.size(), 6u);
    for (size_t i = 0; i < ratios.size(); ++i) {
      // A ratio stands at the larger count of its pair, so the first belongs to 400 and the index
      // is shifted by one.
      EXPECT_EQ(ratios[i].first, kSeriesCounts[i + 1]);
      EXPECT_NEAR(ratios[i].second, c.ratio, 1e-12);
    }
  }
  // n log n doubles to a little above 2: 2 (log2 n) / (log2 n - 1).
  const Points ratios = ViewPoints(linearithmic, SeriesView::kDoubling);
  ASSERT_EQ(ratios.size(), 6u);
  // At 400 the factor 2 n cancels to 2, leaving 2 * 8.64 / 7.64, about 2.26.
  EXPECT_DOUBLE_EQ(ratios.front().second, 2 * std::log2(400) / std::log2(200));
  // A line that stops at 3200, or lacks a figure, has no ratio where it has no half.
  EXPECT_EQ(
      ViewPoints({{200, 1}, {400, 4}, {800, 16}, {1600, 64}, {3200, 256}}, SeriesView::kDoubling)
          .size(),
      4u);
  // The half exists here, but its figure is zero and cannot be a divisor, so 400 gets no ratio.
  EXPECT_TRUE(ViewPoints({{200, 0}, {400, 4}}, SeriesView::kDoubling).empty());
}

TEST(LineStyle, DiffersForAllEighteenAlgorithmsAndKeepsToTheNumber) {
  std::set<std::pair<uint32_t, MarkerShape>> styles;
  std::set<uint32_t> colours;
  for (const Algorithm& algorithm : kAlgorithms) {
    const LineStyle style = LineStyleOf(algorithm.number);
    styles.emplace(style.rgb, style.shape);
    colours.insert(style.rgb);
    EXPECT_EQ(LineStyleOf(algorithm.number), style);
  }
  // Colour and shape together must be unique; a colour alone may repeat. The next check asks that
  // the algorithms between them use the whole palette.
  EXPECT_EQ(styles.size(), kAlgorithms.size());
  EXPECT_EQ(colours.size(), kLineColours.size());
}

}  // namespace
