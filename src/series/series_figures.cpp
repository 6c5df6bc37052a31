// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_figures.h"

#include "run/result_text.h"

namespace {

// Turns the figures of one run into a number or a text for a chosen measure. Counts go through
// CountOf and stay integers until they become text, while the time goes through Milliseconds,
// which splits whole microseconds without any floating point. Both text functions branch off kTime
// first, because CountOf has no count for it.
std::string Milliseconds(int64_t microseconds, std::string_view decimalSeparator) {
  std::string fraction = std::to_string(microseconds % 1000);
  // Zeros in front keep the place value: 5042 µs leaves "42", padded to "042" for "5,042". The
  // time must not be negative, as a sign would make the remainder too long.
  fraction.insert(0, 3 - fraction.size(), '0');
  return std::to_string(microseconds / 1000) + std::string(decimalSeparator) + fraction;
}

int64_t CountOf(const SeriesFigures& figures, Measure measure) {
  switch (measure) {
    case Measure::kComparisons:
      return figures.vergleiche;
    case Measure::kMoves:
      return figures.tauschungen;
    case Measure::kComparisonsAndMoves:
      return figures.vergleiche + figures.tauschungen;
    case Measure::kTime:
      break;
  }
  return 0;
}

}  // namespace

double MeasureOf(const SeriesFigures& figures, Measure measure) {
  switch (measure) {
    case Measure::kComparisons:
      return static_cast<double>(figures.vergleiche);
    case Measure::kMoves:
      return static_cast<double>(figures.tauschungen);
    case Measure::kComparisonsAndMoves:
      return static_cast<double>(figures.vergleiche + figures.tauschungen);
    case Measure::kTime:
      // The conversion to double comes before the division, so 842 µs gives 0.842 and not 0.
      return static_cast<double>(figures.microseconds) / 1000;
  }
  return 0;
}

std::string MeasureText(const SeriesFigures& figures, Measure measure,
                        std::string_view decimalSeparator) {
  if (measure == Measure::kTime)
    return Milliseconds(figures.microseconds, decimalSeparator) + " ms";
  return CountText(CountOf(figures, measure), decimalSeparator);
}

std::string MeasureExactText(const SeriesFigures& figures, Measure measure,
                             std::string_view decimalSeparator) {
  if (measure == Measure::kTime) return Milliseconds(figures.microseconds, decimalSeparator);
  return std::to_string(CountOf(figures, measure));
}
