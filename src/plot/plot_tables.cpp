// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_tables.h"

const PlotScale& PlotTables::Prepare(const Raster& raster, int32_t width, int32_t count) {
  scale_.Prepare(width, count);
  // The row offsets follow the rows, which change with the width alone.
  if (width != offsetsPlotWidth_ || raster.Width() != offsetsRasterWidth_ ||
      raster.Height() != offsetsRasterHeight_)
    RebuildRowOffsets(raster);
  return scale_;
}

void PlotTables::RebuildRowOffsets(const Raster& raster) {
  if (!rowOffsets_) rowOffsets_ = std::make_unique<int32_t[]>(kRows);
  for (int32_t v = 0; v < kRows; ++v) {
    const int32_t top = scale_.RowOf(v) - 2;
    // A raster narrower than a mark clips every one of them.
    const bool inside = top >= 0 && top + 4 <= raster.Height() && raster.Width() >= 4;
    rowOffsets_[v] = inside ? top * raster.Width() : kClipped;
  }
  offsetsPlotWidth_ = scale_.Width();
  offsetsRasterWidth_ = raster.Width();
  offsetsRasterHeight_ = raster.Height();
}
