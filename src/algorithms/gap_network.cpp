// SPDX-License-Identifier: GPL-3.0-or-later
// Comb-Sort, Stooge-Sort, Bitonic-Sort and Oet-Sort: their comparisons follow a fixed scheme of
// distances or pairs, not the values found. They exchange by call: Comb-Sort's loop and the
// recursive frames of the others measured slower with the exchange inlined.

#include <utility>

#include "algorithms/comb_gap.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "platform/extended.h"
#include "run/run_host.h"
#include "run/sort_run.h"

// A Bitonic-Sort stopped between stages can leave padding inside the data and values of the set
// beyond it. Trades every padding value in 1..anzahl for a value of the set from anzahl + 1..a,
// by direct writes that are neither drawn nor counted; tells whether it moved anything. anzahl
// is read afresh because a regeneration inside the last yield point may have changed it, while
// partners come only from the padded range fixed at the start, so positions stay inside feld.
bool SortRun::TradeBackPadding(int32_t a) {
  bool traded = false;
  int32_t partner = anzahl + 1;
  for (int32_t p = 1; p <= anzahl; ++p) {
    if (feld[p] != kPaddingValue) continue;
    while (partner <= a && feld[partner] == kPaddingValue)
      ++partner;
    if (partner > a) break;
    std::swap(feld[p], feld[partner]);
    traded = true;
  }
  return traded;
}

template <bool watched>
void SortRun::CombSortWhole() {
  // The shrink factor as a double, as the list item gives it.
  CombSort<watched>(1.4);
}

template <bool watched>
void SortRun::CombSort(double factor) {
  const int32_t n = anzahl;
  const Extended shrink = Extended::FromDouble(factor);
  int32_t gap = n;
  bool sorted = false;
  do {
    gap = NextCombGap(gap, shrink);
    sorted = true;
    for (int32_t i = 1; i <= n - gap; ++i) {
      Compared<watched>(i, i + gap);
      if (feld[i + gap] < feld[i]) {
        ExchangeByCall(i, i + gap);
        sorted = false;
      }
    }
    if (StoppedAtYieldPoint()) return;
  } while (!sorted || gap != 1);
}

template <bool watched>
void SortRun::StoogeSortWhole() {
  stoogeSilence.Start(host.Ticks());
  StoogeSort<watched>(1, anzahl);
}

template <bool watched>
void SortRun::StoogeSort(int32_t i, int32_t j) {
  if (stop) return;
  Compared<watched>(i, j);
  const bool exchange = feld[i] > feld[j];
  if (exchange) ExchangeByCall(i, j);
  // No stop test here: the next call looks at stop on entry.
  if (exchange || stoogeSilence.Overdue(host)) {
    PassYieldPoint();
    stoogeSilence.NoteYieldPoint();
  }
  const int32_t length = j - i + 1;
  if (length < 3) return;
  const int32_t t = length / 3;
  StoogeSort<watched>(i, j - t);
  StoogeSort<watched>(i + t, j);
  StoogeSort<watched>(i, j - t);
}

void SortRun::PadForBitonic(int32_t a) {
  // A run started inside the yield point of a stopped Bitonic-Sort finds values of the set
  // beyond anzahl; padding over them would lose them, so they are traded back first.
  if (TradeBackPadding(a)) RepaintDuringRun();
  // The padding lies outside the data: written directly, neither drawn nor counted.
  for (int32_t p = anzahl + 1; p <= a; ++p)
    feld[p] = kPaddingValue;
}

template <bool watched>
void SortRun::BitonicSortWhole() {
  // The padded length: the least power of two that is not below anzahl.
  int32_t a = 1;
  while (a < anzahl)
    a *= 2;
  PadForBitonic(a);
  BitonicSort<watched>(1, a);
  if (stop) RestoreAfterStoppedBitonic(a);
}

template <bool watched>
void SortRun::BitonicSort(int32_t lo, int32_t hi) {
  for (int32_t s = 2; s <= hi - lo + 1; s *= 2) {
    bool ascending = true;
    for (int32_t i = lo; i <= hi; i += s) {
      BitonicMerge<watched>(i, i + s - 1, ascending);
      if (StoppedAtYieldPoint()) return;
      ascending = !ascending;
    }
  }
}

template <bool watched>
void SortRun::BitonicMerge(int32_t lo, int32_t hi, bool ascending) {
  if (lo >= hi) return;
  const int32_t m = (lo + hi) / 2;
  const int32_t d = m - lo + 1;
  for (int32_t i = lo; i <= m; ++i) {
    Compared<watched>(i, i + d);
    // A descending block also exchanges equal values: unchanged, but counted and redrawn.
    if ((feld[i + d] < feld[i]) == ascending) ExchangeByCall(i, i + d);
  }
  BitonicMerge<watched>(lo, m, ascending);
  BitonicMerge<watched>(m + 1, hi, ascending);
}

void SortRun::RestoreAfterStoppedBitonic(int32_t a) {
  TradeBackPadding(a);
  // The direct writes were not drawn, so the whole plot is rebuilt.
  RepaintDuringRun();
}

template <bool watched>
void SortRun::OetSortWhole() {
  OetSort<watched>(1, anzahl, anzahl);
}

template <bool watched>
void SortRun::OetSort(int32_t lo, int32_t hi, int32_t k) {
  if (lo > k) return;
  OetSort<watched>(lo, hi, k - 1);
  OetPass<watched>(lo + k % 2, hi);
  // No stop test: after a stop every remaining level still passes its yield point on its way out.
  PassYieldPoint();
}

template <bool watched>
void SortRun::OetPass(int32_t i, int32_t hi) {
  if (stop) return;
  if (hi <= i) return;
  // Recursing first compares the pairs of a pass from right to left.
  OetPass<watched>(i + 2, hi);
  Compared<watched>(i, i + 1);
  if (feld[i] > feld[i + 1]) ExchangeByCall(i, i + 1);
}

// Each algorithm's two instances, for the table: one that only counts its comparisons, and one
// that also tells a paced run's log of them.
template void SortRun::CombSortWhole<false>();
template void SortRun::CombSortWhole<true>();
template void SortRun::StoogeSortWhole<false>();
template void SortRun::StoogeSortWhole<true>();
template void SortRun::BitonicSortWhole<false>();
template void SortRun::BitonicSortWhole<true>();
template void SortRun::OetSortWhole<false>();
template void SortRun::OetSortWhole<true>();
