// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/series_chart.h"

#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

// The chart is handed over at construction: setChart would leave the view's first chart to
// nobody.
SeriesChart::SeriesChart(QWidget* parent) : QChartView(new QChart, parent) {
  setRenderHint(QPainter::Antialiasing);
  QChart* chart = this->chart();
  // Without this the axis labels would ignore the locale that Show sets.
  chart->setLocalizeNumbers(true);
  chart->legend()->setAlignment(Qt::AlignRight);
  // The legend shows each line's marker, so that the shape tells the lines apart, too.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  countAxis_ = new QLogValueAxis;
  // The counts double from step to step: base 2 puts a tick beside each.
  countAxis_->setBase(2);
  // Seven doublings, from 2^7 to 2^14. The range is fixed, so the chart does not shift sideways
  // while results arrive.
  countAxis_->setRange(128, 16384);
  countAxis_->setLabelFormat(QStringLiteral("%.0f"));
  countAxis_->setTitleText(QStringLiteral("Anzahl"));
  logFigureAxis_ = new QLogValueAxis;
  logFigureAxis_->setBase(10);
  // Stands until the first positive figure arrives, as FitFigureAxis changes nothing before that.
  logFigureAxis_->setRange(1, 10);
  linearFigureAxis_ = new QValueAxis;
  // With localised numbers, Qt Charts takes only formats with a precision.
  linearFigureAxis_->setLabelFormat(QStringLiteral("%.3g"));
  // addAxis hands the axis to the chart, which deletes it. An axis has to be in the chart before a
  // line can be attached to it.
  chart->addAxis(countAxis_, Qt::AlignBottom);
  chart->addAxis(logFigureAxis_, Qt::AlignLeft);
  chart->addAxis(linearFigureAxis_, Qt::AlignLeft);
  // Matches the initial view_, the figures as measured, which uses the logarithmic axis.
  linearFigureAxis_->setVisible(false);
}

void SeriesChart::SetLocale(const QLocale& locale) {
  chart()->setLocale(locale);
}

void SeriesChart::SetLines(const std::vector<PlotLineLook>& lines) {
  std::vector<int32_t> algorithms;
  for (const PlotLineLook& look : lines)
    algorithms.push_back(look.verfahren);
  if (algorithms == shownAlgorithms_) return;
  shownAlgorithms_ = algorithms;
  chart()->removeAllSeries();
  lines_.clear();
  for (const PlotLineLook& look : lines) {
    auto* line = new QLineSeries;
    line->setPen(QPen(look.colour, 2));
    line->setPointsVisible(true);
    line->setLightMarker(look.marker);
    line->setMarkerSize(look.marker.width());
    chart()->addSeries(line);
    line->attachAxis(countAxis_);
    line->attachAxis(FigureAxis());
    lines_[look.verfahren] = line;
  }
}

void SeriesChart::SetFigureAxis(const FigureAxisLook& axis) {
  UseFigureAxis(axis.logarithmic);
  logFigureAxis_->setTitleText(axis.title);
  linearFigureAxis_->setTitleText(axis.title);
  logFigureAxis_->setLabelFormat(axis.logarithmicLabelFormat);
}

void SeriesChart::SetLine(int32_t verfahren, const QList<QPointF>& points, const QString& legend) {
  QLineSeries* line = Line(verfahren);
  if (line == nullptr) return;
  line->replace(points);
  line->setName(legend);
  FitFigureAxis();
}

QLineSeries* SeriesChart::Line(int32_t verfahren) const {
  const auto found = lines_.find(verfahren);
  return found == lines_.end() ? nullptr : found->second;
}

QAbstractAxis* SeriesChart::FigureAxis() const {
  if (logarithmic_) return logFigureAxis_;
  return linearFigureAxis_;
}

void SeriesChart::UseFigureAxis(bool logarithmic) {
  QAbstractAxis* before = FigureAxis();
  logarithmic_ = logarithmic;
  QAbstractAxis* now = FigureAxis();
  if (now == before) return;
  // Both stay in the chart, the one not in use hidden: an axis removed from a chart in Qt 6.4
  // leaves its labels and title drawn.
  for (const auto& [verfahren, line] : lines_) {
    line->detachAxis(before);
    line->attachAxis(now);
  }
  before->setVisible(false);
  now->setVisible(true);
}

void SeriesChart::FitFigureAxis() {
  double least = 0;
  double most = 0;
  for (const auto& [verfahren, line] : lines_) {
    for (const QPointF& point : line->points()) {
      if (point.y() > 0) least = least == 0 ? point.y() : std::min(least, point.y());
      most = std::max(most, point.y());
    }
  }
  if (most <= 0) return;
  if (!logarithmic_) {
    linearFigureAxis_->setRange(0, most * 1.1);
    linearFigureAxis_->applyNiceNumbers();
    return;
  }
  const double low = std::pow(10.0, std::floor(std::log10(least)));
  double high = std::pow(10.0, std::ceil(std::log10(most)));
  if (high <= low) high = low * 10;
  logFigureAxis_->setRange(low, high);
}
