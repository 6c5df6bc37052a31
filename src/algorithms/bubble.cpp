// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble-Sort 1 carries the smallest value of the unsorted tail down to the front; Bubble-Sort 2
// compares one fixed position with every later one. Both dispatch messages once per pass.

#include "data/run_state.h"
#include "data/value_set.h"
#include "run/run_loop.h"
#include "run/sort_run.h"

template <bool watched>
void RunLoop::BubbleSort1() {
  const int32_t n = anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    for (int32_t j = n; j >= i; --j) {
      Compared<watched>(j - 1, j);
      if (feld[j - 1] > feld[j]) Exchange(j - 1, j);
    }
    if (StoppedAtYieldPoint()) return;
  }
}

// Bubble-Sort 1's inner loop is a comparison and an exchange of neighbours, as Jump-Sort's: on
// the run's state in locals, and in one copy, so that the exchange stays two stores.
template <bool watched>
void SortRun::BubbleSort1() {
  RunLoop(*this, canvas != nullptr).BubbleSort1<watched>();
}

template <bool watched>
void SortRun::BubbleSort2() {
  const int32_t n = anzahl;
  for (int32_t i = 1; i <= n - 1; ++i) {
    for (int32_t j = i + 1; j <= n; ++j) {
      Compared<watched>(i, j);
      if (feld[i] > feld[j]) Exchange(i, j);
    }
    if (StoppedAtYieldPoint()) return;
    // Redraws the fixed position's mark, which the erasures of its partners may have notched.
    Redraw(i);
  }
}

// Each algorithm's two instances, for the table: one that only counts its comparisons, and one
// that also tells a paced run's log of them.
template void SortRun::BubbleSort1<false>();
template void SortRun::BubbleSort1<true>();
template void SortRun::BubbleSort2<false>();
template void SortRun::BubbleSort2<true>();
