// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The gap that follows h in Shell-Sort, starting from the element count. Small gaps fall
// straight to 1, and a gap of 5 or more shrinks to at least 2, so the last pass always has
// gap 1.
constexpr int32_t NextShellGap(int32_t h) {
  if (h < 5) return 1;
  return (5 * h - 1) / 11;
}
