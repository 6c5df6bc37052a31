// SPDX-License-Identifier: GPL-3.0-or-later
// Heap-Sort and Heapsort (Bottom-Up) build a max-heap rooted at position 1 (children of k at 2k
// and 2k + 1), then move the root to the end of the shrinking heap and sift the new root down.
// They differ only in the sift. Their yield points lie between complete sifts, where feld holds
// every value exactly once.
#pragma once

#include <cstdint>

#include "platform/inlining.h"
#include "run/element_operations.h"

// Walks down from l along the larger child while that child exceeds the sifted value; the
// final Place writes the sifted value into the hole, and is made even when nothing moved.
template <ElementOperations Run>
SORT_ALWAYS_INLINE void SiftDown(Run& run, int32_t l, int32_t r) {
  int32_t i = l;
  int32_t j = 2 * i;
  const int32_t x = run.Take(i);
  while (j <= r) {
    if (j < r) {
      run.Compared(j, j + 1, Role::kChild, Role::kChild);
      if (run.feld[j] < run.feld[j + 1]) ++j;
    }
    run.ComparedWithHeld(j, x, Role::kChild, Role::kParent);
    if (run.feld[j] <= x) break;
    run.Move(i, j);
    i = j;
    j = 2 * i;
  }
  run.Place(i, x);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void HeapSort(Run& run) {
  int32_t l = run.anzahl / 2 + 1;
  int32_t r = run.anzahl;
  while (l > 1) {
    --l;
    SiftDown(run, l, r);
    if (run.StoppedAtYieldPoint()) return;
  }
  while (r > 1) {
    run.Exchange(1, r);
    --r;
    SiftDown(run, l, r);
    if (run.StoppedAtYieldPoint()) return;
  }
}

// Finds the leaf at the end of the larger-child path without looking at the sifted value,
// climbs back to where that value belongs, then rotates the path above it one level up.
template <ElementOperations Run>
SORT_ALWAYS_INLINE void SiftDownBottomUp(Run& run, int32_t l, int32_t r) {
  int32_t j = l;
  while (2 * j < r) {
    run.Compared(2 * j, 2 * j + 1, Role::kChild, Role::kChild);
    j = run.feld[2 * j] > run.feld[2 * j + 1] ? 2 * j : 2 * j + 1;
  }
  if (2 * j == r) j = r;
  // The comparison that ends the climb is not counted; at j = l it ends at the latest.
  while (run.feld[l] > run.feld[j]) {
    run.Compared(l, j, Role::kRoot, Role::kPath);
    j /= 2;
  }
  int32_t x = run.Take(j);
  run.Move(j, l);
  for (j /= 2; j >= l; j /= 2) {
    const int32_t t = run.Take(j);
    run.Place(j, x);
    x = t;
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void HeapSortBottomUp(Run& run) {
  // The construction has no yield point: a stop request waits until the heap is complete.
  for (int32_t k = run.anzahl / 2; k >= 1; --k)
    SiftDownBottomUp(run, k, run.anzahl);
  if (run.StoppedAtYieldPoint()) return;
  for (int32_t k = run.anzahl; k >= 2; --k) {
    run.Exchange(1, k);
    SiftDownBottomUp(run, 1, k - 1);
    if (run.StoppedAtYieldPoint()) return;
  }
}
