// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

// How the chart and the table show a line's figures: as measured, divided by a function of the
// count (a line of that class lies flat at the height of its constant), or as the ratio of the
// figure to the one at half the count (2 for n, a little above 2 for n log n, 4 for n²).
enum class SeriesView { kMeasured, kPerNLogN, kPerNSquared, kDoubling };

// The views by their number, as the window offers them (UTF-8).
inline constexpr std::array<std::string_view, 4> kViewNames{"Messwerte", "je n log\u2082n",
                                                            "je n\u00B2", "Verdopplung"};

// The points (count, value) of a line in the view, from its measured points in rising count
// order. The doubling ratio exists where the half count has a positive figure: 400..12800 of
// the series' counts.
std::vector<std::pair<double, double>> ViewPoints(
    const std::vector<std::pair<double, double>>& measured, SeriesView view);
