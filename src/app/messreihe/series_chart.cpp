// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/series_chart.h"

#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <algorithm>
#include <cmath>

#include "app/utf8_text.h"
#include "run/algorithm_table.h"
#include "series/growth.h"
#include "series/series_plan.h"
#include "series/series_record.h"

namespace {

QString AxisTitle(Measure measure) {
  const QString name = FromUtf8(kMeasureNames[static_cast<size_t>(measure)]);
  return measure == Measure::kTime ? name + QStringLiteral(" (ms)") : name;
}

}  // namespace

QString SeriesLegend(int32_t verfahren, const std::vector<std::pair<double, double>>& points) {
  const Algorithm* algorithm = FindAlgorithm(verfahren);
  QString legend = algorithm != nullptr ? FromUtf8(algorithm->caption) : QString::number(verfahren);
  const int32_t largest = LargestSeriesCount(verfahren);
  if (largest < kSeriesCounts.back()) legend += QStringLiteral(" (bis %1)").arg(largest);
  if (const std::optional<double> exponent = GrowthExponent(points))
    legend += QStringLiteral(" \u00B7 ") + QString::fromStdString(GrowthText(*exponent, ","));
  return legend;
}

// The chart is handed over at construction: setChart would leave the view's first chart to
// nobody.
SeriesChart::SeriesChart(QWidget* parent) : QChartView(new QChart, parent) {
  setRenderHint(QPainter::Antialiasing);
  QChart* chart = this->chart();
  // The axes write numbers as the table does: the user's decimal separator, no grouping.
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  chart->setLocale(locale);
  chart->setLocalizeNumbers(true);
  chart->legend()->setAlignment(Qt::AlignRight);
  countAxis_ = new QLogValueAxis;
  // The counts double from step to step: base 2 puts a tick beside each.
  countAxis_->setBase(2);
  countAxis_->setRange(128, 16384);
  countAxis_->setLabelFormat(QStringLiteral("%.0f"));
  countAxis_->setTitleText(QStringLiteral("Anzahl"));
  figureAxis_ = new QLogValueAxis;
  figureAxis_->setBase(10);
  figureAxis_->setRange(1, 10);
  chart->addAxis(countAxis_, Qt::AlignBottom);
  chart->addAxis(figureAxis_, Qt::AlignLeft);
}

void SeriesChart::Show(const SeriesRecord& record, Measure measure) {
  MakeLines(record.Algorithms());
  figureAxis_->setTitleText(AxisTitle(measure));
  // Times below a millisecond need their decimals; counts are whole.
  figureAxis_->setLabelFormat(measure == Measure::kTime ? QStringLiteral("%g")
                                                        : QStringLiteral("%.0f"));
  for (const int32_t verfahren : record.Algorithms())
    ShowLine(record, verfahren, measure);
  FitFigureAxis();
}

void SeriesChart::ShowLine(const SeriesRecord& record, int32_t verfahren, Measure measure) {
  QLineSeries* line = Line(verfahren);
  if (line == nullptr) return;
  const std::vector<std::pair<double, double>> points = record.Points(verfahren, measure);
  QList<QPointF> shown;
  // A figure of 0 has no place on a logarithmic axis.
  for (const auto& [count, figure] : points)
    if (figure > 0) shown.append(QPointF(count, figure));
  line->replace(shown);
  line->setName(SeriesLegend(verfahren, points));
  FitFigureAxis();
}

QLineSeries* SeriesChart::Line(int32_t verfahren) const {
  const auto found = lines_.find(verfahren);
  return found == lines_.end() ? nullptr : found->second;
}

void SeriesChart::MakeLines(const std::vector<int32_t>& algorithms) {
  if (algorithms == shownAlgorithms_) return;
  shownAlgorithms_ = algorithms;
  chart()->removeAllSeries();
  lines_.clear();
  for (const int32_t verfahren : algorithms) {
    auto* line = new QLineSeries;
    line->setPointsVisible(true);
    chart()->addSeries(line);
    line->attachAxis(countAxis_);
    line->attachAxis(figureAxis_);
    lines_[verfahren] = line;
  }
}

void SeriesChart::FitFigureAxis() {
  double least = 0;
  double most = 0;
  for (const auto& [verfahren, line] : lines_) {
    for (const QPointF& point : line->points()) {
      least = least == 0 ? point.y() : std::min(least, point.y());
      most = std::max(most, point.y());
    }
  }
  if (most == 0) return;
  const double low = std::pow(10.0, std::floor(std::log10(least)));
  double high = std::pow(10.0, std::ceil(std::log10(most)));
  if (high <= low) high = low * 10;
  figureAxis_->setRange(low, high);
}
