// SPDX-License-Identifier: GPL-3.0-or-later
// Quick-Sort partitions around the value at the middle of its range and recurses into both
// parts. B-Sort partitions the same way, but its scans also bubble each element past its
// neighbour, so each scan carries its side's extreme value to the border and a side whose scan
// never exchanged is known to be sorted. Both recurse up to anzahl levels deep on the valley
// arrangement, so their frames hold nothing but a few integers.

#include "data/run_state.h"
#include "data/value_set.h"
#include "run/sort_run.h"

void SortRun::QuickSort() {
  QuickSortRange(1, anzahl);
}

void SortRun::QuickSortRange(int32_t l, int32_t r) {
  // A call that starts after a stop request touches nothing, so the recursion only unwinds.
  if (stop) return;
  int32_t i = l;
  int32_t j = r;
  const int32_t x = feld[(l + r) / 2];
  do {
    // The comparison that ends a scan is not counted.
    while (feld[i] < x) {
      ++i;
      ++vergleiche;
    }
    while (x < feld[j]) {
      --j;
      ++vergleiche;
    }
    if (i <= j) {
      // With i = j this exchanges an element with itself, which still counts and redraws.
      Exchange(i, j);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) QuickSortRange(l, j);
  if (i < r) QuickSortRange(i, r);
  // Every call, also one that is unwinding after a stop, ends with a yield point.
  PassYieldPoint();
}

void SortRun::BSortWhole() {
  // Split at the value in the middle of the value set.
  BSort(1, anzahl, feld[(anzahl + 1) / 2]);
}

void SortRun::BSort(int32_t l, int32_t r, int32_t x) {
  if (StoppedAtYieldPoint()) return;
  if (l >= r) return;
  bool leftExchanged = false;
  bool rightExchanged = false;
  int32_t i = l;
  int32_t j = r;
  for (;;) {
    while (x > feld[i] && i != j) {
      ++vergleiche;
      if (i != l) {
        ++vergleiche;
        if (feld[i - 1] > feld[i]) {
          Exchange(i - 1, i);
          leftExchanged = true;
        }
      }
      ++i;
    }
    while (x <= feld[j] && j != i) {
      ++vergleiche;
      if (j != r) {
        ++vergleiche;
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
  ++vergleiche;
  if (j != r) {
    ++vergleiche;
    if (feld[j] > feld[j + 1]) {
      Exchange(j, j + 1);
      rightExchanged = true;
    }
  }
  // Positions i - 1 and j = i are final; a side whose scan never exchanged is sorted already.
  if (i - l > 2 && leftExchanged) {
    if (i - l == 3) {
      ++vergleiche;
      if (feld[l] > feld[l + 1]) Exchange(l + 1, l);
    } else {
      BSort(l, i - 2, feld[(l + i - 2) / 2]);
    }
  }
  if (r - j + 1 > 2 && rightExchanged) {
    if (r - j + 1 == 3) {
      ++vergleiche;
      if (feld[j + 1] > feld[j + 2]) Exchange(j + 1, j + 2);
    } else {
      BSort(j + 1, r, feld[(r + j + 1) / 2]);
    }
  }
}
