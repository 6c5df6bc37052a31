#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas.h"
#include "platform/raster.h"
#include "plot/plot_scale.h"

// The marks of one run, written straight into the plot's pixels. A mark is the canvas's 4 x 4
// FillMark; this class only makes the common case cheap: binding prepares the columns and rows
// of the run's width and count, and every row as an offset into the raster as it is at that
// moment, so that a mark inside the raster costs two lookups and four short row writes. Marks
// at the raster's edges go through the canvas, which clips them.
//
// Binding is only valid until the next message dispatch: the window may resize the raster and a
// nested run may regenerate the value set there. A run binds again after every dispatch.
class PlotMarks {
 public:
  void Bind(Canvas& canvas, int32_t width, int32_t count);

  int32_t PairColumnOf(int32_t p) const { return scale_.PairColumnOf(p); }
  int32_t SingleColumnOf(int32_t p) const { return scale_.SingleColumnOf(p); }

  // The mark of value v at column x in `color`.
  void Mark(int32_t x, int32_t v, Color color) {
    const int32_t offset = static_cast<uint32_t>(v) < kRows ? rowOffsets_[v] : kClipped;
    if (offset == kClipped || static_cast<uint32_t>(x - 2) > lastUnclippedLeft_) {
      MarkClipped(x, v, color);
      return;
    }
    // The rows as locals, so that the pixel stores cannot be taken to change them.
    Color* row = origin_ + offset + (x - 2);
    const int32_t stride = stride_;
    for (int32_t i = 0; i < 4; ++i, row += stride) {
      row[0] = color;
      row[1] = color;
      row[2] = color;
      row[3] = color;
    }
    marked_ = true;
  }

  // Hands the marks written since the last call to the canvas: it takes them as a change of the
  // whole raster, which is what a display-rate flush of a running sort copies anyway.
  void Publish();

 private:
  static constexpr int32_t kRows = PlotScale::kRowTableSize;
  static constexpr int32_t kClipped = -1;

  void MarkClipped(int32_t x, int32_t v, Color color);
  void RebuildRowOffsets();

  PlotScale scale_;
  Canvas* canvas_ = nullptr;
  Color* origin_ = nullptr;
  int32_t stride_ = 0;
  // A mark whose left column x - 2 is at most this lies within the raster's width.
  uint32_t lastUnclippedLeft_ = 0;
  bool marked_ = false;
  // (row - 2) * stride for every value whose mark lies within the raster's height, kClipped
  // for the others; made for the plot width and raster size below.
  std::unique_ptr<int32_t[]> rowOffsets_;
  int32_t offsetsWidth_ = -1;
  int32_t offsetsRasterWidth_ = -1;
  int32_t offsetsRasterHeight_ = -1;
};
