// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/raster.h"

enum class PenStyle { kSolid, kClear };

// Drawing on a raster with the rectangle rules the plot is built on. Every write is clipped to
// the raster's visible block, never reaching its margin, and widens the dirty rectangle, which the
// owner of the raster takes to bring the changed pixels to the screen.
class Canvas {
 public:
  explicit Canvas(Raster& target) : target_(&target) {}

  void SetBrushColor(Color color) { brush_ = color; }
  Color BrushColor() const { return brush_; }
  void SetPenStyle(PenStyle style) { pen_ = style; }
  PenStyle Pen() const { return pen_; }

  // With the clear pen: columns x1..x2-2 and rows y1..y2-2 in the brush colour. With the solid
  // pen: a black 1-pixel outline on columns x1 and x2-1 and rows y1 and y2-1, the brush inside.
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

  // The 4 x 4 mark of the plot, columns x-2..x+1 and rows y-2..y+1, in the brush colour:
  // exactly what Rectangle(x-2, y-2, x+3, y+3) paints with the clear pen.
  void FillMark(int32_t x, int32_t y) {
    const int32_t width = target_->Width();
    if (x < 2 || y < 2 || x + 2 > width || y + 2 > target_->Height()) {
      Fill(x - 2, y - 2, x + 2, y + 2, brush_);
      return;
    }
    WriteMark(target_->Row(y - 2) + (x - 2), target_->Stride(), brush_);
    Touch(x - 2, y - 2, x + 2, y + 2);
  }

  // Copies the whole bitmap with its top left corner at (x, y).
  void Draw(int32_t x, int32_t y, const Raster& bitmap);

  Raster& Target() { return *target_; }
  // Widens the dirty rectangle by pixels that were written straight into the raster.
  void AddChange(const PixelRect& changed) {
    if (!changed.IsEmpty()) Touch(changed.left, changed.top, changed.right, changed.bottom);
  }
  PixelRect DirtyRect() const {
    if (dirtyRight_ <= dirtyLeft_) return {};
    return {dirtyLeft_, dirtyTop_, dirtyRight_, dirtyBottom_};
  }
  PixelRect TakeDirtyRect() {
    const PixelRect taken = DirtyRect();
    ResetDirty();
    return taken;
  }

 private:
  // Fills columns left..right-1 and rows top..bottom-1, clipped.
  void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, Color color);

  // Widens the dirty rectangle by a non-empty rectangle inside the raster. Kept as four plain
  // bounds, empty while inverted, so that widening needs no test for emptiness.
  void Touch(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    dirtyLeft_ = std::min(dirtyLeft_, left);
    dirtyTop_ = std::min(dirtyTop_, top);
    dirtyRight_ = std::max(dirtyRight_, right);
    dirtyBottom_ = std::max(dirtyBottom_, bottom);
  }
  void ResetDirty() {
    dirtyLeft_ = dirtyTop_ = std::numeric_limits<int32_t>::max();
    dirtyRight_ = dirtyBottom_ = std::numeric_limits<int32_t>::min();
  }

  Raster* target_;
  Color brush_ = kWhite;
  PenStyle pen_ = PenStyle::kSolid;
  int32_t dirtyLeft_ = std::numeric_limits<int32_t>::max();
  int32_t dirtyTop_ = std::numeric_limits<int32_t>::max();
  int32_t dirtyRight_ = std::numeric_limits<int32_t>::min();
  int32_t dirtyBottom_ = std::numeric_limits<int32_t>::min();
};
