// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/raster.h"

// The colour of a comparison on the plot: (230, 159, 0), an orange that viewers who cannot tell
// red from green still tell from navy and white.
inline constexpr Color kCompared = 0xFFE69F00u;

// The picture of the comparison being shown, drawn over the plot: a ring round the mark of each
// compared element and a line across the plot at the row of a value held outside the positions.
// The pixels under it are kept and put back, so that it leaves no trace.
class ComparisonOverlay {
 public:
  // A ring one pixel clear of the 4 x 4 mark at column x and row y.
  void AddRing(int32_t x, int32_t y);
  // A line at row y over columns from..to - 1.
  void AddLine(int32_t y, int32_t from, int32_t to);
  // Draws what was added on the canvas's raster, clipped to it, keeping the pixels under it.
  void Draw(Canvas& canvas);
  // Puts the pixels under it back and forgets it.
  void Restore(Canvas& canvas);
  // After a full repaint has rebuilt the raster under it: draws it again on top.
  void DrawAgain(Canvas& canvas);
  // Forgets it without putting anything back, as a full repaint follows.
  void Clear();
  bool Empty() const { return pixels_.empty(); }

 private:
  struct Pixel {
    int32_t x;
    int32_t y;
  };
  struct Kept {
    Pixel at;
    Color color;
  };

  void AddPixel(int32_t x, int32_t y) { pixels_.push_back({x, y}); }

  std::vector<Pixel> pixels_;
  std::vector<Kept> kept_;
};
