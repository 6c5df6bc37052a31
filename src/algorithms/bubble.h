// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble-Sort 1 carries the smallest value of the unsorted tail down to the front; Bubble-Sort 2
// compares one fixed position with every later one. Both dispatch messages once per pass.
//
// Each algorithm's pseudo-code stands above it: a watched run names its lines by number, from 1
// (Line), and its variables by their place in the list (Marker::kVariable).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/inlining.h"
#include "run/element_operations.h"

inline constexpr std::array<std::string_view, 4> kBubbleSort1Code{{
    "für i := 2 bis n",
    "  für j := n abwärts bis i",
    "    wenn feld[j-1] > feld[j] dann",
    "      tausche feld[j-1] und feld[j]",
}};
inline constexpr std::array<std::string_view, 2> kBubbleSort1Variables{{"i", "j"}};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void BubbleSort1(Run& run) {
  enum : int32_t { kI, kJ };
  const int32_t n = run.anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    run.Line(1);
    run.Tell(Marker::kPass, i - 1);
    run.Tell(Marker::kVariable, kI, i);
    for (int32_t j = n; j >= i; --j) {
      run.Line(2);
      run.Tell(Marker::kVariable, kJ, j);
      run.Line(3);
      run.Compared(j - 1, j);
      if (run.feld[j - 1] > run.feld[j]) {
        run.Line(4);
        run.Exchange(j - 1, j);
      }
    }
    // The pass leaves the i - 1 smallest values in front.
    run.Tell(Marker::kFinal, 1, i - 1);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
  }
  // The largest value is left at the end. Told here, not in the last pass: an expression that
  // picks the last pass out changes how the compiler lays out the instances nobody watches.
  run.Tell(Marker::kFinal, 1, n);
}

inline constexpr std::array<std::string_view, 5> kBubbleSort2Code{{
    "für i := 1 bis n-1",
    "  für j := i+1 bis n",
    "    wenn feld[i] > feld[j] dann",
    "      tausche feld[i] und feld[j]",
    "  zeichne feld[i] neu",
}};
inline constexpr std::array<std::string_view, 2> kBubbleSort2Variables{{"i", "j"}};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void BubbleSort2(Run& run) {
  enum : int32_t { kI, kJ };
  const int32_t n = run.anzahl;
  for (int32_t i = 1; i <= n - 1; ++i) {
    run.Line(1);
    run.Tell(Marker::kPass, i);
    run.Tell(Marker::kVariable, kI, i);
    for (int32_t j = i + 1; j <= n; ++j) {
      run.Line(2);
      run.Tell(Marker::kVariable, kJ, j);
      run.Line(3);
      run.Compared(i, j, Role::kFixed, Role::kScan);
      if (run.feld[i] > run.feld[j]) {
        run.Line(4);
        run.Exchange(i, j);
      }
    }
    run.Tell(Marker::kFinal, 1, i);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
    // The fixed position's mark, which the erasures of its partners may have notched.
    run.Line(5);
    run.Redraw(i);
  }
  // The largest value is left at n.
  run.Tell(Marker::kFinal, 1, n);
}
