#include "plot/plot_marks.h"

#include <algorithm>

void PlotMarks::Bind(Canvas& canvas, int32_t width, int32_t count) {
  // Marks still held back would belong to the raster as it was: Publish comes first.
  older_.at = newer_.at = kNothingHeld;
  canvas_ = &canvas;
  scale_.Prepare(width, count);
  Raster& raster = canvas.Target();
  origin_ = raster.Bits();
  stride_ = raster.Width();
  lastUnclippedLeft_ = static_cast<uint32_t>(std::max(raster.Width() - 4, 0));
  if (width != offsetsWidth_ || raster.Width() != offsetsRasterWidth_ ||
      raster.Height() != offsetsRasterHeight_)
    RebuildRowOffsets();
}

void PlotMarks::RebuildRowOffsets() {
  const Raster& raster = canvas_->Target();
  if (!rowOffsets_) rowOffsets_ = std::make_unique<int32_t[]>(kRows);
  for (int32_t v = 0; v < kRows; ++v) {
    const int32_t top = scale_.RowOf(v) - 2;
    // A raster narrower than a mark clips every one of them.
    const bool inside = top >= 0 && top + 4 <= raster.Height() && raster.Width() >= 4;
    rowOffsets_[v] = inside ? top * raster.Width() : kClipped;
  }
  offsetsWidth_ = scale_.Width();
  offsetsRasterWidth_ = raster.Width();
  offsetsRasterHeight_ = raster.Height();
}

void PlotMarks::MarkClipped(int32_t x, int32_t v, Color color) {
  WriteHeld();
  canvas_->SetBrushColor(color);
  canvas_->FillMark(x, scale_.RowOf(v));
}

void PlotMarks::WriteHeld() {
  Write(older_);
  Write(newer_);
  older_.at = newer_.at = kNothingHeld;
}

void PlotMarks::Publish() {
  WriteHeld();
  if (!marked_) return;
  marked_ = false;
  const Raster& raster = canvas_->Target();
  canvas_->AddChange({0, 0, raster.Width(), raster.Height()});
}
