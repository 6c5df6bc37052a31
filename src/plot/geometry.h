#pragma once

#include <cstdint>

#include "data/value_set.h"
#include "platform/rounding.h"

// The mapping of positions and values to pixels for a plot w pixels wide, in extended
// precision and in the order of operations given, since the order can decide a half.

// Column of position p of n with the quotient w / n taken first (full repaint, pair erase).
inline int32_t ColumnByQuotient(int32_t w, int32_t n, int32_t p) {
  const long double step = static_cast<long double>(w) / n;
  return static_cast<int32_t>(RoundHalfEven(step * p));
}

// Column of position p of n with the product w * p taken first (single erase).
inline int32_t ColumnByProduct(int32_t w, int32_t n, int32_t p) {
  const long double product = static_cast<long double>(w) * p;
  return static_cast<int32_t>(RoundHalfEven(product / n));
}

// Real row of value v: 0 at the bottom edge (row w), kMaxValue at the top edge (row 0).
inline long double ValueRowReal(int32_t w, int32_t v) {
  const long double fraction = static_cast<long double>(v) / kMaxValue;
  return w - fraction * w;
}

inline int32_t ValueRow(int32_t w, int32_t v) {
  return static_cast<int32_t>(RoundHalfEven(ValueRowReal(w, v)));
}
