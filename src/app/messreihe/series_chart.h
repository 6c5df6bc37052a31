// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "series/line_style.h"
#include "series/series_figures.h"
#include "series/series_view.h"

class QAbstractAxis;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;
class SeriesRecord;

// The chart of a series: the count across on a logarithmic axis, and up the measure in the view
// chosen: as measured, on a logarithmic axis, so that a power of the count is a straight line;
// divided by a function of the count, or as the doubling ratio, on a linear axis, so that a
// line of the class lies flat. One line with its points per algorithm, in the algorithm's own
// colour and marker shape; its legend names the algorithm and its growth class.
class SeriesChart : public QChartView {
  Q_OBJECT
 public:
  explicit SeriesChart(QWidget* parent = nullptr);

  // Draws every line of the record's series anew, in this measure and view.
  void Show(const SeriesRecord& record, Measure measure, SeriesView view);
  // Draws the line of algorithm `verfahren` anew, after a result of it arrived.
  void ShowLine(const SeriesRecord& record, int32_t verfahren, Measure measure, SeriesView view);

  // The line of algorithm `verfahren`, or null when it is not in the series shown. It stays
  // until a series of other algorithms is shown.
  QLineSeries* Line(int32_t verfahren) const;
  // The axis up the chart in the view shown.
  QAbstractAxis* FigureAxis() const;

 private:
  void MakeLines(const std::vector<int32_t>& algorithms);
  // Puts the lines on the axis of the view: logarithmic for the figures as measured.
  void UseFigureAxis(SeriesView view);
  // Widens the figure axis around every point shown: to whole powers of ten on the logarithmic
  // axis, from 0 to a round number on the linear one.
  void FitFigureAxis();

  QLogValueAxis* countAxis_;
  QLogValueAxis* logFigureAxis_;
  QValueAxis* linearFigureAxis_;
  SeriesView view_ = SeriesView::kMeasured;
  std::vector<int32_t> shownAlgorithms_;
  std::map<int32_t, QLineSeries*> lines_;
};

// The legend of an algorithm's line: its caption, where it stops short of the series' largest
// count, and its growth class once three points give one, e.g. "Quick-Sort · 0,775 n log₂n",
// "Stooge-Sort (bis 3200) · n^2,85"; numbers with the given decimal separator.
QString SeriesLegend(int32_t verfahren, const std::vector<std::pair<double, double>>& points,
                     std::string_view decimalSeparator);

// The marker drawn at every point of a line of this style, also in the legend.
QImage MarkerImage(const LineStyle& style);
