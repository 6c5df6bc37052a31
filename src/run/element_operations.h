// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The animated element operations of a run: erase the old mark in white, change the value,
// draw the new mark in navy, count the move. Marks use the run's width `breite` throughout.
// Inline, as the algorithms' inner loops consist of little else. Included by sort_run.h.

#include "data/run_state.h"
#include "data/value_set.h"
#include "platform/inlining.h"
#include "run/sort_run.h"

template <OperationEnd end>
SORT_ALWAYS_INLINE void SortRun::PaintPoint(MarkColumn x, int32_t i, uint32_t color) {
  if (canvas == nullptr) return;
  marks.Mark<end>(x, feld[i], color, i);
}

SORT_ALWAYS_INLINE void SortRun::ErasePoint(MarkColumn x, int32_t i) {
  PaintPoint<OperationEnd::kGoesOn>(x, i, kWhite);
}

SORT_ALWAYS_INLINE void SortRun::DrawPoint(MarkColumn x, int32_t i) {
  PaintPoint<OperationEnd::kGoesOn>(x, i, kNavy);
}

SORT_ALWAYS_INLINE void SortRun::DrawLastPoint(MarkColumn x, int32_t i) {
  PaintPoint<OperationEnd::kEndsHere>(x, i, kNavy);
}

SORT_ALWAYS_INLINE void SortRun::ErasePair(int32_t i, int32_t j) {
  if (canvas == nullptr) return;
  xa = marks.ColumnByQuotientOf(i);
  xb = marks.ColumnByQuotientOf(j);
  ErasePoint(xa, i);
  ErasePoint(xb, j);
}

SORT_ALWAYS_INLINE void SortRun::DrawPair(int32_t i, int32_t j) {
  DrawPoint(xa, i);
  DrawLastPoint(xb, j);
}

SORT_ALWAYS_INLINE void SortRun::EraseAt(int32_t k) {
  if (canvas == nullptr) return;
  xa = marks.ColumnByProductOf(k);
  ErasePoint(xa, k);
}

SORT_ALWAYS_INLINE void SortRun::DrawAt(int32_t k) {
  DrawLastPoint(xa, k);
}

SORT_ALWAYS_INLINE void SortRun::Exchange(int32_t i, int32_t j) {
  if (canvas != nullptr) {
    xa = marks.ColumnByQuotientOf(i);
    xb = marks.ColumnByQuotientOf(j);
    // Within one column each erasure is painted over by the drawing of the same value at the
    // same place that follows at once, so it need not be written.
    if (xa.x != xb.x) {
      ErasePoint(xa, i);
      ErasePoint(xb, j);
    }
  }
  merk = feld[i];
  feld[i] = feld[j];
  feld[j] = merk;
  // Counted before the drawing, as Place and Select-Sort count theirs: a paced run's log takes
  // the counts at an operation's last mark as the counts after it.
  tauschungen += 2;
  DrawPair(i, j);
}

SORT_ALWAYS_INLINE void SortRun::Place(int32_t k, int32_t v) {
  EraseAt(k);
  feld[k] = v;
  tauschungen += 1;
  DrawAt(k);
}
