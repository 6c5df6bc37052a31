// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The animated element operations of a run: erase the old mark in white, change the value,
// draw the new mark in navy, count the move. Marks use the run's width `breite` throughout.
// Inline, as the algorithms' inner loops consist of little else. Included by sort_run.h.

#include "data/run_state.h"
#include "data/value_set.h"
#include "platform/inlining.h"
#include "run/sort_run.h"

// An exchange's marks all at once, values vi and vj now at the positions of columns b and a, if
// all of them lie within the buffer; tells whether they did. For the run's marks and for a copy
// of their surface that a loop holds (RunLoop).
template <typename Marks>
SORT_ALWAYS_INLINE bool MarkExchangeWithin(Marks& marks, const MarkColumn& a, const MarkColumn& b,
                                           int32_t vi, int32_t vj) {
  // Within one column each erasure is painted over by the drawing of the same value at the
  // same place that follows at once, so it need not be written.
  return a.x == b.x ? marks.template MarkAllWithin<2>({{{a.left, vj, kNavy}, {b.left, vi, kNavy}}})
                    : marks.template MarkAllWithin<4>({{{a.left, vi, kWhite},
                                                        {b.left, vj, kWhite},
                                                        {a.left, vj, kNavy},
                                                        {b.left, vi, kNavy}}});
}

// A placement's marks at once, the erasure of `old` and the drawing of v at the column whose
// left edge is `left`, if both lie within the buffer; tells whether they did. For the run's marks
// and for a copy of their surface that a loop holds (RunLoop).
template <typename Marks>
SORT_ALWAYS_INLINE bool MarkPlaceWithin(Marks& marks, int32_t left, int32_t old, int32_t v) {
  return marks.template MarkAllWithin<2>({{{left, old, kWhite}, {left, v, kNavy}}});
}

// Exchange and Place draw all marks of the operation at once, each with the value it shows:
// between single marks, a store into the value array would make the compiler take the mark held
// back as changed, as both are 32-bit integers.
SORT_ALWAYS_INLINE void SortRun::Exchange(int32_t i, int32_t j) {
  const int32_t vi = feld[i];
  const int32_t vj = feld[j];
  feld[i] = vj;
  // Counted before the drawing: a paced run's step carries the counts after it.
  tauschungen += 2;
  if (canvas != nullptr) MarkExchange(i, j, vi, vj);
  // Stored apart from the other: together, the compiler makes the exchange of neighbours one
  // 8-byte load and store, which the overlapping load of the next exchange of neighbours cannot
  // take from the store, and must wait for.
  feld[j] = vi;
}

SORT_ALWAYS_INLINE void SortRun::MarkExchange(int32_t i, int32_t j, int32_t vi, int32_t vj) {
  const MarkColumn& a = marks.ColumnByQuotientOf(i);
  const MarkColumn& b = marks.ColumnByQuotientOf(j);
  if (!MarkExchangeWithin(marks, a, b, vi, vj)) MarkExchangeOneByOne(i, j, vi, vj);
}

SORT_NEVER_INLINE void SortRun::ExchangeByCall(int32_t i, int32_t j) {
  Exchange(i, j);
}

SORT_ALWAYS_INLINE void SortRun::Place(int32_t k, int32_t v) {
  const int32_t old = feld[k];
  feld[k] = v;
  tauschungen += 1;
  if (canvas == nullptr) return;
  const int32_t left = marks.ColumnByProductOf(k).left;
  if (!MarkPlaceWithin(marks, left, old, v)) MarkPlaceOneByOne(k, old, v);
}

SORT_ALWAYS_INLINE void SortRun::Redraw(int32_t k) {
  if (canvas == nullptr) return;
  if (paced) {
    log.Append(Step::Redrawn(k, feld[k], CountsNow()));
    return;
  }
  marks.Mark(marks.ColumnByProductOf(k), feld[k], kNavy);
}
