// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/comparison_overlay.h"

void ComparisonOverlay::AddRing(int32_t x, int32_t y) {
  // The outline of the square x-4..x+3, y-4..y+3 round the mark's x-2..x+1, y-2..y+1.
  for (int32_t dx = -4; dx <= 3; ++dx) {
    AddPixel(x + dx, y - 4);
    AddPixel(x + dx, y + 3);
  }
  for (int32_t dy = -3; dy <= 2; ++dy) {
    AddPixel(x - 4, y + dy);
    AddPixel(x + 3, y + dy);
  }
}

void ComparisonOverlay::AddLine(int32_t y, int32_t from, int32_t to) {
  for (int32_t x = from; x < to; ++x)
    AddPixel(x, y);
}

void ComparisonOverlay::Draw(Canvas& canvas) {
  Raster& raster = canvas.Target();
  kept_.clear();
  for (const Pixel& p : pixels_) {
    if (p.x < 0 || p.y < 0 || p.x >= raster.Width() || p.y >= raster.Height()) continue;
    // A pixel that a ring and a line share is kept twice; the second keeps the overlay's colour,
    // which putting back in reverse order undoes first.
    kept_.push_back({p, raster.Pixel(p.x, p.y)});
    raster.SetPixel(p.x, p.y, kCompared);
  }
  if (!kept_.empty()) canvas.AddChange({0, 0, raster.Width(), raster.Height()});
}

void ComparisonOverlay::Restore(Canvas& canvas) {
  Raster& raster = canvas.Target();
  // The raster may have shrunk since: pixels no longer in it have nothing to put back.
  for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
    const Pixel p = kept->at;
    if (p.x < raster.Width() && p.y < raster.Height()) raster.SetPixel(p.x, p.y, kept->color);
  }
  if (!kept_.empty()) canvas.AddChange({0, 0, raster.Width(), raster.Height()});
  Clear();
}

void ComparisonOverlay::DrawAgain(Canvas& canvas) {
  if (pixels_.empty()) return;
  Draw(canvas);
}

void ComparisonOverlay::Clear() {
  pixels_.clear();
  kept_.clear();
}
