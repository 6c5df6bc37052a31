// SPDX-License-Identifier: GPL-3.0-or-later
// Three insertion sorts, which move values one at a time, and Select-Sort, which exchanges two at
// a time. Shell-Sort dispatches messages after every insertion, the others once per pass; an
// insertion always ends with its held value placed, so a stop never loses one.
#pragma once

#include <cstdint>

#include "algorithms/shell_gap.h"
#include "platform/inlining.h"
#include "run/element_operations.h"

template <ElementOperations Run>
SORT_ALWAYS_INLINE void InsertSort(Run& run) {
  const int32_t n = run.anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    const int32_t x = run.Take(i);
    // The sentinel slot: with x in position 0 the shift loop stops there at the latest, so it
    // needs no bound test. The last sentinel stays there after the run.
    run.Place(0, x);
    int32_t j = i - 1;
    run.ComparedWithHeld(j, x, Role::kScan, Role::kHeld);
    while (x < run.feld[j]) {
      run.Move(j + 1, j);
      --j;
      run.ComparedWithHeld(j, x, Role::kScan, Role::kHeld);
    }
    run.Place(j + 1, x);
    if (run.StoppedAtYieldPoint()) return;
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void InsertSortBinary(Run& run) {
  const int32_t n = run.anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    const int32_t x = run.Take(i);
    int32_t lo = 1;
    int32_t hi = i - 1;
    // Counted for the search as a whole: it compares nothing, so a watched run shows no picture.
    run.Counted();
    while (lo <= hi) {
      const int32_t mid = (lo + hi) / 2;
      // x still stands at position i while the search looks for its place.
      run.Compared(mid, i, Role::kScan, Role::kHeld);
      // Equal values go right, so x lands behind every value equal to it.
      if (run.feld[mid] > x) {
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
    for (int32_t k = i - 1; k >= lo; --k)
      run.Move(k + 1, k);
    run.Place(lo, x);
    if (run.StoppedAtYieldPoint()) return;
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void ShellSort(Run& run) {
  const int32_t n = run.anzahl;
  int32_t h = n;
  if (h <= 1) return;
  do {
    h = NextShellGap(h);
    // Elements are taken from right to left, each inserted into the ordered chain to its right.
    for (int32_t i = n - h; i >= 1; --i) {
      const int32_t x = run.Take(i);
      int32_t j = i + h;
      // Only a comparison that moves a value counts; the one that ends the chain does not.
      while (j <= n && run.feld[j] < x) {
        run.ComparedWithHeld(j, x, Role::kScan, Role::kHeld);
        run.Move(j - h, j);
        j += h;
      }
      run.Place(j - h, x);
      if (run.StoppedAtYieldPoint()) return;
    }
  } while (h > 1);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void SelectSort(Run& run) {
  const int32_t n = run.anzahl;
  for (int32_t i = 1; i <= n; ++i) {
    int32_t m = run.feld[i];
    int32_t k = i;
    // From the right with a strict test: the rightmost of equal smallest values is chosen, and
    // position i keeps k = i when it already holds the smallest.
    for (int32_t j = n; j >= i + 1; --j) {
      // m, the smallest so far, stands at position k.
      run.Compared(k, j, Role::kMinimum, Role::kScan);
      if (m > run.feld[j]) {
        k = j;
        m = run.feld[j];
      }
    }
    // Every pass exchanges, k = i included, so every pass counts 2.
    run.Exchange(i, k);
    if (run.StoppedAtYieldPoint()) return;
  }
}
