// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/value_set.h"
#include "platform/extended.h"

// The mapping of positions and values to pixels for a plot w pixels wide, in extended
// precision and in the order of operations given, since the order can decide a half. The count
// n is at least 1.

// The quotient w / n that the columns by quotient of all positions share.
inline Extended ColumnStep(int32_t w, int32_t n) {
  return Extended(w) / n;
}

// Column of position p at the step w / n, rounded on its own.
inline int32_t ColumnAtStep(const Extended& step, int32_t p) {
  return static_cast<int32_t>((step * p).RoundHalfEven());
}

// Column of position p of n with the quotient w / n taken first (full repaint, pair erase).
inline int32_t ColumnByQuotient(int32_t w, int32_t n, int32_t p) {
  return ColumnAtStep(ColumnStep(w, n), p);
}

// Column of position p of n with the product w * p taken first (single erase).
inline int32_t ColumnByProduct(int32_t w, int32_t n, int32_t p) {
  const Extended product = Extended(w) * p;
  return static_cast<int32_t>((product / n).RoundHalfEven());
}

// Row of value v: 0 at the bottom edge (row w), kMaxValue at the top edge (row 0).
inline int32_t ValueRow(int32_t w, int32_t v) {
  const Extended fraction = Extended(v) / kMaxValue;
  return static_cast<int32_t>((Extended(w) - fraction * w).RoundHalfEven());
}
