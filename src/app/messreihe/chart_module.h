// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "app/messreihe/series_plot.h"

// The chart module: the library with the chart of the window "Messreihe", the only part of the
// program that links Qt Charts (and through it Qt OpenGL), loaded when the window first opens so
// that the program's start does without those libraries.
class ChartModule {
 public:
  // The module is looked for in these folders, in this order.
  explicit ChartModule(QStringList folders);

  // Where the program looks: where the installation puts the module, relative to the
  // executable's folder, and the executable's folder itself (the build tree, and Windows, where
  // the DLL lies beside the .exe). Never a path from the environment or the user.
  static QStringList ProgramFolders();

  // A new chart from the module, loaded at the first call; null when it cannot be loaded, which
  // the first failed call says on stderr.
  SeriesPlot* NewChart(QWidget* parent);

  // Why the module could not be loaded; empty while it could.
  const QString& Error() const { return error_; }

 private:
  void Load();

  QStringList folders_;
  bool tried_ = false;
  SeriesPlotFactory factory_ = nullptr;
  QString error_;
};

// The chart for a new window "Messreihe": from the program's chart module, or from the factory
// given to UseSeriesPlotFactory; null when there is none.
SeriesPlot* NewSeriesPlot(QWidget* parent);
// Makes NewSeriesPlot use `factory` instead of the program's module, and the module again for
// null: for tests that link the chart's code themselves.
void UseSeriesPlotFactory(SeriesPlotFactory factory);
