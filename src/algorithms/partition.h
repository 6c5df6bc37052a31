// SPDX-License-Identifier: GPL-3.0-or-later
// Quick-Sort partitions around the value at the middle of its range and recurses into both
// parts. B-Sort partitions the same way, but its scans also bubble each element past its
// neighbour, so each scan carries its side's extreme value to the border and a side whose scan
// never exchanged is known to be sorted. Both recurse up to anzahl levels deep on the valley
// arrangement, so their frames hold nothing but a few integers.
#pragma once

#include <cstdint>

#include "platform/inlining.h"
#include "run/element_operations.h"

template <ElementOperations Run>
void QuickSortRange(Run& run, int32_t l, int32_t r) {
  // A call that starts after a stop request touches nothing, so the recursion only unwinds.
  if (run.Stopped()) return;
  int32_t i = l;
  int32_t j = r;
  const int32_t x = run.feld[(l + r) / 2];
  do {
    // The comparison that ends a scan is not counted.
    while (run.feld[i] < x) {
      run.ComparedWithHeld(i, x, Role::kScan, Role::kPivot);
      ++i;
    }
    while (x < run.feld[j]) {
      run.ComparedWithHeld(j, x, Role::kScan, Role::kPivot);
      --j;
    }
    if (i <= j) {
      // With i = j this exchanges an element with itself, which still counts and redraws.
      run.Exchange(i, j);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) QuickSortRange(run, l, j);
  if (i < r) QuickSortRange(run, i, r);
  // Every call, also one that is unwinding after a stop, ends with a yield point.
  run.PassYieldPoint();
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void QuickSort(Run& run) {
  QuickSortRange(run, 1, run.anzahl);
}

template <ElementOperations Run>
void BSort(Run& run, int32_t l, int32_t r, int32_t x) {
  if (run.StoppedAtYieldPoint()) return;
  if (l >= r) return;
  bool leftExchanged = false;
  bool rightExchanged = false;
  int32_t i = l;
  int32_t j = r;
  for (;;) {
    while (x > run.feld[i] && i != j) {
      run.ComparedWithHeld(i, x, Role::kScan, Role::kPivot);
      if (i != l) {
        run.Compared(i - 1, i);
        if (run.feld[i - 1] > run.feld[i]) {
          run.Exchange(i - 1, i);
          leftExchanged = true;
        }
      }
      ++i;
    }
    while (x <= run.feld[j] && j != i) {
      run.ComparedWithHeld(j, x, Role::kScan, Role::kPivot);
      if (j != r) {
        run.Compared(j, j + 1);
        if (run.feld[j] > run.feld[j + 1]) {
          run.Exchange(j + 1, j);
          rightExchanged = true;
        }
      }
      --j;
    }
    if (i == j) break;
    run.Exchange(j, i);
  }
  // The scans met: the element there is not below the pivot, which counts as one comparison.
  run.ComparedWithHeld(j, x, Role::kScan, Role::kPivot);
  if (j != r) {
    run.Compared(j, j + 1);
    if (run.feld[j] > run.feld[j + 1]) {
      run.Exchange(j, j + 1);
      rightExchanged = true;
    }
  }
  // Positions i - 1 and j = i are final; a side whose scan never exchanged is sorted already.
  if (i - l > 2 && leftExchanged) {
    if (i - l == 3) {
      run.Compared(l, l + 1);
      if (run.feld[l] > run.feld[l + 1]) run.Exchange(l + 1, l);
    } else {
      BSort(run, l, i - 2, run.feld[(l + i - 2) / 2]);
    }
  }
  if (r - j + 1 > 2 && rightExchanged) {
    if (r - j + 1 == 3) {
      run.Compared(j + 1, j + 2);
      if (run.feld[j + 1] > run.feld[j + 2]) run.Exchange(j + 1, j + 2);
    } else {
      BSort(run, j + 1, r, run.feld[(r + j + 1) / 2]);
    }
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void BSortWhole(Run& run) {
  // Split at the value in the middle of the value set.
  BSort(run, 1, run.anzahl, run.feld[(run.anzahl + 1) / 2]);
}
