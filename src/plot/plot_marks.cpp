#include "plot/plot_marks.h"

#include <algorithm>

void PlotMarks::Bind(Canvas& canvas, int32_t width, int32_t count) {
  // A mark still held back would belong to the raster as it was: Publish comes first.
  held_.at = kNothingHeld;
  canvas_ = &canvas;
  Raster& raster = canvas.Target();
  origin_ = raster.Bits();
  stride_ = raster.Width();
  lastUnclippedLeft_ = static_cast<uint32_t>(std::max(raster.Width() - 4, 0));
  scale_ = &PrepareTables(canvas, width, count);
  rowOffsets_ = SharedTables().rowOffsets.get();
}

const PlotScale& PlotMarks::PrepareTables(Canvas& canvas, int32_t width, int32_t count) {
  Tables& tables = SharedTables();
  // The row offsets follow the rows, which change with the width alone.
  const bool rowsChange = width != tables.scale.Width();
  tables.scale.Prepare(width, count);
  const Raster& raster = canvas.Target();
  if (rowsChange || raster.Width() != tables.offsetsRasterWidth ||
      raster.Height() != tables.offsetsRasterHeight)
    RebuildRowOffsets(tables, raster);
  return tables.scale;
}

PlotMarks::Tables& PlotMarks::SharedTables() {
  static Tables tables;
  return tables;
}

void PlotMarks::RebuildRowOffsets(Tables& tables, const Raster& raster) {
  if (!tables.rowOffsets) tables.rowOffsets = std::make_unique<int32_t[]>(kRows);
  for (int32_t v = 0; v < kRows; ++v) {
    const int32_t top = tables.scale.RowOf(v) - 2;
    // A raster narrower than a mark clips every one of them.
    const bool inside = top >= 0 && top + 4 <= raster.Height() && raster.Width() >= 4;
    tables.rowOffsets[v] = inside ? top * raster.Width() : kClipped;
  }
  tables.offsetsRasterWidth = raster.Width();
  tables.offsetsRasterHeight = raster.Height();
}

void PlotMarks::MarkClipped(int32_t x, int32_t v, Color color) {
  WriteHeld();
  // The canvas's FillMark without its brush and dirty rectangle: Publish hands over the whole
  // raster anyway.
  const int32_t y = scale_->RowOf(v);
  if (!canvas_->Target().Fill({x - 2, y - 2, x + 2, y + 2}, color).IsEmpty()) marked_ = true;
}

void PlotMarks::WriteHeld() {
  Write(held_);
  held_.at = kNothingHeld;
}

void PlotMarks::Publish() {
  WriteHeld();
  if (!marked_) return;
  marked_ = false;
  const Raster& raster = canvas_->Target();
  canvas_->AddChange({0, 0, raster.Width(), raster.Height()});
}
