// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/series_table.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "app/decimal_separator.h"
#include "app/utf8_text.h"
#include "run/algorithm_table.h"
#include "series/growth.h"
#include "series/series_plan.h"
#include "series/series_record.h"

namespace {

// Where a cell keeps its exact value.
constexpr int kExactRole = Qt::UserRole;

// Shows a series as a grid with a fixed row per count and a column per algorithm, and writes it
// out as text. Show sets up the columns and fills them through ShowColumn, which also runs alone
// when a result arrives. Each cell holds the rounded text on screen and, under kExactRole, the
// exact one that TabSeparatedText collects. Show alone stores the measure and view, and the unit
// in that text depends on them, so ShowColumn has to be called with the same two.
QString Caption(int32_t verfahren) {
  const Algorithm* algorithm = FindAlgorithm(verfahren);
  if (algorithm == nullptr) return QString::number(verfahren);
  return FromUtf8(algorithm->caption);
}

}  // namespace

SeriesTable::SeriesTable(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The rows have to exist before their labels are set, as labels beyond the row count are
  // dropped.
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

void SeriesTable::Show(const SeriesRecord& record, Measure measure, SeriesView view) {
  measure_ = measure;
  view_ = view;
  // ShowColumn writes only cells that have a value, so figures of the previous series or view
  // would otherwise remain in the others.
  clearContents();
  const std::vector<int32_t>& algorithms = record.Algorithms();
  // Comes before the captions, which reach only columns that exist.
  setColumnCount(static_cast<int>(algorithms.size()));
  QStringList captions;
  for (const int32_t verfahren : algorithms)
    captions.append(Caption(verfahren));
  setHorizontalHeaderLabels(captions);
  for (const int32_t verfahren : algorithms)
    ShowColumn(record, verfahren, measure, view);
}

void SeriesTable::ShowColumn(const SeriesRecord& record, int32_t verfahren, Measure measure,
                             SeriesView view) {
  const std::vector<int32_t>& algorithms = record.Algorithms();
  const auto column = std::find(algorithms.begin(), algorithms.end(), verfahren);
  // An algorithm outside the record's series has no column.
  if (column == algorithms.end()) return;
  const std::string separator = DecimalSeparator();
  const std::vector<std::pair<double, double>> values =
      ViewPoints(record.Points(verfahren, measure), view);
  for (const auto& [count, value] : values) {
    // The count comes as a double from the points; whole numbers of this size are exact in it, so
    // comparing for equality finds the row.
    const auto row = std::find(kSeriesCounts.begin(), kSeriesCounts.end(), count);
    if (row == kSeriesCounts.end()) continue;
    std::string shown;
    std::string exact;
    if (view == SeriesView::kMeasured) {
      // As measured, both texts come from the figures themselves and not from the point's double,
      // so each measure is written in its own form.
      const SeriesFigures* figures = record.Find(verfahren, static_cast<int32_t>(count));
      if (figures == nullptr) continue;
      shown = MeasureText(*figures, measure, separator);
      exact = MeasureExactText(*figures, measure, separator);
    } else {
      // Three significant digits are enough to compare cells on screen; the clipboard gets the
      // unrounded value.
      shown = SignificantText(value, 3, separator);
      exact = ShortestText(value, separator);
    }
    auto* cell = new QTableWidgetItem(QString::fromStdString(shown));
    cell->setData(kExactRole, QString::fromStdString(exact));
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes over the cell and deletes the one it replaces, so a column can be filled
    // repeatedly.
    setItem(static_cast<int>(row - kSeriesCounts.begin()),
            static_cast<int>(column - algorithms.begin()), cell);
  }
}

QString SeriesTable::TabSeparatedText() const {
  // The doubling ratio has no unit; a time and a time per function of the count are in ms.
  const QString unit = measure_ == Measure::kTime && view_ != SeriesView::kDoubling
                           ? QStringLiteral(" (ms)")
                           : QString();
  // With two algorithms each line has two TABs, whether its cells are filled or not, and each line
  // ends with a line break, the last one too.
  QString text = QStringLiteral("Anzahl");
  for (int column = 0; column < columnCount(); ++column)
    text += QLatin1Char('\t') + horizontalHeaderItem(column)->text() + unit;
  text += QLatin1Char('\n');
  for (int row = 0; row < rowCount(); ++row) {
    text += verticalHeaderItem(row)->text();
    for (int column = 0; column < columnCount(); ++column) {
      const QTableWidgetItem* cell = item(row, column);
      // A cell not measured yet has no item. It still gets its TAB and an empty field, so later
      // values stay under their caption.
      text += QLatin1Char('\t') + (cell != nullptr ? cell->data(kExactRole).toString() : QString());
    }
    text += QLatin1Char('\n');
  }
  return text;
}
