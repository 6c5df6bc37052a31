// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <ios>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/raster.h"

// Pictures and pixel rectangles as a failed comparison prints them, instead of the bytes of their
// members.

inline void PrintTo(const PixelRect& rect, std::ostream* os) {
  *os << "PixelRect{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
      << "}";
}

// The size and how many pixels of each colour, the commonest first: enough to tell a leftover
// mark or a missing repaint from the picture expected.
inline void PrintTo(const Raster& raster, std::ostream* os) {
  std::map<Color, int64_t> pixels;
  for (int32_t y = 0; y < raster.Height(); ++y)
    for (int32_t x = 0; x < raster.Width(); ++x)
      ++pixels[raster.Pixel(x, y)];
  std::vector<std::pair<Color, int64_t>> byCount(pixels.begin(), pixels.end());
  std::stable_sort(byCount.begin(), byCount.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  *os << raster.Width() << " x " << raster.Height() << " raster";
  const char* separator = ": ";
  for (const auto& [color, count] : byCount) {
    *os << separator << count << " of 0x" << std::hex << std::uppercase << color << std::dec
        << std::nouppercase;
    separator = ", ";
  }
}
