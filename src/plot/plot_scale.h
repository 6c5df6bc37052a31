// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plot/geometry.h"

// The columns and rows of one plot width and count, prepared once so that marking an element
// costs a lookup instead of extended-precision arithmetic. Every entry is the formula's result.
class PlotScale {
 public:
  // Rows of every value up to the Bitonic-Sort padding.
  static constexpr int32_t kRowTableSize = 32768;

  // Inline and cheap when width and count are those already prepared: a run prepares again
  // after every dispatch, since anzahl may change inside a stopped run's yield point.
  void Prepare(int32_t width, int32_t count) {
    if (width != width_ || count != count_) Rebuild(width, count);
  }

  int32_t Width() const { return width_; }
  int32_t Count() const { return count_; }

  int32_t ColumnByQuotientOf(int32_t p) const {
    return InTable(p, quotientColumns_) ? quotientColumns_[p] : ColumnByQuotient(width_, count_, p);
  }
  int32_t ColumnByProductOf(int32_t p) const {
    return InTable(p, productColumns_) ? productColumns_[p] : ColumnByProduct(width_, count_, p);
  }
  int32_t RowOf(int32_t v) const {
    // Values are 0..kMaxValue and the padding; anything else would still get its exact row.
    return static_cast<uint32_t>(v) < kRowTableSize ? rows_[v] : ValueRow(width_, v);
  }

 private:
  void Rebuild(int32_t width, int32_t count);

  static bool InTable(int32_t index, const std::vector<int32_t>& table) {
    return index >= 0 && static_cast<size_t>(index) < table.size();
  }

  int32_t width_ = -1;
  int32_t count_ = -1;
  std::vector<int32_t> quotientColumns_;
  std::vector<int32_t> productColumns_;
  // On the heap: a run, and with it this table, lives on the stack of the GUI thread.
  std::unique_ptr<int32_t[]> rows_;
};
