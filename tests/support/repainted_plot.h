// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/value_set.h"
#include "platform/canvas.h"
#include "platform/raster.h"
#include "plot/full_repaint.h"
#include "plot/plot_tables.h"
#include "support/raster_printers.h"

// The expected plot: what a full repaint of `values` draws on a width x height raster. An
// animated plot that should show the values as they stand is compared with it.
inline Raster RepaintedPlot(int32_t width, int32_t height, const sfeld& values = feld) {
  Raster plot(width, height);
  Canvas canvas(plot);
  PlotTables tables;
  RebuildPlot(canvas, tables, width, height, values);
  return plot;
}

// The same on a width x width raster, the size of a ScriptedHost's plot.
inline Raster RepaintedPlot(int32_t width = 698) {
  return RepaintedPlot(width, width);
}
