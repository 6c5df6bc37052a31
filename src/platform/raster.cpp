// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster.h"

#include <algorithm>

// Allocates and compares pixel blocks with a hidden margin. The margin is set before Resize runs,
// which derives the stride and origin from it.
Raster::Raster(int32_t width, int32_t height, Color fill, int32_t margin)
    : margin_(margin > 0 ? margin : 0) {
  Resize(width, height, fill);
}

void Raster::Resize(int32_t width, int32_t height, Color fill) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  stride_ = width_ + 2 * margin_;
  // Skips the top margin rows, then the left margin: width 10 and margin 2 give stride 14 and
  // origin 30.
  origin_ =
      static_cast<size_t>(margin_) * static_cast<size_t>(stride_) + static_cast<size_t>(margin_);
  // The buffer and the scratch mark's room after it: three rows and four pixels.
  pixels_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height_ + 2 * margin_ + 3) + 4,
                 fill);
}

bool Raster::operator==(const Raster& other) const {
  if (width_ != other.width_ || height_ != other.height_) return false;
  for (int32_t y = 0; y < height_; ++y) {
    // Row by row, since different margins give the two rasters different strides.
    if (!std::equal(Row(y), Row(y) + width_, other.Row(y))) return false;
  }
  return true;
}
