// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

#include "platform/raster.h"
#include "plot/plot_scale.h"

// The columns and rows of one plot width and count, and every row as an offset into a raster of
// one size, prepared for the marks of a run and the full repaint. One owner (the window, a test,
// the benchmark) holds them for all its runs: a run binds again after every dispatch, and only a
// nested run, which runs inside a dispatch, or a full repaint can prepare them meanwhile. So a run
// of the same width and count as the last one finds them ready.
class PlotTables {
 public:
  static constexpr int32_t kRows = PlotScale::kRowTableSize;
  // The row offset of a value whose mark reaches past the raster's top or bottom.
  static constexpr int32_t kClipped = -1;

  // Makes the tables fit a plot of this width and count on this raster; cheap when they do.
  const PlotScale& Prepare(const Raster& raster, int32_t width, int32_t count);
  // Makes only the columns and rows fit, for marks that go elsewhere than a raster.
  const PlotScale& PrepareScale(int32_t width, int32_t count) {
    scale_.Prepare(width, count);
    return scale_;
  }

  // (row - 2) * stride for every value whose mark lies within the raster's height, kClipped for
  // the others.
  const int32_t* RowOffsets() const { return rowOffsets_.get(); }

 private:
  void RebuildRowOffsets(const Raster& raster);

  PlotScale scale_;
  std::unique_ptr<int32_t[]> rowOffsets_;
  // The plot width and raster size the row offsets were made for.
  int32_t offsetsPlotWidth_ = -1;
  int32_t offsetsRasterWidth_ = -1;
  int32_t offsetsRasterHeight_ = -1;
};
