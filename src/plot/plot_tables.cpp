// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_tables.h"

#include "data/value_set.h"

const PlotScale& PlotTables::Prepare(const Raster& raster, int32_t width, int32_t count) {
  geometry_ = {raster.Height(), raster.Margin(), raster.Stride()};
  return PrepareScale(width, count);
}

const PlotScale& PlotTables::PrepareScale(int32_t width, int32_t count) {
  scale_.Prepare(width, count);
  // The row offsets follow the rows, which change with the width alone.
  if (width != offsetsPlotWidth_ || geometry_ != offsetsGeometry_) RebuildRowOffsets();
  if (width != columnsPlotWidth_ || count != columnsCount_ || geometry_ != columnsGeometry_)
    RebuildColumns();
  return scale_;
}

void PlotTables::RebuildRowOffsets() {
  if (!rowOffsets_) rowOffsets_ = std::make_unique<int32_t[]>(kRows);
  const int32_t margin = geometry_.margin;
  for (int32_t v = 0; v < kRows; ++v) {
    const int32_t top = scale_.RowOf(v) - 2;
    // A buffer narrower than a mark clips every one of them.
    const bool inside =
        top >= -margin && top + 4 <= geometry_.height + margin && geometry_.stride >= 4;
    rowOffsets_[v] = inside ? (top + margin) * geometry_.stride : kClipped;
  }
  offsetsPlotWidth_ = scale_.Width();
  offsetsGeometry_ = geometry_;
}

void PlotTables::RebuildColumns() {
  if (!quotientColumns_) {
    quotientColumns_ = std::make_unique<MarkColumn[]>(kFeldLength);
    productColumns_ = std::make_unique<MarkColumn[]>(kFeldLength);
  }
  for (int32_t p = 0; p < kFeldLength; ++p) {
    // Without positions there is no column to take; nothing marks them either.
    const int32_t byQuotient = scale_.Count() > 0 ? scale_.ColumnByQuotientOf(p) : 0;
    const int32_t byProduct = scale_.Count() > 0 ? scale_.ColumnByProductOf(p) : 0;
    quotientColumns_[p] = {byQuotient, LeftOf(byQuotient)};
    productColumns_[p] = {byProduct, LeftOf(byProduct)};
  }
  columnsPlotWidth_ = scale_.Width();
  columnsCount_ = scale_.Count();
  columnsGeometry_ = geometry_;
}
