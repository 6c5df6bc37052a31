// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

// A counted comparison as a watched run tells it: the positions of the two values compared, or
// of one of them and the value on the other side, held outside the positions.
struct Comparison {
  static constexpr int32_t kNone = std::numeric_limits<int32_t>::min();
  int32_t first;
  // A position, or kNone when the other side is `held`.
  int32_t second;
  // The held value, or kNone.
  int32_t held;
};
