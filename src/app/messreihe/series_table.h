// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>
#include <cstdint>

#include "series/series_figures.h"

class SeriesRecord;

// The figures of a series in the measure shown: a row per count of the series, a column per
// algorithm, a cell empty until its run is measured.
class SeriesTable : public QTableWidget {
  Q_OBJECT
 public:
  explicit SeriesTable(QWidget* parent = nullptr);

  // Fills the table anew with the record's series, in this measure.
  void Show(const SeriesRecord& record, Measure measure);
  // Fills the cell of one result that arrived.
  void ShowCell(const SeriesRecord& record, int32_t verfahren, int32_t count, Measure measure);

  // The whole table for a spreadsheet: a header line ("Anzahl", then the captions) and a line
  // per count, the cells separated by TABs.
  QString TabSeparatedText() const;
};
