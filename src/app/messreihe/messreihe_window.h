// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "series/series_figures.h"
#include "series/series_record.h"
#include "series/series_view.h"

class QAction;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;
class SeriesPlot;
class SeriesRunner;
class SeriesTable;
struct SeriesResult;

// The measuring series: the chosen algorithms at every count of the series on one arrangement,
// run in worker threads beside the main window, their figures shown as they arrive in a chart and
// a table, as measured or in a view that shows the growth class. A window of its own that blocks
// nothing; the main window creates it at its first opening and owns it.
class MessreiheWindow : public QWidget {
  Q_OBJECT
 public:
  // At first the algorithm `verfahren` alone is checked, on arrangement `arrangement`: the main
  // window's choices.
  MessreiheWindow(int32_t verfahren, int arrangement, QWidget* parent);
  // Cancels a running series and waits for its workers.
  ~MessreiheWindow() override;

  // One check box per algorithm, in the list's order (kAlgorithms).
  const std::vector<QCheckBox*>& algorithmBoxes() const { return algorithmBoxes_; }
  QComboBox* arrangementChoice() const { return arrangementChoice_; }
  QComboBox* measureChoice() const { return measureChoice_; }
  // "Darstellung": the figures as measured, per n log₂n, per n², or the doubling ratio.
  QComboBox* viewChoice() const { return viewChoice_; }
  QPushButton* measureButton() const { return measureButton_; }
  QPushButton* copyPictureButton() const { return copyPictureButton_; }
  QProgressBar* progressBar() const { return progressBar_; }
  // The chart, or a note where it would be when the chart module cannot be loaded.
  SeriesPlot* seriesChart() const { return chart_; }
  SeriesTable* seriesTable() const { return table_; }

  // Starts a series of the checked algorithms on the chosen arrangement, with the series'
  // generator seeded with `seed`; nothing when no algorithm is checked.
  void startSeries(uint32_t seed);

  SeriesRunner& runner() { return *runner_; }
  const SeriesRecord& record() const { return record_; }

 public slots:
  // "Messen" starts a series, "Abbrechen" cancels it.
  void startOrCancel();
  // Puts the table of the view shown as tab-separated text with exact figures on the clipboard.
  void copyTable();
  // Puts the chart as a picture on the clipboard.
  void copyPicture();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildChoices(int32_t verfahren, int arrangement);
  void buildResults();
  void wire();

  std::vector<int32_t> checkedAlgorithms() const;
  Measure shownMeasure() const;
  SeriesView shownView() const;
  void showResult(const SeriesResult& result);
  // Chart and table anew from the record: after a start, and after a change of the measure or
  // the view.
  void showRecord();
  void seriesFinished();

  std::vector<QCheckBox*> algorithmBoxes_;
  QComboBox* arrangementChoice_ = nullptr;
  QComboBox* measureChoice_ = nullptr;
  QComboBox* viewChoice_ = nullptr;
  QPushButton* measureButton_ = nullptr;
  QPushButton* copyPictureButton_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  SeriesPlot* chart_ = nullptr;
  SeriesTable* table_ = nullptr;
  QAction* closeAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* copyPictureAction_ = nullptr;
  std::unique_ptr<SeriesRunner> runner_;
  SeriesRecord record_;
};
