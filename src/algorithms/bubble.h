// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble-Sort 1 carries the smallest value of the unsorted tail down to the front; Bubble-Sort 2
// compares one fixed position with every later one. Both dispatch messages once per pass.
#pragma once

#include <cstdint>

#include "platform/inlining.h"
#include "run/element_operations.h"

template <ElementOperations Run>
SORT_ALWAYS_INLINE void BubbleSort1(Run& run) {
  const int32_t n = run.anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    for (int32_t j = n; j >= i; --j) {
      run.Compared(j - 1, j);
      if (run.feld[j - 1] > run.feld[j]) run.Exchange(j - 1, j);
    }
    if (run.StoppedAtYieldPoint()) return;
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void BubbleSort2(Run& run) {
  const int32_t n = run.anzahl;
  for (int32_t i = 1; i <= n - 1; ++i) {
    for (int32_t j = i + 1; j <= n; ++j) {
      run.Compared(i, j, Role::kFixed, Role::kScan);
      if (run.feld[i] > run.feld[j]) run.Exchange(i, j);
    }
    if (run.StoppedAtYieldPoint()) return;
    // The fixed position's mark, which the erasures of its partners may have notched.
    run.Redraw(i);
  }
}
