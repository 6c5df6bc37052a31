// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

class QWidget;

// How the line of one algorithm looks: its pen's colour and the marker drawn at every point of
// it, also in the legend.
struct PlotLineLook {
  int32_t verfahren;
  QColor colour;
  QImage marker;
};

// The axis up the chart: logarithmic for the figures as measured, linear for the views that lay
// a line of its class flat; its title, and the format of the logarithmic axis's labels.
struct FigureAxisLook {
  bool logarithmic;
  QString title;
  QString logarithmicLabelFormat;
};

// The chart of the window "Messreihe" as the window sees it. The chart module, the only part of
// the program that links Qt Charts, implements it and is loaded when the window is first opened;
// so the window computes everything it shows (points, looks, legends, titles) and hands it over
// as plain data, and the module needs nothing of the program's core.
class SeriesPlot {
 public:
  virtual ~SeriesPlot() = default;

  // The widget that shows the chart; it owns this object, and its parent owns it.
  virtual QWidget* Widget() = 0;
  // Numbers on the axes as this locale writes them.
  virtual void SetLocale(const QLocale& locale) = 0;
  // One line for each of these algorithms, in their looks; the lines shown stay as they are
  // when they are those of the same algorithms.
  virtual void SetLines(const std::vector<PlotLineLook>& lines) = 0;
  virtual void SetFigureAxis(const FigureAxisLook& axis) = 0;
  // The points and the legend of algorithm `verfahren`'s line; nothing when it has none. The
  // figure axis then spans every point shown.
  virtual void SetLine(int32_t verfahren, const QList<QPointF>& points, const QString& legend) = 0;
};

// What the chart module exports under the name kSeriesPlotFactory: a new chart.
using SeriesPlotFactory = SeriesPlot* (*)(QWidget* parent);
inline constexpr char kSeriesPlotFactory[] = "sortierverfahren_new_series_chart";
