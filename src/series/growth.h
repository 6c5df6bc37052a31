// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a figure grows with the count. Points whose figure is not positive have no logarithm and
// are left out of every fit.

// The exponent p of figure ~ count^p, as the slope of the least-squares line through the points
// (log count, log figure); fewer than two distinct counts give no exponent.
std::optional<double> GrowthExponent(const std::vector<std::pair<double, double>>& points);

// "n^2,00": the exponent with two decimals and the given decimal separator.
std::string GrowthText(double exponent, std::string_view decimalSeparator);

// The classes a line is told to be of: c·n, c·n·log₂n, c·n·(log₂n)², c·n², or c·n^p.
enum class GrowthClass { kLinear, kLinearithmic, kLinearLogSquared, kSquare, kPower };

// The function of the count a fixed class stands for (kPower has none: 1 is returned).
double ClassFunction(GrowthClass growthClass, double count);

struct Growth {
  GrowthClass growthClass;
  // c of c·f(n); of the power's c·n^p as well.
  double constant;
  // p of the power; the fixed classes' own exponent is not kept.
  double exponent;
};

// The class that describes the points best: the fixed class whose constant, fitted by least
// squares on the logarithms, leaves the least root-mean-square residual of the logarithms;
// unless the power with a free exponent leaves less than a quarter of that, or the best class
// still misses the figures by more than a factor of about 1.22: then the power. At least three
// points with a positive figure and two distinct counts are needed.
std::optional<Growth> FitGrowth(const std::vector<std::pair<double, double>>& points);

// "0,499 n²", "0,781 n log₂n", "n^2,85" (UTF-8): a fixed class with its constant to three
// significant digits, a power with its exponent to two decimals.
std::string GrowthClassText(const Growth& growth, std::string_view decimalSeparator);

// `value` rounded to `digits` significant digits, in fixed notation with the given separator:
// "0,499", "1,12", "231", "12346" (a whole number keeps all its digits).
std::string SignificantText(double value, int digits, std::string_view decimalSeparator);

// The shortest fixed-notation digits that read back as exactly `value`, e.g. "0.4993753" with
// separator ".": for a spreadsheet, which must not lose what the table rounds.
std::string ShortestText(double value, std::string_view decimalSeparator);
