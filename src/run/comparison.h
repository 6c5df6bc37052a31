// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

// What a side of a comparison is to the algorithm, where its two sides differ.
enum class Role : uint8_t {
  kNone,
  // Select-Sort's smallest value so far, and the position its scan looks at.
  kMinimum,
  kScan,
  // The position a pass compares every other one with (Bubble-Sort 2, Ripple-Sort, Simple-Sort).
  kFixed,
  // The heap sorts' parent and child.
  kParent,
  kChild,
  // A value held outside the positions: Quick- and B-Sort's pivot, an insertion's value in hand.
  kPivot,
  kHeld,
};

// A counted comparison as a watched run tells it: the positions of the two values compared, or
// of one of them and the value on the other side, held outside the positions.
struct Comparison {
  static constexpr int32_t kNone = std::numeric_limits<int32_t>::min();
  int32_t first;
  // A position, or kNone when the other side is `held`.
  int32_t second;
  // The held value, or kNone.
  int32_t held;
  Role firstRole = Role::kNone;
  Role secondRole = Role::kNone;
};
