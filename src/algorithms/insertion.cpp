// SPDX-License-Identifier: GPL-3.0-or-later
// Three insertion sorts, which move values one at a time with Place, and Select-Sort, which
// exchanges two at a time. Shell-Sort dispatches messages after every insertion, the others
// once per pass; an insertion always ends with its held value placed, so a stop never loses one.

#include "algorithms/shell_gap.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "run/run_loop.h"
#include "run/sort_run.h"

template <bool watched>
void RunLoop::InsertSort() {
  const int32_t n = anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    const int32_t x = feld[i];
    // The sentinel slot: with x in position 0 the shift loop stops there at the latest, so it
    // needs no bound test. The last sentinel stays there after the run.
    Place(0, x);
    int32_t j = i - 1;
    ComparedWithHeld<watched>(j, x);
    while (x < feld[j]) {
      Place(j + 1, feld[j]);
      --j;
      ComparedWithHeld<watched>(j, x);
    }
    Place(j + 1, x);
    if (StoppedAtYieldPoint()) return;
  }
}

// Insert-Sort's inner loop is a move and a comparison and nothing else: with the run's state in
// members it spent more of its time on that state than on the marks.
template <bool watched>
void SortRun::InsertSort() {
  if (canvas != nullptr) {
    RunLoop(*this, true).InsertSort<watched>();
  } else {
    RunLoop(*this, false).InsertSort<watched>();
  }
}

template <bool watched>
void SortRun::InsertSortBinary() {
  const int32_t n = anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    const int32_t x = feld[i];
    int32_t lo = 1;
    int32_t hi = i - 1;
    // Counted for the search as a whole: it compares nothing, so a watched run shows no picture.
    ++vergleiche;
    while (lo <= hi) {
      const int32_t mid = (lo + hi) / 2;
      // x still stands at position i while the search looks for its place.
      Compared<watched>(mid, i);
      // Equal values go right, so x lands behind every value equal to it.
      if (feld[mid] > x) {
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
    for (int32_t k = i - 1; k >= lo; --k)
      Place(k + 1, feld[k]);
    Place(lo, x);
    if (StoppedAtYieldPoint()) return;
  }
}

template <bool watched>
void RunLoop::ShellSort() {
  const int32_t n = anzahl;
  int32_t h = n;
  if (h <= 1) return;
  do {
    h = NextShellGap(h);
    // Elements are taken from right to left, each inserted into the ordered chain to its right.
    for (int32_t i = n - h; i >= 1; --i) {
      const int32_t x = feld[i];
      int32_t j = i + h;
      // Only a comparison that moves a value counts; the one that ends the chain does not.
      while (j <= n && feld[j] < x) {
        ComparedWithHeld<watched>(j, x);
        Place(j - h, feld[j]);
        j += h;
      }
      Place(j - h, x);
      if (StoppedAtYieldPoint()) return;
    }
  } while (h > 1);
}

// Shell-Sort's chains, as Insert-Sort's inner loop, are moves and comparisons and nothing else.
// Binary Insert-Sort measured slower in mode 1 on the state in locals (1.04), though its moves
// without a canvas became one block move.
template <bool watched>
void SortRun::ShellSort() {
  if (canvas != nullptr) {
    RunLoop(*this, true).ShellSort<watched>();
  } else {
    RunLoop(*this, false).ShellSort<watched>();
  }
}

template <bool watched>
void SortRun::SelectSort() {
  const int32_t n = anzahl;
  for (int32_t i = 1; i <= n; ++i) {
    int32_t m = feld[i];
    int32_t k = i;
    // From the right with a strict test: the rightmost of equal smallest values is chosen, and
    // position i keeps k = i when it already holds the smallest.
    for (int32_t j = n; j >= i + 1; --j) {
      // m, the smallest so far, stands at position k.
      Compared<watched>(k, j);
      if (m > feld[j]) {
        k = j;
        m = feld[j];
      }
    }
    // Every pass exchanges, k = i included, so every pass counts 2.
    Exchange(i, k);
    if (StoppedAtYieldPoint()) return;
  }
}

// Each algorithm's two instances, for the table: one that only counts its comparisons, and one
// that also tells a paced run's log of them.
template void SortRun::InsertSort<false>();
template void SortRun::InsertSort<true>();
template void SortRun::InsertSortBinary<false>();
template void SortRun::InsertSortBinary<true>();
template void SortRun::ShellSort<false>();
template void SortRun::ShellSort<true>();
template void SortRun::SelectSort<false>();
template void SortRun::SelectSort<true>();
