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

// Exchange and Place move the values first and draw after, all marks of the operation at once,
// each with the value it shows.
SORT_ALWAYS_INLINE void SortRun::Exchange(int32_t i, int32_t j) {
  const int32_t vi = feld[i];
  const int32_t vj = feld[j];
  merk = vi;
  feld[i] = vj;
  feld[j] = vi;
  // Counted before the drawing, as Select-Sort counts its own: a paced run's log takes the counts
  // at an operation's last mark as the counts after it.
  tauschungen += 2;
  if (canvas == nullptr) return;
  const MarkColumn* a = &marks.ColumnByQuotientOf(i);
  const MarkColumn* b = &marks.ColumnByQuotientOf(j);
  // Within one column each erasure is painted over by the drawing of the same value at the
  // same place that follows at once, so it need not be written.
  if (a->x == b->x) {
    marks.MarkAll<OperationEnd::kEndsHere, 2>({{{a, vj, kNavy, i}, {b, vi, kNavy, j}}});
    return;
  }
  marks.MarkAll<OperationEnd::kEndsHere, 4>(
      {{{a, vi, kWhite, i}, {b, vj, kWhite, j}, {a, vj, kNavy, i}, {b, vi, kNavy, j}}});
}

SORT_ALWAYS_INLINE void SortRun::Place(int32_t k, int32_t v) {
  const int32_t old = feld[k];
  feld[k] = v;
  tauschungen += 1;
  if (canvas == nullptr) return;
  const MarkColumn* column = &marks.ColumnByProductOf(k);
  marks.MarkAll<OperationEnd::kEndsHere, 2>({{{column, old, kWhite, k}, {column, v, kNavy, k}}});
}
