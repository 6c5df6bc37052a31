// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The figures of one run of a series, and the measure the chart and the table show of them.

struct SeriesFigures {
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
  // The run's time without drawing.
  int64_t microseconds = 0;
  bool operator==(const SeriesFigures&) const = default;
};

enum class Measure { kComparisons, kMoves, kComparisonsAndMoves, kTime };

// The measures by their number, as the window offers them (UTF-8).
inline constexpr std::array<std::string_view, 4> kMeasureNames{"Vergleiche", "Tauschungen",
                                                               "Vergleiche + Tauschungen", "Zeit"};

// The figure a measure takes of a run: a count, or the time in milliseconds.
double MeasureOf(const SeriesFigures& figures, Measure measure);

// The figure as the table shows it: counts as the main window does ("1000000", "1,235 Mill."),
// the time in milliseconds with three decimals ("0,842 ms").
std::string MeasureText(const SeriesFigures& figures, Measure measure,
                        std::string_view decimalSeparator);

// The figure exactly, for a spreadsheet: counts in all their digits ("127992000"), the time in
// milliseconds with three decimals and no unit ("0,842").
std::string MeasureExactText(const SeriesFigures& figures, Measure measure,
                             std::string_view decimalSeparator);
