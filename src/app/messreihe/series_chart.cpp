// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/series_chart.h"

#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QPainterPath>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/decimal_separator.h"
#include "app/utf8_text.h"
#include "run/algorithm_table.h"
#include "series/growth.h"
#include "series/series_plan.h"
#include "series/series_record.h"

namespace {

// Draws the figures of a series as one line per algorithm over the counts. Show prepares the lines
// and the axis of the view, then fills each line through ShowLine, which also runs alone when a
// single result arrives. FitFigureAxis reads the points back from the lines, so it has to run
// after they are filled. The chart owns axes and lines; lines_ merely finds a line by its
// algorithm's number. view_ decides through FigureAxis which of the two vertical axes is in use.
constexpr int kMarkerPixels = 11;

// The unit goes right behind the measure's name, before the text of the view. The doubling ratio
// gets none, as it divides one time by another.
QString AxisTitle(Measure measure, SeriesView view) {
  QString name = FromUtf8(kMeasureNames[static_cast<size_t>(measure)]);
  if (measure == Measure::kTime && view != SeriesView::kDoubling) name += QStringLiteral(" (ms)");
  switch (view) {
    case SeriesView::kMeasured:
      return name;
    case SeriesView::kPerNLogN:
    case SeriesView::kPerNSquared:
      return name + QLatin1Char(' ') + FromUtf8(kViewNames[static_cast<size_t>(view)]);
    case SeriesView::kDoubling:
      return name + QStringLiteral(": Wert bei n / Wert bei n/2");
  }
  // Reached only by a value outside the enumeration, so that every path returns a title.
  return name;
}

}  // namespace

// The growth class is fitted to the points passed in. ShowLine passes them as measured, not as the
// view changes them, so the class stays the same from view to view.
QString SeriesLegend(int32_t verfahren, const std::vector<std::pair<double, double>>& points,
                     std::string_view decimalSeparator) {
  const Algorithm* algorithm = FindAlgorithm(verfahren);
  // A number without an entry in the table stands for itself.
  QString legend = algorithm != nullptr ? FromUtf8(algorithm->caption) : QString::number(verfahren);
  const int32_t largest = LargestSeriesCount(verfahren);
  if (largest < kSeriesCounts.back()) legend += QStringLiteral(" (bis %1)").arg(largest);
  if (const std::optional<Growth> growth = FitGrowth(points))
    legend += QStringLiteral(" \u00B7 ") +
              QString::fromStdString(GrowthClassText(*growth, decimalSeparator));
  return legend;
}

