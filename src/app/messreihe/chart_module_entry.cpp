// SPDX-License-Identifier: GPL-3.0-or-later
// The chart module's one entry: the program resolves it by name after loading the module.

#include <QtGlobal>

#include "app/messreihe/series_chart.h"

extern "C" Q_DECL_EXPORT SeriesPlot* sortierverfahren_new_series_chart(QWidget* parent) {
  return new SeriesChart(parent);
}
