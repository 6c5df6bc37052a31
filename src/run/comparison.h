// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

// What a side of a comparison is to the algorithm that makes it, for a watcher to name it.
enum class Role : uint8_t {
  kNone,
  // Select-Sort: the smallest value found so far, and the position the scan has reached.
  kMinimum,
  kScan,
  // The position a pass compares every other one with (Bubble-Sort 2, Ripple-, Simple-Sort).
  kFixed,
  // The heap sorts: the sifted value and a child of its place; the children of one place.
  kParent,
  kChild,
  // Heapsort (Bottom-Up)'s climb: the root being sifted and the place on the path it reached.
  kRoot,
  kPath,
  // The value a partition splits at.
  kPivot,
  // The value an insertion holds while it looks for its place.
  kHeld,
};

// A counted comparison as a watched run tells it: the positions of the two values compared, or
// of one of them and the value on the other side, held outside the positions; and what each
// side is to the algorithm.
struct Comparison {
  static constexpr int32_t kNone = std::numeric_limits<int32_t>::min();
  int32_t first;
  // A position, or kNone when the other side is `held`.
  int32_t second;
  // The held value, or kNone.
  int32_t held;
  Role firstRole = Role::kNone;
  // The role of `second`, or of `held`.
  Role secondRole = Role::kNone;
};
