// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include <algorithm>
#include <cstring>

// Paints rectangles and copies bitmaps onto the target raster, clipped to its visible block. Fill
// and Draw pass Touch the clipped area alone, so the dirty rectangle covers no pixel outside the
// raster.
void Canvas::Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, Color color) {
  const PixelRect filled = target_->Fill({left, top, right, bottom}, color);
  if (!filled.IsEmpty()) Touch(filled.left, filled.top, filled.right, filled.bottom);
}

void Canvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (pen_ == PenStyle::kClear) {
    Fill(x1, y1, x2 - 1, y2 - 1, brush_);
    return;
  }
  // Without this, x2 == x1 could still paint column x1 - 1 through the right edge's Fill.
  if (x2 <= x1 || y2 <= y1) return;
  // The outline's rows and columns, then the brush inside: each pixel once, as the plot's full
  // repaint fills its whole surface this way.
  Fill(x1, y1, x2, y1 + 1, kBlack);
  Fill(x1, y2 - 1, x2, y2, kBlack);
  Fill(x1, y1 + 1, x1 + 1, y2 - 1, kBlack);
  Fill(x2 - 1, y1 + 1, x2, y2 - 1, kBlack);
  Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, brush_);
}

void Canvas::Draw(int32_t x, int32_t y, const Raster& bitmap) {
  const int32_t left = std::max(x, 0);
  const int32_t top = std::max(y, 0);
  const int32_t right = std::min(x + bitmap.Width(), target_->Width());
  const int32_t bottom = std::min(y + bitmap.Height(), target_->Height());
  // An empty overlap must end here: a negative width would turn into a huge byte count.
  if (right <= left || bottom <= top) return;
  const size_t bytes = static_cast<size_t>(right - left) * sizeof(Color);
  for (int32_t row = top; row < bottom; ++row) {
    // For x = -3, left is 0 and each row is read from the bitmap's column 3.
    std::memcpy(target_->Row(row) + left, bitmap.Row(row - y) + (left - x), bytes);
  }
  Touch(left, top, right, bottom);
}
