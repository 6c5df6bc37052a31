// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_scale.h"

#include "data/value_set.h"

namespace {

// The tables hold what the formulas of geometry.h give, entry by entry, but building them with
// the formulas' extended-precision divisions took a millisecond of the program's start. So they
// step through the exact quotients instead, with integers alone, and take a formula only for
// an entry whose exact quotient lies on a half, where the formula's rounding decides (the
// column by quotient and the one by product differ there). Elsewhere a formula gives the exact
// quotient rounded to the nearest whole number: for widths and divisors below kLargest its few
// roundings to 64-bit significands leave it less than 2^-27 off the exact quotient, while a
// quotient with divisor d that is not on a half lies at least 1 / (2 d) > 2^-22 from one.
constexpr int64_t kLargest = int64_t{1} << 20;

// The whole part and remainder of a quotient with a positive divisor, the remainder in
// [0, divisor), stepped by a constant numerator step.
struct SteppedQuotient {
  int64_t whole;
  int64_t remainder;
  int64_t divisor;

  void Add(int64_t stepWhole, int64_t stepRemainder) {
    whole += stepWhole;
    remainder += stepRemainder;
    if (remainder >= divisor) {
      remainder -= divisor;
      ++whole;
    } else if (remainder < 0) {
      remainder += divisor;
      --whole;
    }
  }
  bool OnAHalf() const { return 2 * remainder == divisor; }
  // The nearest whole number; not on a half.
  int32_t Nearest() const { return static_cast<int32_t>(whole + (2 * remainder > divisor)); }
};

}  // namespace

void PlotScale::Rebuild(int32_t width, int32_t count) {
  const bool exact = width >= 0 && width < kLargest;
  // The rows depend on the width alone.
  if (width != width_) {
    if (!rows_) rows_ = std::make_unique<int32_t[]>(kRowTableSize);
    if (exact) {
      // Row of v: w (kMaxValue - v) / kMaxValue, one step of -w a value.
      SteppedQuotient row{width, 0, kMaxValue};
      for (int32_t v = 0; v < kRowTableSize; ++v) {
        rows_[v] = row.OnAHalf() ? ValueRow(width, v) : row.Nearest();
        row.Add(-(width / kMaxValue), -(width % kMaxValue));
      }
    } else {
      for (int32_t v = 0; v < kRowTableSize; ++v)
        rows_[v] = ValueRow(width, v);
    }
  }
  width_ = width;
  count_ = count;
  quotientColumns_.clear();
  productColumns_.clear();
  if (count <= 0) return;
  quotientColumns_.resize(kFeldLength);
  productColumns_.resize(kFeldLength);
  const Extended step = ColumnStep(width, count);
  if (exact && count < kLargest) {
    // Column of p: w p / n, one step of w a position.
    SteppedQuotient column{0, 0, count};
    for (int32_t p = 0; p < kFeldLength; ++p) {
      if (column.OnAHalf()) {
        quotientColumns_[p] = ColumnAtStep(step, p);
        productColumns_[p] = ColumnByProduct(width, count, p);
      } else {
        quotientColumns_[p] = productColumns_[p] = column.Nearest();
      }
      column.Add(width / count, width % count);
    }
    return;
  }
  for (int32_t p = 0; p < kFeldLength; ++p) {
    quotientColumns_[p] = ColumnAtStep(step, p);
    productColumns_[p] = ColumnByProduct(width, count, p);
  }
}
