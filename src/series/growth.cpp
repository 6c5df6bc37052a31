// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/growth.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using LogPoints = std::vector<std::pair<double, double>>;

// The points (log count, log figure) of the positive figures.
LogPoints Logarithms(const std::vector<std::pair<double, double>>& points) {
  LogPoints logs;
  for (const auto& [count, figure] : points)
    if (count > 0 && figure > 0) logs.emplace_back(std::log(count), std::log(figure));
  return logs;
}

struct Line {
  double slope;
  double intercept;
};

std::optional<Line> LeastSquaresLine(const LogPoints& logs) {
  if (logs.size() < 2) return std::nullopt;
  double meanX = 0;
  double meanY = 0;
  for (const auto& [x, y] : logs) {
    meanX += x;
    meanY += y;
  }
  meanX /= static_cast<double>(logs.size());
  meanY /= static_cast<double>(logs.size());
  // Centred sums: the logarithms of the counts lie close together, far from zero.
  double spread = 0;
  double covariance = 0;
  for (const auto& [x, y] : logs) {
    spread += (x - meanX) * (x - meanX);
    covariance += (x - meanX) * (y - meanY);
  }
  if (spread == 0) return std::nullopt;
  const double slope = covariance / spread;
  return Line{slope, meanY - slope * meanX};
}

double RootMeanSquare(const std::vector<double>& residuals) {
  double sum = 0;
  for (const double residual : residuals)
    sum += residual * residual;
  return std::sqrt(sum / static_cast<double>(residuals.size()));
}

// A residual at the level of rounding: such a class is exact, and no power is better.
constexpr double kExactResidual = 1e-9;
// A class whose constant misses the figures by this much on the logarithms (a factor of 1.22 as
// the root mean square) describes no line: Stooge-Sort's comparisons, which grow by 3 or by 9
// from one count to its double, lie as far from the power, but n² would hide their growth.
constexpr double kNoClass = 0.2;

std::string WithSeparator(std::string text, std::string_view decimalSeparator) {
  const size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
  return text;
}

}  // namespace

std::optional<double> GrowthExponent(const std::vector<std::pair<double, double>>& points) {
  const std::optional<Line> line = LeastSquaresLine(Logarithms(points));
  if (!line) return std::nullopt;
  return line->slope;
}

std::string GrowthText(double exponent, std::string_view decimalSeparator) {
  // to_chars, not printf: the locale the window sets must not change the digits.
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, exponent, std::chars_format::fixed, 2).ptr;
  return WithSeparator("n^" + std::string(digits, end), decimalSeparator);
}

double ClassFunction(GrowthClass growthClass, double count) {
  switch (growthClass) {
    case GrowthClass::kLinear:
      return count;
    case GrowthClass::kLinearithmic:
      return count * std::log2(count);
    case GrowthClass::kLinearLogSquared:
      return count * std::log2(count) * std::log2(count);
    case GrowthClass::kSquare:
      return count * count;
    case GrowthClass::kPower:
      break;
  }
  return 1;
}

std::optional<Growth> FitGrowth(const std::vector<std::pair<double, double>>& points) {
  std::vector<std::pair<double, double>> positive;
  for (const auto& [count, figure] : points)
    if (count > 1 && figure > 0) positive.emplace_back(count, figure);
  if (positive.size() < 3) return std::nullopt;
  const std::optional<Line> power = LeastSquaresLine(Logarithms(positive));
  if (!power) return std::nullopt;

  std::optional<Growth> best;
  double bestResidual = 0;
  for (const GrowthClass fixed : {GrowthClass::kLinear, GrowthClass::kLinearithmic,
                                  GrowthClass::kLinearLogSquared, GrowthClass::kSquare}) {
    // log c is the mean of log(figure / f(n)); the residuals are the deviations from it.
    std::vector<double> logRatios;
    double logConstant = 0;
    for (const auto& [count, figure] : positive) {
      logRatios.push_back(std::log(figure / ClassFunction(fixed, count)));
      logConstant += logRatios.back();
    }
    logConstant /= static_cast<double>(logRatios.size());
    for (double& ratio : logRatios)
      ratio -= logConstant;
    const double residual = RootMeanSquare(logRatios);
    if (!best || residual < bestResidual) {
      best = Growth{fixed, std::exp(logConstant), 0};
      bestResidual = residual;
    }
  }

  std::vector<double> powerResiduals;
  for (const auto& [count, figure] : positive)
    powerResiduals.push_back(std::log(figure) - power->intercept - power->slope * std::log(count));
  if (bestResidual > kNoClass ||
      (bestResidual > kExactResidual && RootMeanSquare(powerResiduals) < bestResidual / 4))
    return Growth{GrowthClass::kPower, std::exp(power->intercept), power->slope};
  return best;
}

std::string GrowthClassText(const Growth& growth, std::string_view decimalSeparator) {
  const std::string constant = SignificantText(growth.constant, 3, decimalSeparator);
  switch (growth.growthClass) {
    case GrowthClass::kLinear:
      return constant + " n";
    case GrowthClass::kLinearithmic:
      return constant + " n log\u2082n";
    case GrowthClass::kLinearLogSquared:
      return constant + " n (log\u2082n)\u00B2";
    case GrowthClass::kSquare:
      return constant + " n\u00B2";
    case GrowthClass::kPower:
      break;
  }
  return GrowthText(growth.exponent, decimalSeparator);
}

std::string SignificantText(double value, int digits, std::string_view decimalSeparator) {
  int decimals = 0;
  if (value != 0 && std::isfinite(value)) {
    // The digits before the point; rounding may add one (0,9996 -> 1,00), checked below.
    const int whole = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    decimals = std::max(0, digits - whole);
  }
  char text[64];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  std::string result(text, end);
  // 0,9996 rounds to "1.000": one significant digit too many.
  if (decimals > 0) {
    const size_t firstDigit = result.find_first_not_of("-0.");
    const size_t point = result.find('.');
    if (firstDigit != std::string::npos && point != std::string::npos) {
      const size_t significant = result.size() - firstDigit - (firstDigit < point ? 1 : 0);
      if (static_cast<int>(significant) > digits) result.pop_back();
      if (!result.empty() && result.back() == '.') result.pop_back();
    }
  }
  return WithSeparator(result, decimalSeparator);
}

std::string ShortestText(double value, std::string_view decimalSeparator) {
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return WithSeparator(std::string(text, end), decimalSeparator);
}
