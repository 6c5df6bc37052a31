// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/value_set.h"

class Canvas;
class PlotTables;

// The full repaint of the plot from positions 1..anzahl of `values` (feld, or what a paced run
// has shown of it so far) onto a target of width x height pixels, as if built in an off-screen
// bitmap of width + 1 x height + 1 and put on the target in one copy. Of the tables it prepares
// the columns and rows it draws by; a run prepares the rest as it starts, before its clock.
void RebuildPlot(Canvas& target, PlotTables& tables, int32_t width, int32_t height,
                 const sfeld& values = feld);
