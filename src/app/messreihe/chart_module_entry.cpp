// SPDX-License-Identifier: GPL-3.0-or-later
// The chart module's one entry: the program resolves it by name after loading the module.

#include <QtGlobal>

#include "app/messreihe/series_chart.h"

// Linked into the program on a static Qt, where nothing needs to find it by name.
#ifdef SORT_CHART_LINKED
#define SORT_CHART_ENTRY
#else
#define SORT_CHART_ENTRY Q_DECL_EXPORT
#endif

extern "C" SORT_CHART_ENTRY SeriesPlot* sortierverfahren_new_series_chart(QWidget* parent) {
  return new SeriesChart(parent);
}
