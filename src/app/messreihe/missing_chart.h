// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include "app/messreihe/series_plot.h"

// Where the chart would be when the chart module cannot be loaded: a note that says so, and
// nothing drawn; the table beside it shows every figure all the same.
class MissingChart : public QLabel, public SeriesPlot {
  Q_OBJECT
 public:
  explicit MissingChart(QWidget* parent = nullptr);

  QWidget* Widget() override { return this; }
  void SetLocale(const QLocale&) override {}
  void SetLines(const std::vector<PlotLineLook>&) override {}
  void SetFigureAxis(const FigureAxisLook&) override {}
  void SetLine(int32_t, const QList<QPointF>&, const QString&) override {}
};
