// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/growth.h"

#include <charconv>
#include <cmath>

std::optional<double> GrowthExponent(const std::vector<std::pair<double, double>>& points) {
  std::vector<std::pair<double, double>> logs;
  for (const auto& [count, figure] : points)
    if (count > 0 && figure > 0) logs.emplace_back(std::log(count), std::log(figure));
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
  return covariance / spread;
}

std::string GrowthText(double exponent, std::string_view decimalSeparator) {
  // to_chars, not printf: the locale the window sets must not change the digits.
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, exponent, std::chars_format::fixed, 2).ptr;
  std::string text = "n^" + std::string(digits, end);
  const size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
  return text;
}
