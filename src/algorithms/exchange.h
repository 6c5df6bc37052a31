// SPDX-License-Identifier: GPL-3.0-or-later
// Four sorts that change the value set only by exchanging two elements. Each dispatches messages
// once per pass (Shaker-Sort once per double pass) and returns there when a stop is requested.
#pragma once

#include <cstdint>

#include "platform/inlining.h"
#include "run/element_operations.h"

template <ElementOperations Run>
SORT_ALWAYS_INLINE void JumpSort(Run& run) {
  const int32_t n = run.anzahl;
  for (int32_t b = n; b >= 2; --b) {
    int32_t m = 1;
    for (int32_t j = 1; j <= b - 1; ++j) {
      run.Compared(j + 1, m);
      if (run.feld[j + 1] < run.feld[m]) run.Exchange(j + 1, m);
      m = j + 1;
    }
    // m has walked up to b, so this exchanges position b with itself: it only redraws the mark
    // of the pass's largest value, and it still counts as an exchange.
    run.Exchange(m, b);
    if (run.StoppedAtYieldPoint()) return;
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void RippleSort(Run& run) {
  const int32_t n = run.anzahl;
  for (int32_t i = 1; i <= n; ++i) {
    // The scan stops short of position n, whose value only the last pass inserts; for j = i the
    // test holds, so each earlier pass exchanges position i with itself.
    for (int32_t j = 1; j <= n - 1; ++j) {
      run.Compared(i, j, Role::kFixed, Role::kScan);
      if (run.feld[i] <= run.feld[j]) run.Exchange(i, j);
    }
    if (run.StoppedAtYieldPoint()) return;
  }
}

// Over positions lo..hi; the list item's runs the whole value set.
template <ElementOperations Run>
SORT_ALWAYS_INLINE void SimpleSort(Run& run, int32_t lo, int32_t hi) {
  for (int32_t b = hi; b >= lo + 1; --b) {
    for (int32_t j = lo; j <= b - 1; ++j) {
      run.Compared(j, b, Role::kScan, Role::kFixed);
      if (run.feld[j] >= run.feld[b]) run.Exchange(j, b);
    }
    if (run.StoppedAtYieldPoint()) return;
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void SimpleSortWhole(Run& run) {
  SimpleSort(run, 1, run.anzahl);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void ShakerSort(Run& run) {
  // The bounds and the last exchange position carry over from one double pass to the next, so
  // a sweep without exchange narrows the range from an earlier sweep's last exchange.
  int32_t l = 2;
  int32_t r = run.anzahl;
  int32_t k = run.anzahl;
  for (;;) {
    bool exchanged = false;
    for (int32_t j = r; j >= l; --j) {
      run.Compared(j - 1, j);
      if (run.feld[j - 1] > run.feld[j]) {
        run.Exchange(j - 1, j);
        k = j;
        exchanged = true;
      }
    }
    l = k + 1;
    for (int32_t j = l; j <= r; ++j) {
      run.Compared(j - 1, j);
      if (run.feld[j - 1] > run.feld[j]) {
        run.Exchange(j - 1, j);
        k = j;
        exchanged = true;
      }
    }
    r = k - 1;
    if (run.StoppedAtYieldPoint()) return;
    if (l > r || !exchanged) return;
  }
}
