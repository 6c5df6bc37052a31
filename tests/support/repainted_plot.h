// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/raster.h"
#include "plot/full_repaint.h"
#include "plot/plot_tables.h"

// The expected plot: what a full repaint of the current values draws on a width x width raster,
// the size of a ScriptedHost's plot. An animated plot that should show the values as they stand
// is compared with it.
inline Raster RepaintedPlot(int32_t width = 698) {
  Raster plot(width, width);
  Canvas canvas(plot);
  PlotTables tables;
  RebuildPlot(canvas, tables, width, width);
  return plot;
}
