// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/chart_content.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include "app/decimal_separator.h"
#include "app/utf8_text.h"
#include "run/algorithm_table.h"
#include "series/growth.h"
#include "series/series_plan.h"
#include "series/series_record.h"

namespace {

// Turns the record of a series into the plain data a SeriesPlot draws: axis look, line looks,
// points and legends. ShowRecord sets up the whole chart and then calls ShowLine per algorithm;
// ShowLine alone is enough when one algorithm has a new result. Points go through the chosen view,
// while the growth class in the legend is fitted to the measured figures.
constexpr int kMarkerPixels = 11;

QString AxisTitle(Measure measure, SeriesView view) {
  QString name = FromUtf8(kMeasureNames[static_cast<size_t>(measure)]);
  // The doubling view divides one time by another, so the unit cancels out and is left off.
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
  // Reached only by a value outside the enumerators.
  return name;
}

FigureAxisLook FigureAxisOf(Measure measure, SeriesView view) {
  // Times below a millisecond need their decimals; counts are whole.
  return {view == SeriesView::kMeasured, AxisTitle(measure, view),
          measure == Measure::kTime ? QStringLiteral("%.3g") : QStringLiteral("%.0f")};
}

std::vector<PlotLineLook> LineLooks(const std::vector<int32_t>& algorithms) {
  std::vector<PlotLineLook> looks;
  for (const int32_t verfahren : algorithms) {
    const LineStyle style = LineStyleOf(verfahren);
    looks.push_back({verfahren, QColor::fromRgb(style.rgb), MarkerImage(style)});
  }
  return looks;
}

}  // namespace

void ShowRecord(SeriesPlot& plot, const SeriesRecord& record, Measure measure, SeriesView view) {
  // The axes write numbers as the table does: the user's decimal separator, no grouping.
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  plot.SetLocale(locale);
  // Lines and axis come before the points: SeriesChart drops points for an algorithm it has no
  // line for, and fits the axis in use whenever points arrive.
  plot.SetLines(LineLooks(record.Algorithms()));
  plot.SetFigureAxis(FigureAxisOf(measure, view));
  for (const int32_t verfahren : record.Algorithms())
    ShowLine(plot, record, verfahren, measure, view);
}

void ShowLine(SeriesPlot& plot, const SeriesRecord& record, int32_t verfahren, Measure measure,
              SeriesView view) {
  const std::vector<std::pair<double, double>> points = record.Points(verfahren, measure);
  QList<QPointF> shown;
  for (const auto& [count, value] : ViewPoints(points, view))
    // A figure of 0 has no place on a logarithmic axis.
    if (value > 0 || view != SeriesView::kMeasured) shown.append(QPointF(count, value));
  // The legend gets the unconverted points, so its growth class stays the same in every view.
  plot.SetLine(verfahren, shown, SeriesLegend(verfahren, points, DecimalSeparator()));
}

QString SeriesLegend(int32_t verfahren, const std::vector<std::pair<double, double>>& points,
                     std::string_view decimalSeparator) {
  const Algorithm* algorithm = FindAlgorithm(verfahren);
  // An algorithm missing from the table is named by its number.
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
  // A new QImage has undefined pixels, so it is cleared before the shape is drawn.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // A dark rim keeps the light colours visible on the white chart.
  painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  painter.setBrush(QColor::fromRgb(style.rgb));
  // Leaves a margin for the rim, half of which lies outside the shape: 11 pixels give a box of 9
  // by 9.
  const QRectF box(1, 1, kMarkerPixels - 2, kMarkerPixels - 2);
  switch (style.shape) {
    case MarkerShape::kCircle:
      painter.drawEllipse(box);
      break;
    case MarkerShape::kSquare:
      // Moved in by half a pixel, the edges run from 1.5 to 9.5, so the rim fills pixels 1 and 9
      // whole instead of blurring over two.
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
