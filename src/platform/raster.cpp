// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster.h"

Raster::Raster(int32_t width, int32_t height, Color fill) {
  Resize(width, height, fill);
}

void Raster::Resize(int32_t width, int32_t height, Color fill) {
  // A negative size becomes 0, since the cast to size_t below would turn it into a huge one.
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // Overwrites every pixel, so no earlier contents survive a resize.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}