QImage MarkerImage(const LineStyle& style) {
  QImage image(kMarkerPixels, kMarkerPixels, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // A dark rim keeps the light colours visible on the white chart.
  painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  painter.setBrush(QColor::fromRgb(style.rgb));
  // From 1 to 10 in an image of 11 pixels: half of the rim's width lies outside the box, up to 0.5
  // and 10.5, and is not cut off.
  const QRectF box(1, 1, kMarkerPixels - 2, kMarkerPixels - 2);
  switch (style.shape) {
    case MarkerShape::kCircle:
      painter.drawEllipse(box);
      break;
    case MarkerShape::kSquare:
      // The edges move to 1.5 and 9.5, the centres of pixels, so a rim one pixel wide fills whole
      // pixels instead of blurring over two.
      painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
      break;
    case MarkerShape::kTriangle: {
      QPainterPath triangle;
      triangle.moveTo(box.center().x(), box.top());
      triangle.lineTo(box.bottomRight());
      triangle.lineTo(box.bottomLeft());
      triangle.closeSubpath();
      painter.drawPath(triangle);
      break;
    }
  }
  return image;
}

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

void SeriesChart::Show(const SeriesRecord& record, Measure measure, SeriesView view) {
  // The axes write numbers as the table does: the user's decimal separator, no grouping.
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  chart()->setLocale(locale);
  // New lines go on the axis of the view shown so far; UseFigureAxis then moves them if the new
  // view needs the other one.
  MakeLines(record.Algorithms());
  UseFigureAxis(view);
  const QString title = AxisTitle(measure, view);
  logFigureAxis_->setTitleText(title);
  linearFigureAxis_->setTitleText(title);
  // Times below a millisecond need their decimals; counts are whole.
  logFigureAxis_->setLabelFormat(measure == Measure::kTime ? QStringLiteral("%.3g")
                                                           : QStringLiteral("%.0f"));
  for (const int32_t verfahren : record.Algorithms())
    ShowLine(record, verfahren, measure, view);
  FitFigureAxis();
}

void SeriesChart::ShowLine(const SeriesRecord& record, int32_t verfahren, Measure measure,
                           SeriesView view) {
  QLineSeries* line = Line(verfahren);
  // The algorithm is not in the series last passed to Show.
  if (line == nullptr) return;
  const std::vector<std::pair<double, double>> points = record.Points(verfahren, measure);
  QList<QPointF> shown;
  for (const auto& [count, value] : ViewPoints(points, view))
    // A figure of 0 has no place on a logarithmic axis.
    if (value > 0 || view != SeriesView::kMeasured) shown.append(QPointF(count, value));
  // Replaces all points in one step, so a line can be filled again and again without doubling its
  // points.
  line->replace(shown);
  line->setName(SeriesLegend(verfahren, points, DecimalSeparator()));
  FitFigureAxis();
}

QLineSeries* SeriesChart::Line(int32_t verfahren) const {
  const auto found = lines_.find(verfahren);
  return found == lines_.end() ? nullptr : found->second;
}

// Follows view_, so the answer changes as soon as view_ is set; UseFigureAxis asks once before and
// once after.
QAbstractAxis* SeriesChart::FigureAxis() const {
  if (view_ == SeriesView::kMeasured) return logFigureAxis_;
  return linearFigureAxis_;
}

void SeriesChart::MakeLines(const std::vector<int32_t>& algorithms) {
  // The same algorithms in the same order keep their lines, e.g. when only the measure changes;
  // ShowLine then replaces their points.
  if (algorithms == shownAlgorithms_) return;
  shownAlgorithms_ = algorithms;
  // Deletes the line objects too, so the pointers in lines_ are dropped right after it.
  chart()->removeAllSeries();
  lines_.clear();
  for (const int32_t verfahren : algorithms) {
    const LineStyle style = LineStyleOf(verfahren);
    auto* line = new QLineSeries;
    line->setPen(QPen(QColor::fromRgb(style.rgb), 2));
    line->setPointsVisible(true);
    line->setLightMarker(MarkerImage(style));
    line->setMarkerSize(kMarkerPixels);
    // Has to come before attachAxis, which works only for a line already in the chart. From here
    // on the chart owns the line.
    chart()->addSeries(line);
    line->attachAxis(countAxis_);
    line->attachAxis(FigureAxis());
    lines_[verfahren] = line;
  }
}

void SeriesChart::UseFigureAxis(SeriesView view) {
  QAbstractAxis* before = FigureAxis();
  view_ = view;
  QAbstractAxis* now = FigureAxis();
  // The divided views and the doubling ratio share the linear axis, so a change among them moves
  // no line.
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
  // The smallest positive figure, with 0 for none found yet. Zeros are left out, as they have no
  // logarithm.
  double least = 0;
  double most = 0;
  for (const auto& [verfahren, line] : lines_) {
    for (const QPointF& point : line->points()) {
      if (point.y() > 0) least = least == 0 ? point.y() : std::min(least, point.y());
      most = std::max(most, point.y());
    }
  }
  // No positive figure yet: the range stays as it was. Past this point least is positive, too, so
  // its logarithm below is defined.
  if (most <= 0) return;
  if (view_ != SeriesView::kMeasured) {
    // A tenth of headroom above the highest point, e.g. up to 2.2 for 2.0, before the end is
    // rounded to an even tick step.
    linearFigureAxis_->setRange(0, most * 1.1);
    linearFigureAxis_->applyNiceNumbers();
    return;
  }
  // Figures from 350 to 42000 give 100 to 100000: log10 is about 2.54, rounded down to 2, and
  // about 4.62, rounded up to 5.
  const double low = std::pow(10.0, std::floor(std::log10(least)));
  double high = std::pow(10.0, std::ceil(std::log10(most)));
  // If every figure is the same power of ten, say 1000, both ends fall on it; the axis then runs
  // from 1000 to 10000.
  if (high <= low) high = low * 10;
  logFigureAxis_->setRange(low, high);
}
