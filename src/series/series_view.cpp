// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_view.h"

#include <cmath>

// Converts a line's points one by one into the chosen view; only the doubling view can drop
// points.
std::vector<std::pair<double, double>> ViewPoints(
    const std::vector<std::pair<double, double>>& measured, SeriesView view) {
  std::vector<std::pair<double, double>> shown;
  for (const auto& [count, figure] : measured) {
    switch (view) {
      case SeriesView::kMeasured:
        shown.emplace_back(count, figure);
        break;
      case SeriesView::kPerNLogN:
        // Needs a count above 1, since log2(1) is 0.
        shown.emplace_back(count, figure / (count * std::log2(count)));
        break;
      case SeriesView::kPerNSquared:
        shown.emplace_back(count, figure / (count * count));
        break;
      case SeriesView::kDoubling:
        // Searches for the half count: 1600 is divided by the figure at 800, while 200 and 16000
        // find no partner and are left out.
        for (const auto& [halfCount, halfFigure] : measured)
          if (halfCount * 2 == count && halfFigure > 0)
            shown.emplace_back(count, figure / halfFigure);
        break;
    }
  }
  return shown;
}
