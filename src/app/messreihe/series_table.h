// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>
#include <cstdint>

#include "series/series_figures.h"
#include "series/series_view.h"

class SeriesRecord;

// The figures of a series in the measure and the view shown: a row per count of the series, a
// column per algorithm, a cell empty until its run is measured (and in the doubling view where
// the count has no half in the series). Each cell keeps, beside the text on screen, its exact
// value for the clipboard.
class SeriesTable : public QTableWidget {
  Q_OBJECT
 public:
  explicit SeriesTable(QWidget* parent = nullptr);

  // Fills the table anew with the record's series, in this measure and view.
  void Show(const SeriesRecord& record, Measure measure, SeriesView view);
  // Fills the cells of algorithm `verfahren` anew, after a result of it arrived.
  void ShowColumn(const SeriesRecord& record, int32_t verfahren, Measure measure, SeriesView view);

  // The whole table for a spreadsheet: a header line ("Anzahl", then the captions, with the
  // unit where there is one) and a line per count, the cells separated by TABs, each with its
  // exact value in the user's decimal separator.
  QString TabSeparatedText() const;

 private:
  Measure measure_ = Measure::kComparisons;
  SeriesView view_ = SeriesView::kMeasured;
};
