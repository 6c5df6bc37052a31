// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QString>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "series/series_figures.h"

class QLineSeries;
class QLogValueAxis;
class SeriesRecord;

// The chart of a series: the count across and the measure up, both on logarithmic axes, so that
// a power of the count is a straight line whose slope is its exponent. One line with its points
// per algorithm; its legend names the algorithm and the exponent of its growth.
class SeriesChart : public QChartView {
  Q_OBJECT
 public:
  explicit SeriesChart(QWidget* parent = nullptr);

  // Draws every line of the record's series anew, in this measure.
  void Show(const SeriesRecord& record, Measure measure);
  // Draws the line of algorithm `verfahren` anew, after a result of it arrived.
  void ShowLine(const SeriesRecord& record, int32_t verfahren, Measure measure);

  // The line of algorithm `verfahren`, or null when it is not in the series shown. It stays
  // until a series of other algorithms is shown.
  QLineSeries* Line(int32_t verfahren) const;

 private:
  // A line per algorithm; the lines of the same algorithms stay, and with them their colours.
  void MakeLines(const std::vector<int32_t>& algorithms);
  // Widens the measure's axis to whole powers of ten around every point shown.
  void FitFigureAxis();

  QLogValueAxis* countAxis_;
  QLogValueAxis* figureAxis_;
  std::vector<int32_t> shownAlgorithms_;
  std::map<int32_t, QLineSeries*> lines_;
};

// The legend of an algorithm's line: its caption, where it stops short of the series' largest
// count, and the exponent of its growth once two points give one, e.g. "Stooge-Sort (bis 3200)
// · n^2,71".
QString SeriesLegend(int32_t verfahren, const std::vector<std::pair<double, double>>& points);
