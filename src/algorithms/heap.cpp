// SPDX-License-Identifier: GPL-3.0-or-later
// Heap-Sort and Heapsort (Bottom-Up) build a max-heap rooted at position 1 (children of k at 2k
// and 2k + 1), then move the root to the end of the shrinking heap and sift the new root down.
// They differ only in the sift. Their yield points lie between complete sifts, where feld holds
// every value exactly once.

#include "data/run_state.h"
#include "data/value_set.h"
#include "run/sort_run.h"

template <bool watched>
void SortRun::HeapSort() {
  int32_t l = anzahl / 2 + 1;
  int32_t r = anzahl;
  while (l > 1) {
    --l;
    SiftDown<watched>(l, r);
    if (StoppedAtYieldPoint()) return;
  }
  while (r > 1) {
    Exchange(1, r);
    --r;
    SiftDown<watched>(l, r);
    if (StoppedAtYieldPoint()) return;
  }
}

// Walks down from l along the larger child while that child exceeds the sifted value; the
// final Place writes the sifted value into the hole, and is made even when nothing moved.
template <bool watched>
void SortRun::SiftDown(int32_t l, int32_t r) {
  int32_t i = l;
  int32_t j = 2 * i;
  const int32_t x = feld[i];
  while (j <= r) {
    if (j < r) {
      Compared<watched>(j, j + 1);
      if (feld[j] < feld[j + 1]) ++j;
    }
    ComparedWithHeld<watched>(j, x);
    if (feld[j] <= x) break;
    Place(i, feld[j]);
    i = j;
    j = 2 * i;
  }
  Place(i, x);
}

template <bool watched>
void SortRun::HeapSortBottomUp() {
  // The construction has no yield point: a stop request waits until the heap is complete.
  for (int32_t k = anzahl / 2; k >= 1; --k)
    SiftDownBottomUp<watched>(k, anzahl);
  if (StoppedAtYieldPoint()) return;
  for (int32_t k = anzahl; k >= 2; --k) {
    Exchange(1, k);
    SiftDownBottomUp<watched>(1, k - 1);
    if (StoppedAtYieldPoint()) return;
  }
}

// Finds the leaf at the end of the larger-child path without looking at the sifted value,
// climbs back to where that value belongs, then rotates the path above it one level up.
template <bool watched>
void SortRun::SiftDownBottomUp(int32_t l, int32_t r) {
  int32_t j = l;
  while (2 * j < r) {
    Compared<watched>(2 * j, 2 * j + 1);
    j = feld[2 * j] > feld[2 * j + 1] ? 2 * j : 2 * j + 1;
  }
  if (2 * j == r) j = r;
  // The comparison that ends the climb is not counted; at j = l it ends at the latest.
  while (feld[l] > feld[j]) {
    Compared<watched>(l, j);
    j /= 2;
  }
  int32_t x = feld[j];
  Place(j, feld[l]);
  for (j /= 2; j >= l; j /= 2) {
    const int32_t t = feld[j];
    Place(j, x);
    x = t;
  }
}

// Each algorithm's two instances, for the table: one that only counts its comparisons, and one
// that also tells a paced run's log of them.
template void SortRun::HeapSort<false>();
template void SortRun::HeapSort<true>();
template void SortRun::HeapSortBottomUp<false>();
template void SortRun::HeapSortBottomUp<true>();
