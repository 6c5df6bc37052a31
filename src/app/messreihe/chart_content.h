// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/messreihe/series_plot.h"
#include "series/line_style.h"
#include "series/series_figures.h"
#include "series/series_view.h"

class SeriesRecord;

// What the chart of a series shows, computed on the window's side from the record: the chart
// gets it as plain data (series_plot.h).

// Every line of the record's series anew, in this measure and view: the count across on a
// logarithmic axis, and up the measure as measured, on a logarithmic axis, so that a power of
// the count is a straight line; divided by a function of the count, or as the doubling ratio,
// on a linear axis, so that a line of the class lies flat.
void ShowRecord(SeriesPlot& plot, const SeriesRecord& record, Measure measure, SeriesView view);
// The line of algorithm `verfahren` anew, after a result of it arrived.
void ShowLine(SeriesPlot& plot, const SeriesRecord& record, int32_t verfahren, Measure measure,
              SeriesView view);

// The legend of an algorithm's line: its caption, where it stops short of the series' largest
// count, and its growth class once three points give one, e.g. "Quick-Sort · 0,775 n log₂n",
// "Stooge-Sort (bis 3200) · n^2,85"; numbers with the given decimal separator.
QString SeriesLegend(int32_t verfahren, const std::vector<std::pair<double, double>>& points,
                     std::string_view decimalSeparator);

// The marker drawn at every point of a line of this style, also in the legend.
QImage MarkerImage(const LineStyle& style);
