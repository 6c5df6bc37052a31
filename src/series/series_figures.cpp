// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_figures.h"

#include "run/result_text.h"

double MeasureOf(const SeriesFigures& figures, Measure measure) {
  switch (measure) {
    case Measure::kComparisons:
      return static_cast<double>(figures.vergleiche);
    case Measure::kMoves:
      return static_cast<double>(figures.tauschungen);
    case Measure::kComparisonsAndMoves:
      return static_cast<double>(figures.vergleiche + figures.tauschungen);
    case Measure::kTime:
      return static_cast<double>(figures.microseconds) / 1000;
  }
  return 0;
}

std::string MeasureText(const SeriesFigures& figures, Measure measure,
                        std::string_view decimalSeparator) {
  switch (measure) {
    case Measure::kComparisons:
      return CountText(figures.vergleiche, decimalSeparator);
    case Measure::kMoves:
      return CountText(figures.tauschungen, decimalSeparator);
    case Measure::kComparisonsAndMoves:
      return CountText(figures.vergleiche + figures.tauschungen, decimalSeparator);
    case Measure::kTime: {
      std::string fraction = std::to_string(figures.microseconds % 1000);
      fraction.insert(0, 3 - fraction.size(), '0');
      return std::to_string(figures.microseconds / 1000) + std::string(decimalSeparator) +
             fraction + " ms";
    }
  }
  return {};
}
