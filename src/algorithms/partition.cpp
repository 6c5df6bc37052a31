// SPDX-License-Identifier: GPL-3.0-or-later
// Quick-Sort partitions around the value at the middle of its range and recurses into both
// parts. B-Sort partitions the same way, but its scans also bubble each element past its
// neighbour, so each scan carries its side's extreme value to the border and a side whose scan
// never exchanged is known to be sorted. Both recurse up to anzahl levels deep on the valley
// arrangement, so their frames hold nothing but a few integers.

#include "data/run_state.h"
#include "data/value_set.h"
#include "run/sort_run.h"

template <bool watched>
void SortRun::QuickSort() {
  QuickSortRange<watched>(1, anzahl);
}

template <bool watched>
void SortRun::QuickSortRange(int32_t l, int32_t r) {
  // A call that starts after a stop request touches nothing, so the recursion only unwinds.
  if (stop) return;
  int32_t i = l;
  int32_t j = r;
  const int32_t x = feld[(l + r) / 2];
  do {
    // The comparison that ends a scan is not counted.
    while (feld[i] < x) {
      ComparedWithHeld<watched>(i, x);
      ++i;
    }
    while (x < feld[j]) {
      ComparedWithHeld<watched>(j, x);
      --j;
    }
    if (i <= j) {
      // With i = j this exchanges an element with itself, which still counts and redraws.
      Exchange(i, j);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) QuickSortRange<watched>(l, j);
  if (i < r) QuickSortRange<watched>(i, r);
  // Every call, also one that is unwinding after a stop, ends with a yield point.
  PassYieldPoint();
}

template <bool watched>
void SortRun::BSortWhole() {
  // Split at the value in the middle of the value set.
  BSort<watched>(1, anzahl, feld[(anzahl + 1) / 2]);
}

template <bool watched>
void SortRun::BSort(int32_t l, int32_t r, int32_t x) {
  if (StoppedAtYieldPoint()) return;
  if (l >= r) return;
  bool leftExchanged = false;
  bool rightExchanged = false;
  int32_t i = l;
  int32_t j = r;
  for (;;) {
    while (x > feld[i] && i != j) {
      ComparedWithHeld<watched>(i, x);
      if (i != l) {
        Compared<watched>(i - 1, i);
        if (feld[i - 1] > feld[i]) {
          Exchange(i - 1, i);
          leftExchanged = true;
        }
      }
      ++i;
    }
    while (x <= feld[j] && j != i) {
      ComparedWithHeld<watched>(j, x);
      if (j != r) {
        Compared<watched>(j, j + 1);
        if (feld[j] > feld[j + 1]) {
          Exchange(j + 1, j);
          rightExchanged = true;
        }
      }
      --j;
    }
    if (i == j) break;
    Exchange(j, i);
  }
  // The scans met: the element there is not below the pivot, which counts as one comparison.
  ComparedWithHeld<watched>(j, x);
  if (j != r) {
    Compared<watched>(j, j + 1);
    if (feld[j] > feld[j + 1]) {
      Exchange(j, j + 1);
      rightExchanged = true;
    }
  }
  // Positions i - 1 and j = i are final; a side whose scan never exchanged is sorted already.
  if (i - l > 2 && leftExchanged) {
    if (i - l == 3) {
      Compared<watched>(l, l + 1);
      if (feld[l] > feld[l + 1]) Exchange(l + 1, l);
    } else {
      BSort<watched>(l, i - 2, feld[(l + i - 2) / 2]);
    }
  }
  if (r - j + 1 > 2 && rightExchanged) {
    if (r - j + 1 == 3) {
      Compared<watched>(j + 1, j + 2);
      if (feld[j + 1] > feld[j + 2]) Exchange(j + 1, j + 2);
    } else {
      BSort<watched>(j + 1, r, feld[(r + j + 1) / 2]);
    }
  }
}

// Each algorithm's two instances, for the table: one that only counts its comparisons, and one
// that also tells a paced run's log of them.
template void SortRun::QuickSort<false>();
template void SortRun::QuickSort<true>();
template void SortRun::BSortWhole<false>();
template void SortRun::BSortWhole<true>();
