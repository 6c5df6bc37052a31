// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/chart_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>
#include <utility>

#ifdef SORT_CHART_LINKED
// Finds the chart's factory and makes charts with it. NewSeriesPlot prefers a factory given by
// UseSeriesPlotFactory, then the linked-in chart or the module, depending on the build. The module
// is searched for folder by folder at the first NewChart, and the outcome, good or bad, is kept
// for later calls.
extern "C" SeriesPlot* sortierverfahren_new_series_chart(QWidget* parent);
#endif

namespace {

SeriesPlotFactory givenFactory = nullptr;

}  // namespace

ChartModule::ChartModule(QStringList folders) : folders_(std::move(folders)) {}

QStringList ChartModule::ProgramFolders() {
  const QDir beside(QCoreApplication::applicationDirPath());
  QStringList folders{QDir::cleanPath(beside.filePath(QStringLiteral(SORT_CHART_MODULE_DIR)))};
  // A module folder that is the executable's own is listed once, so it is not tried twice.
  if (folders.front() != beside.path()) folders.append(beside.path());
  return folders;
}

SeriesPlot* ChartModule::NewChart(QWidget* parent) {
  if (!tried_) Load();
  return factory_ != nullptr ? factory_(parent) : nullptr;
}

void ChartModule::Load() {
  // Set before the search, so that a failure is neither retried nor reported again.
  tried_ = true;
  QStringList reasons;
  for (const QString& folder : folders_) {
    const QString path = QDir(folder).filePath(QStringLiteral(SORT_CHART_MODULE_FILE));
    if (!QFileInfo::exists(path)) {
      reasons.append(path + QStringLiteral(": nicht vorhanden"));
      continue;
    }
    // Never unloaded: the charts made by it live until the program ends.
    QLibrary library(path);
    if (!library.load()) {
      reasons.append(library.errorString());
      continue;
    }
    // A library without the entry gives null here, and the next folder is tried.
    factory_ = reinterpret_cast<SeriesPlotFactory>(library.resolve(kSeriesPlotFactory));
    if (factory_ != nullptr) {
      error_.clear();
      return;
    }
    reasons.append(library.errorString());
  }
  error_ = reasons.join(QStringLiteral("; "));
  std::fprintf(stderr,
               "sortierverfahren: Das Diagramm der Messreihe fehlt, die Messreihe zeigt nur die "
               "Tabelle: %s\n",
               qUtf8Printable(error_));
}

SeriesPlot* NewSeriesPlot(QWidget* parent) {
  if (givenFactory != nullptr) return givenFactory(parent);
#ifdef SORT_CHART_LINKED
  // A build on a static Qt has the chart in the program itself.
  return sortierverfahren_new_series_chart(parent);
#else
  // One module for the whole program, so further windows reuse the factory already resolved.
  static ChartModule module(ChartModule::ProgramFolders());
  return module.NewChart(parent);
#endif
}

void UseSeriesPlotFactory(SeriesPlotFactory factory) {
  givenFactory = factory;
}
