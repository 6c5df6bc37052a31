// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_marks.h"

#include <vector>

void PlotMarks::Bind(Canvas& canvas, PlotTables& tables, int32_t width, int32_t count) {
  // A mark still held back would belong to the raster as it was: Publish comes first. Marks
  // written before it still count as written.
  marked_ = marked_ || surface_.held.At() != nothingHeld_;
  canvas_ = &canvas;
  Raster& raster = canvas.Target();
  surface_.buffer = raster.Row(-raster.Margin()) - raster.Margin();
  nothingHeld_ = static_cast<int32_t>(raster.Scratch() - surface_.buffer);
  surface_.held = HeldMark::Of(nothingHeld_, kWhite);
  surface_.stride = raster.Stride();
  scale_ = &tables.Prepare(raster, width, count);
  tables_ = &tables;
  surface_.rowOffsets = tables.RowOffsets();
  surface_.quotientColumns = tables.QuotientColumns();
  surface_.productColumns = tables.ProductColumns();
}

void PlotMarks::Divert(PlotTables& tables, int32_t width, int32_t count) {
  static const std::vector<int32_t> allClipped(kRows, kClipped);
  marked_ = marked_ || surface_.held.At() != nothingHeld_;
  nothingHeld_ = kNothingHeld;
  surface_.held = HeldMark::Of(kNothingHeld, kWhite);
  canvas_ = nullptr;
  surface_.buffer = nullptr;
  surface_.stride = 0;
  scale_ = &tables.PrepareScale(width, count);
  tables_ = &tables;
  surface_.rowOffsets = allClipped.data();
  surface_.quotientColumns = tables.QuotientColumns();
  surface_.productColumns = tables.ProductColumns();
}

void PlotMarks::MarkExchange(int32_t i, int32_t j, int32_t vi, int32_t vj) {
  const MarkColumn a = ColumnByQuotientOf(i);
  const MarkColumn b = ColumnByQuotientOf(j);
  // Within one column each erasure is painted over by the drawing of the same value at the same
  // place that follows.
  if (a.x != b.x) {
    Mark(a, vi, kWhite);
    Mark(b, vj, kWhite);
  }
  Mark(a, vj, kNavy);
  Mark(b, vi, kNavy);
}

void PlotMarks::MarkPlace(int32_t k, int32_t old, int32_t v) {
  const MarkColumn column = ColumnByProductOf(k);
  Mark(column, old, kWhite);
  Mark(column, v, kNavy);
}

void PlotMarks::MarkClipped(int32_t x, int32_t v, Color color) {
  // Diverted: the run logs the operation instead.
  if (canvas_ == nullptr) return;
  WriteHeld();
  // The canvas's FillMark without its brush and dirty rectangle: Publish hands over the whole
  // raster anyway.
  const int32_t y = scale_->RowOf(v);
  if (!canvas_->Target().Fill({x - 2, y - 2, x + 2, y + 2}, color).IsEmpty()) marked_ = true;
}

void PlotMarks::WriteHeld() {
  if (surface_.held.At() != nothingHeld_) {
    surface_.Write(surface_.held);
    marked_ = true;
  }
  surface_.held = HeldMark::Of(nothingHeld_, kWhite);
}

void PlotMarks::Publish() {
  if (canvas_ == nullptr) return;
  WriteHeld();
  if (!marked_) return;
  marked_ = false;
  const Raster& raster = canvas_->Target();
  canvas_->AddChange({0, 0, raster.Width(), raster.Height()});
}
