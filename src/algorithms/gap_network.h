// SPDX-License-Identifier: GPL-3.0-or-later
// Comb-Sort, Stooge-Sort, Bitonic-Sort and Oet-Sort: their comparisons follow a fixed scheme of
// distances or pairs, not the values found. Comb-, Stooge- and Oet-Sort exchange by call, the
// others inline; each as it measured faster, pinned to one core in alternating rounds against the
// other shape.
#pragma once

#include <cstdint>
#include <utility>

#include "algorithms/comb_gap.h"
#include "data/value_set.h"
#include "platform/extended.h"
#include "platform/inlining.h"
#include "run/element_operations.h"

// With the shrink factor `factor`; the list item's is 1.4, a double as the item gives it.
template <ElementOperations Run>
SORT_ALWAYS_INLINE void CombSort(Run& run, double factor) {
  const int32_t n = run.anzahl;
  const Extended shrink = Extended::FromDouble(factor);
  int32_t gap = n;
  bool sorted = false;
  do {
    gap = NextCombGap(gap, shrink);
    sorted = true;
    for (int32_t i = 1; i <= n - gap; ++i) {
      run.Compared(i, i + gap);
      // By call: inlined, mode 1 took 1.13 times as long (mode 0 0.71).
      if (run.feld[i + gap] < run.feld[i]) {
        run.ExchangeByCall(i, i + gap);
        sorted = false;
      }
    }
    if (run.StoppedAtYieldPoint()) return;
  } while (!sorted || gap != 1);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void CombSortWhole(Run& run) {
  CombSort(run, 1.4);
}

// Declared inline: the compiler then inlines levels of the recursion into one frame, with which
// it measured 0.89 to 0.91 of the time of the build before (a frame a level: 1.10).
template <ElementOperations Run>
inline void StoogeSort(Run& run, int32_t i, int32_t j) {
  if (run.Stopped()) return;
  run.Compared(i, j);
  const bool exchange = run.feld[i] > run.feld[j];
  // By call: inlined in this recursive frame, both modes took 1.37 times as long.
  if (exchange) run.ExchangeByCall(i, j);
  // No stop test here: the next call looks at stop on entry.
  if (exchange || run.SilenceOverdue()) {
    run.PassYieldPoint();
    run.NoteYieldPointInSilence();
  }
  const int32_t length = j - i + 1;
  if (length < 3) return;
  const int32_t t = length / 3;
  StoogeSort(run, i, j - t);
  StoogeSort(run, i + t, j);
  StoogeSort(run, i, j - t);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void StoogeSortWhole(Run& run) {
  run.StartSilenceWatch();
  StoogeSort(run, 1, run.anzahl);
}

// A Bitonic-Sort stopped between stages can leave padding inside the data and values of the set
// beyond it. Trades every padding value in 1..anzahl for a value of the set from anzahl + 1..a,
// by direct writes that are neither drawn nor counted; tells whether it moved anything. anzahl
// is read afresh because a regeneration inside the last yield point may have changed it, while
// partners come only from the padded range fixed at the start, so positions stay inside feld.
template <ElementOperations Run>
bool TradeBackPadding(Run& run, int32_t a) {
  bool traded = false;
  int32_t partner = run.anzahl + 1;
  for (int32_t p = 1; p <= run.anzahl; ++p) {
    if (run.feld[p] != kPaddingValue) continue;
    while (partner <= a && run.feld[partner] == kPaddingValue)
      ++partner;
    if (partner > a) break;
    std::swap(run.feld[p], run.feld[partner]);
    traded = true;
  }
  return traded;
}

template <ElementOperations Run>
void PadForBitonic(Run& run, int32_t a) {
  // A run started inside the yield point of a stopped Bitonic-Sort finds values of the set
  // beyond anzahl; padding over them would lose them, so they are traded back first.
  if (TradeBackPadding(run, a)) run.RepaintDuringRun();
  // The padding lies outside the data: written directly, neither drawn nor counted.
  for (int32_t p = run.anzahl + 1; p <= a; ++p)
    run.feld[p] = kPaddingValue;
}

template <ElementOperations Run>
void RestoreAfterStoppedBitonic(Run& run, int32_t a) {
  TradeBackPadding(run, a);
  // The direct writes were not drawn, so the whole plot is rebuilt.
  run.RepaintDuringRun();
}

template <ElementOperations Run>
void BitonicMerge(Run& run, int32_t lo, int32_t hi, bool ascending) {
  if (lo >= hi) return;
  const int32_t m = (lo + hi) / 2;
  const int32_t d = m - lo + 1;
  for (int32_t i = lo; i <= m; ++i) {
    run.Compared(i, i + d);
    // A descending block also exchanges equal values: unchanged, but counted and redrawn.
    if ((run.feld[i + d] < run.feld[i]) == ascending) run.Exchange(i, i + d);
  }
  BitonicMerge(run, lo, m, ascending);
  BitonicMerge(run, m + 1, hi, ascending);
}

template <ElementOperations Run>
void BitonicSort(Run& run, int32_t lo, int32_t hi) {
  for (int32_t s = 2; s <= hi - lo + 1; s *= 2) {
    bool ascending = true;
    for (int32_t i = lo; i <= hi; i += s) {
      BitonicMerge(run, i, i + s - 1, ascending);
      if (run.StoppedAtYieldPoint()) return;
      ascending = !ascending;
    }
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void BitonicSortWhole(Run& run) {
  // The padded length: the least power of two that is not below anzahl.
  int32_t a = 1;
  while (a < run.anzahl)
    a *= 2;
  PadForBitonic(run, a);
  BitonicSort(run, 1, a);
  if (run.Stopped()) RestoreAfterStoppedBitonic(run, a);
}

template <ElementOperations Run>
void OetPass(Run& run, int32_t i, int32_t hi) {
  if (run.Stopped()) return;
  if (hi <= i) return;
  // Recursing first compares the pairs of a pass from right to left.
  OetPass(run, i + 2, hi);
  run.Compared(i, i + 1);
  // By call: inlined in this recursive frame, mode 0 took 1.64 times as long, mode 1 1.42.
  if (run.feld[i] > run.feld[i + 1]) run.ExchangeByCall(i, i + 1);
}

// Declared inline, so that the compiler inlines levels of this recursion into one frame in every
// build: ThreadSanitizer's shadow stack holds 64Ki calls, which nested runs on 16000 values fill
// when each level is a frame of its own.
template <ElementOperations Run>
inline void OetSort(Run& run, int32_t lo, int32_t hi, int32_t k) {
  if (lo > k) return;
  OetSort(run, lo, hi, k - 1);
  OetPass(run, lo + k % 2, hi);
  // No stop test: after a stop every remaining level still passes its yield point on its way out.
  run.PassYieldPoint();
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void OetSortWhole(Run& run) {
  OetSort(run, 1, run.anzahl, run.anzahl);
}
