// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A pixel as 0xAARRGGBB; the alpha byte is always 0xFF so a raster can be shown as is.
using Color = uint32_t;

inline constexpr Color kWhite = 0xFFFFFFFFu;
inline constexpr Color kBlack = 0xFF000000u;
inline constexpr Color kNavy = 0xFF000080u;
inline constexpr Color kRed = 0xFFFF0000u;

// A half-open pixel rectangle: columns left..right-1, rows top..bottom-1.
struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelRect&) const = default;
};

// The plot's 4 x 4 mark, written from its top left pixel down `stride` pixels a row. The stride
// is a parameter, not a member read in the loop, so that the pixel stores cannot be taken to
// change it.
inline void WriteMark(Color* topLeft, int32_t stride, Color color) {
  for (int32_t i = 0; i < 4; ++i, topLeft += stride) {
    topLeft[0] = color;
    topLeft[1] = color;
    topLeft[2] = color;
    topLeft[3] = color;
  }
}

// The margin round the plot's surface: as wide as a mark reaches past its centre, so that a
// mark centred on any pixel of the plot, its edges included, lies within the buffer.
inline constexpr int32_t kMarkMargin = 2;

// A width x height block of 32-bit pixels, row after row, optionally inside a margin of hidden
// pixels on every side. Coordinates count from the visible block's top left pixel; the margin
// lies at -margin..-1 and width..width+margin-1 (rows likewise), and rows are `Stride()` pixels
// apart. Everything but the plot's marks keeps to the visible block: Fill clips to it, and two
// rasters are equal when their visible blocks are. New rasters are white, like the off-screen
// bitmaps the plot is built in.
class Raster {
 public:
  Raster() = default;
  Raster(int32_t width, int32_t height, Color fill = kWhite, int32_t margin = 0);

  // Keeps the margin.
  void Resize(int32_t width, int32_t height, Color fill = kWhite);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Margin() const { return margin_; }
  int32_t Stride() const { return stride_; }
  Color Pixel(int32_t x, int32_t y) const { return Row(y)[x]; }
  void SetPixel(int32_t x, int32_t y, Color c) { Row(y)[x] = c; }
  // Fills the part of `area` that lies inside the visible block and gives that part, empty if
  // none. Inline: the plot's marks at the raster's edges come this way.
  PixelRect Fill(PixelRect area, Color color) {
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, width_);
    area.bottom = std::min(area.bottom, height_);
    if (area.IsEmpty()) return {};
    // The row length as a local: the pixel stores could otherwise alias stride_.
    const int32_t stride = stride_;
    Color* row = Row(area.top);
    for (int32_t y = area.top; y < area.bottom; ++y, row += stride) {
      for (int32_t x = area.left; x < area.right; ++x)
        row[x] = color;
    }
    return area;
  }
  // Row y from its visible column 0; -margin..height+margin-1 are in the buffer.
  Color* Row(int32_t y) { return Bits() + static_cast<ptrdiff_t>(y) * stride_; }
  const Color* Row(int32_t y) const { return Bits() + static_cast<ptrdiff_t>(y) * stride_; }
  // The visible block's top left pixel.
  Color* Bits() { return pixels_.data() + origin_; }
  const Color* Bits() const { return pixels_.data() + origin_; }
  // Room for one 4 x 4 mark written `Stride()` pixels a row, just past the buffer's last row:
  // never shown and never part of a row. The plot's marks let "no mark held back" be a mark
  // there, so that writing the mark held back needs no test whether there is one.
  Color* Scratch() { return Row(height_ + margin_) - margin_; }

  // Compares the visible blocks only: the margin is never shown.
  bool operator==(const Raster& other) const;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t margin_ = 0;
  int32_t stride_ = 0;
  // The index of the visible block's top left pixel in pixels_.
  size_t origin_ = 0;
  std::vector<Color> pixels_;
};
