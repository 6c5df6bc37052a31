// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "series/series_figures.h"
#include "series/series_record.h"

class QAction;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;
class SeriesChart;
class SeriesRunner;
class SeriesTable;
struct SeriesResult;

// The measuring series: the chosen algorithms at every count of the series on one arrangement,
// run in worker threads beside the main window, their figures shown as they arrive in a chart on
// logarithmic axes and in a table. A window of its own that blocks nothing; the main window
// creates it at its first opening and owns it.
class Tfmessreihe : public QWidget {
  Q_OBJECT
 public:
  // At first the algorithm `verfahren` alone is checked, on arrangement `arrangement`: the main
  // window's choices.
  Tfmessreihe(int32_t verfahren, int arrangement, QWidget* parent);
  // Cancels a running series and waits for its workers.
  ~Tfmessreihe() override;

  // One check box per algorithm, in the list's order (kAlgorithms).
  std::vector<QCheckBox*> Algorithms;
  QComboBox* Arrangement;
  QComboBox* MeasureChoice;
  QPushButton* Messen;
  QProgressBar* Progress;
  SeriesChart* Chart;
  SeriesTable* Table;
  QAction* CloseAction;
  QAction* CopyAction;

  // "Messen" starts a series, "Abbrechen" cancels it.
  void MessenClick();
  // Starts a series of the checked algorithms on the chosen arrangement, with the series'
  // generator seeded with `seed`; nothing when no algorithm is checked.
  void StartSeries(uint32_t seed);
  // Puts the table as tab-separated text on the clipboard.
  void CopyTable();

  SeriesRunner& Runner() { return *runner_; }
  const SeriesRecord& Record() const { return record_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildChoices(int32_t verfahren, int arrangement);
  void BuildResults();
  void Wire();

  std::vector<int32_t> CheckedAlgorithms() const;
  Measure ShownMeasure() const;
  void ShowResult(const SeriesResult& result);
  // Chart and table anew from the record: after a start, and after a change of the measure.
  void ShowRecord();
  void SeriesFinished();

  std::unique_ptr<SeriesRunner> runner_;
  SeriesRecord record_;
};
