// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// How an algorithm's line looks in the chart: one colour and one marker shape, fixed by the
// algorithm's number, so that an algorithm looks the same in every series, measure and view.

enum class MarkerShape { kCircle, kSquare, kTriangle };

struct LineStyle {
  // 0xRRGGBB
  uint32_t rgb;
  MarkerShape shape;
  bool operator==(const LineStyle&) const = default;
};

// The Okabe-Ito colours, which viewers with any common colour-blindness tell apart.
inline constexpr std::array<uint32_t, 8> kLineColours{0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442,
                                                      0x0072B2, 0xD55E00, 0xCC79A7, 0x000000};

// Eight colours times three shapes: the eighteen algorithms (numbers 0..17) all differ.
constexpr LineStyle LineStyleOf(int32_t verfahren) {
  const auto index = static_cast<uint32_t>(verfahren < 0 ? 0 : verfahren);
  return {kLineColours[index % kLineColours.size()],
          static_cast<MarkerShape>((index / kLineColours.size()) % 3)};
}
