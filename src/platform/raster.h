#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A pixel as 0xAARRGGBB; the alpha byte is always 0xFF so a raster can be shown as is.
using Color = uint32_t;

inline constexpr Color kWhite = 0xFFFFFFFFu;
inline constexpr Color kBlack = 0xFF000000u;
inline constexpr Color kNavy = 0xFF000080u;

// A width x height block of 32-bit pixels, row after row. New rasters are white, like the
// off-screen bitmaps the plot is built in.
class Raster {
 public:
  Raster() = default;
  Raster(int32_t width, int32_t height, Color fill = kWhite);

  void Resize(int32_t width, int32_t height, Color fill = kWhite);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Contains(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  Color Pixel(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
  void SetPixel(int32_t x, int32_t y, Color c) { pixels_[Index(x, y)] = c; }
  Color* Row(int32_t y) { return pixels_.data() + Index(0, y); }
  const Color* Row(int32_t y) const { return pixels_.data() + Index(0, y); }
  Color* Bits() { return pixels_.data(); }
  const Color* Bits() const { return pixels_.data(); }

  bool operator==(const Raster&) const = default;

 private:
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Color> pixels_;
};
