// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/raster.h"
#include "plot/plot_scale.h"

// A position's column on the plot, and where the mark of that column starts in the rows of the
// raster the tables were prepared for: `left` counts from the first pixel of a row's buffer,
// margin included, and is PlotTables::kClipped when the mark does not lie within the buffer's
// width.
struct MarkColumn {
  int32_t x;
  int32_t left;
};

// The columns and rows of one plot width and count, and every row and column as an offset into
// a raster of one size, prepared for the marks of a run and the full repaint. One owner (the
// window, a test, the benchmark) holds them for all its runs: a run binds again after every
// dispatch, and only a nested run, which runs inside a dispatch, or a full repaint can prepare
// them meanwhile. So a run of the same width and count as the last one finds them ready.
//
// A row offset plus a column's `left` is the offset of a mark's top left pixel from the raster's
// buffer, not negative exactly when the whole mark lies within the buffer: kClipped is so far
// below zero that no sum with it reaches zero. So a mark needs one test of the sum, whichever
// way it leaves the buffer.
class PlotTables {
 public:
  static constexpr int32_t kRows = PlotScale::kRowTableSize;
  // The offset of a row or column whose mark reaches past the raster's buffer.
  static constexpr int32_t kClipped = std::numeric_limits<int32_t>::min() / 2;

  // Makes the tables fit a plot of this width and count on this raster; cheap when they do.
  const PlotScale& Prepare(const Raster& raster, int32_t width, int32_t count);
  // Makes only the columns and rows fit, for marks that go elsewhere than a raster; the offsets
  // stay those of the last raster.
  const PlotScale& PrepareScale(int32_t width, int32_t count);
  // The columns and rows alone, for a full repaint, which draws by them and by nothing else: the
  // run prepares the rest before its clock starts, and the window's first paint is not kept
  // waiting for tables that only a run needs.
  const PlotScale& Scale(int32_t width, int32_t count) {
    scale_.Prepare(width, count);
    return scale_;
  }

  // (row - 2 + margin) * stride for every value whose mark lies within the buffer's height,
  // kClipped for the others.
  const int32_t* RowOffsets() const { return rowOffsets_.get(); }
  // The columns by quotient and by product of every position of the value array.
  const MarkColumn* QuotientColumns() const { return quotientColumns_.get(); }
  const MarkColumn* ProductColumns() const { return productColumns_.get(); }
  // The `left` of any column x on the last raster.
  int32_t LeftOf(int32_t x) const {
    const int64_t left = int64_t{x} - 2 + geometry_.margin;
    return left >= 0 && left + 4 <= geometry_.stride ? static_cast<int32_t>(left) : kClipped;
  }

 private:
  // What of a raster the offsets depend on.
  struct Geometry {
    int32_t height = 0;
    int32_t margin = 0;
    int32_t stride = 0;
    bool operator==(const Geometry&) const = default;
  };

  void RebuildRowOffsets();
  void RebuildColumns();

  PlotScale scale_;
  Geometry geometry_;
  std::unique_ptr<int32_t[]> rowOffsets_;
  std::unique_ptr<MarkColumn[]> quotientColumns_;
  std::unique_ptr<MarkColumn[]> productColumns_;
  // The plot width and raster the row offsets were made for.
  int32_t offsetsPlotWidth_ = -1;
  Geometry offsetsGeometry_{-1, -1, -1};
  // The plot width, count and raster the columns were made for.
  int32_t columnsPlotWidth_ = -1;
  int32_t columnsCount_ = -1;
  Geometry columnsGeometry_{-1, -1, -1};
};
