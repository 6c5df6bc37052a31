// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <cstdint>
#include <map>
#include <vector>

#include "app/messreihe/series_plot.h"

class QAbstractAxis;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

// The chart of a series, in Qt Charts: the count across on a logarithmic axis, and up the
// measure on the figure axis the window chooses, logarithmic or linear. One line with its points
// per algorithm, in the look the window gives it. Built into the chart module alone, which the
// program loads when the window "Messreihe" first opens.
class SeriesChart : public QChartView, public SeriesPlot {
  Q_OBJECT
 public:
  explicit SeriesChart(QWidget* parent = nullptr);

  QWidget* Widget() override { return this; }
  void SetLocale(const QLocale& locale) override;
  void SetLines(const std::vector<PlotLineLook>& lines) override;
  void SetFigureAxis(const FigureAxisLook& axis) override;
  void SetLine(int32_t verfahren, const QList<QPointF>& points, const QString& legend) override;

  // The line of algorithm `verfahren`, or null when it is not in the series shown. It stays
  // until a series of other algorithms is shown.
  QLineSeries* Line(int32_t verfahren) const;
  // The axis up the chart in the view shown.
  QAbstractAxis* FigureAxis() const;

 private:
  // Puts the lines on the figure axis of this kind, and shows that one alone.
  void UseFigureAxis(bool logarithmic);
  // Widens the figure axis around every point shown: to whole powers of ten on the logarithmic
  // axis, from 0 to a round number on the linear one.
  void FitFigureAxis();

  QLogValueAxis* countAxis_;
  QLogValueAxis* logFigureAxis_;
  QValueAxis* linearFigureAxis_;
  bool logarithmic_ = true;
  std::vector<int32_t> shownAlgorithms_;
  std::map<int32_t, QLineSeries*> lines_;
};
