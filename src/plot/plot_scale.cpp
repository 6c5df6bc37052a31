// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_scale.h"

#include "data/value_set.h"

// Refills what Prepare found out of date; a change of count alone keeps the rows.
void PlotScale::Rebuild(int32_t width, int32_t count) {
  // The rows depend on the width alone.
  if (width != width_) {
    if (!rows_) rows_ = std::make_unique<int32_t[]>(kRowTableSize);
    for (int32_t v = 0; v < kRowTableSize; ++v)
      rows_[v] = ValueRow(width, v);
  }
  width_ = width;
  count_ = count;
  // Emptied before the return, so that a count of 0 leaves no stale columns and never reaches the
  // division.
  quotientColumns_.clear();
  productColumns_.clear();
  if (count <= 0) return;
  // Sized beyond the count, so positions past it are lookups too.
  quotientColumns_.resize(kFeldLength);
  productColumns_.resize(kFeldLength);
  const Extended step = ColumnStep(width, count);
  for (int32_t p = 0; p < kFeldLength; ++p) {
    quotientColumns_[p] = ColumnAtStep(step, p);
    productColumns_[p] = ColumnByProduct(width, count, p);
  }
}
