// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/series_table.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "app/utf8_text.h"
#include "run/algorithm_table.h"
#include "series/series_plan.h"
#include "series/series_record.h"

namespace {

QString Caption(int32_t verfahren) {
  const Algorithm* algorithm = FindAlgorithm(verfahren);
  if (algorithm == nullptr) return QString::number(verfahren);
  return FromUtf8(algorithm->caption);
}

}  // namespace

SeriesTable::SeriesTable(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setRowCount(static_cast<int>(kSeriesCounts.size()));
  QStringList counts;
  for (const int32_t count : kSeriesCounts)
    counts.append(QString::number(count));
  setVerticalHeaderLabels(counts);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // Every count in view at once, also with a scroll bar for many algorithms.
  setMinimumHeight(horizontalHeader()->sizeHint().height() +
                   rowCount() * verticalHeader()->defaultSectionSize() +
                   horizontalScrollBar()->sizeHint().height() + 2 * frameWidth());
}

void SeriesTable::Show(const SeriesRecord& record, Measure measure) {
  clearContents();
  const std::vector<int32_t>& algorithms = record.Algorithms();
  setColumnCount(static_cast<int>(algorithms.size()));
  QStringList captions;
  for (const int32_t verfahren : algorithms)
    captions.append(Caption(verfahren));
  setHorizontalHeaderLabels(captions);
  for (const int32_t verfahren : algorithms)
    for (const int32_t count : kSeriesCounts)
      ShowCell(record, verfahren, count, measure);
}

void SeriesTable::ShowCell(const SeriesRecord& record, int32_t verfahren, int32_t count,
                           Measure measure) {
  const std::vector<int32_t>& algorithms = record.Algorithms();
  const auto column = std::find(algorithms.begin(), algorithms.end(), verfahren);
  const auto row = std::find(kSeriesCounts.begin(), kSeriesCounts.end(), count);
  const SeriesFigures* figures = record.Find(verfahren, count);
  if (column == algorithms.end() || row == kSeriesCounts.end() || figures == nullptr) return;
  auto* cell = new QTableWidgetItem(QString::fromStdString(MeasureText(*figures, measure, ",")));
  cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setItem(static_cast<int>(row - kSeriesCounts.begin()),
          static_cast<int>(column - algorithms.begin()), cell);
}

QString SeriesTable::TabSeparatedText() const {
  QString text = QStringLiteral("Anzahl");
  for (int column = 0; column < columnCount(); ++column)
    text += QLatin1Char('\t') + horizontalHeaderItem(column)->text();
  text += QLatin1Char('\n');
  for (int row = 0; row < rowCount(); ++row) {
    text += verticalHeaderItem(row)->text();
    for (int column = 0; column < columnCount(); ++column) {
      const QTableWidgetItem* cell = item(row, column);
      text += QLatin1Char('\t') + (cell != nullptr ? cell->text() : QString());
    }
    text += QLatin1Char('\n');
  }
  return text;
}
