// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a figure grows with the count: the exponent p of figure ~ count^p, as the slope of the
// least-squares line through the points (log count, log figure). Points whose figure is not
// positive have no logarithm and are left out; fewer than two distinct counts give no exponent.
std::optional<double> GrowthExponent(const std::vector<std::pair<double, double>>& points);

// "n^2,00": the exponent with two decimals and the given decimal separator.
std::string GrowthText(double exponent, std::string_view decimalSeparator);
