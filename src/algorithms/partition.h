// SPDX-License-Identifier: GPL-3.0-or-later
// Quick-Sort partitions around the value at the middle of its range and recurses into both
// parts. B-Sort partitions the same way, but its scans also bubble each element past its
// neighbour, so each scan carries its side's extreme value to the border and a side whose scan
// never exchanged is known to be sorted. Both recurse up to anzahl levels deep on the valley
// arrangement, so their frames hold nothing but a few integers.
//
// Each algorithm's pseudo-code stands above it: a watched run names its lines by number, from 1
// (Line), and its variables by their place in the list (Marker::kVariable).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/inlining.h"
#include "run/element_operations.h"

inline constexpr std::array<std::string_view, 14> kQuickSortCode{{
    "QuickSort(l, r)",
    "  wenn stop dann zurück",
    "  i := l;  j := r;  x := feld[(l + r) div 2]",
    "  wiederhole",
    "    solange feld[i] < x: i := i + 1",
    "    solange x < feld[j]: j := j - 1",
    "    wenn i ≤ j dann",
    "      tausche feld[i] und feld[j]",
    "      i := i + 1;  j := j - 1",
    "  bis i > j",
    "  wenn l < j dann QuickSort(l, j)",
    "  wenn i < r dann QuickSort(i, r)",
    "  Nachrichten verarbeiten",
    "Ende",
}};
inline constexpr std::array<std::string_view, 3> kQuickSortVariables{{"i", "j", "x"}};

template <ElementOperations Run>
void QuickSortRange(Run& run, int32_t l, int32_t r) {
  enum : int32_t { kI, kJ, kX };
  // A call that starts after a stop request touches nothing, so the recursion only unwinds.
  if (run.Stopped()) return;
  run.Line(1);
  run.Tell(Marker::kCall, l, r);
  int32_t i = l;
  int32_t j = r;
  const int32_t x = run.feld[(l + r) / 2];
  run.Line(3);
  run.Tell(Marker::kVariable, kI, i);
  run.Tell(Marker::kVariable, kJ, j);
  run.Tell(Marker::kVariable, kX, x);
  run.Tell(Marker::kPivot, x);
  do {
    // The comparison that ends a scan is not counted.
    while (run.feld[i] < x) {
      run.Line(5);
      run.ComparedWithHeld(i, x, Role::kScan, Role::kPivot);
      ++i;
      run.Tell(Marker::kVariable, kI, i);
    }
    while (x < run.feld[j]) {
      run.Line(6);
      run.ComparedWithHeld(j, x, Role::kScan, Role::kPivot);
      --j;
      run.Tell(Marker::kVariable, kJ, j);
    }
    if (i <= j) {
      // With i = j this exchanges an element with itself, which still counts and redraws.
      run.Line(8);
      run.Exchange(i, j);
      ++i;
      --j;
      run.Line(9);
      run.Tell(Marker::kVariable, kI, i);
      run.Tell(Marker::kVariable, kJ, j);
    }
  } while (i <= j);
  run.Line(10);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPartitionDone));
  if (l < j) QuickSortRange(run, l, j);
  if (i < r) QuickSortRange(run, i, r);
  // Every call, also one that is unwinding after a stop, ends with a yield point.
  run.Line(13);
  run.PassYieldPoint();
  run.Line(14);
  run.Tell(Marker::kReturn, l, r);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void QuickSort(Run& run) {
  QuickSortRange(run, 1, run.anzahl);
}

inline constexpr std::array<std::string_view, 27> kBSortCode{{
    "BSort(l, r, x)",
    "  Nachrichten verarbeiten; wenn stop dann zurück",
    "  wenn l ≥ r dann zurück",
    "  links := falsch;  rechts := falsch;  i := l;  j := r",
    "  wiederhole",
    "    solange x > feld[i] und i ≠ j",
    "      wenn i ≠ l und feld[i-1] > feld[i] dann",
    "        tausche feld[i-1] und feld[i];  links := wahr",
    "      i := i + 1",
    "    solange x ≤ feld[j] und j ≠ i",
    "      wenn j ≠ r und feld[j] > feld[j+1] dann",
    "        tausche feld[j+1] und feld[j];  rechts := wahr",
    "      j := j - 1",
    "    wenn i ≠ j dann tausche feld[j] und feld[i]",
    "  bis i = j",
    "  vergleiche feld[j] mit x (nie kleiner)",
    "  wenn j ≠ r und feld[j] > feld[j+1] dann",
    "    tausche feld[j] und feld[j+1];  rechts := wahr",
    "  wenn i - l > 2 und links dann",
    "    wenn i - l = 3 dann",
    "      wenn feld[l] > feld[l+1] dann tausche feld[l+1] und feld[l]",
    "    sonst BSort(l, i-2, feld[(l + i - 2) div 2])",
    "  wenn r - j + 1 > 2 und rechts dann",
    "    wenn r - j + 1 = 3 dann",
    "      wenn feld[j+1] > feld[j+2] dann tausche feld[j+1] und feld[j+2]",
    "    sonst BSort(j+1, r, feld[(r + j + 1) div 2])",
    "Ende",
}};
inline constexpr std::array<std::string_view, 2> kBSortVariables{{"i", "j"}};

template <ElementOperations Run>
void BSort(Run& run, int32_t l, int32_t r, int32_t x) {
  enum : int32_t { kI, kJ };
  run.Line(1);
  run.Tell(Marker::kCall, l, r, x);
  run.Tell(Marker::kPivot, x);
  run.Line(2);
  if (run.StoppedAtYieldPoint()) {
    run.Tell(Marker::kReturn, l, r);
    return;
  }
  run.Line(3);
  if (l >= r) {
    run.Tell(Marker::kReturn, l, r);
    return;
  }
  bool leftExchanged = false;
  bool rightExchanged = false;
  int32_t i = l;
  int32_t j = r;
  run.Line(4);
  run.Tell(Marker::kVariable, kI, i);
  run.Tell(Marker::kVariable, kJ, j);
  for (;;) {
    while (x > run.feld[i] && i != j) {
      run.Line(6);
      run.ComparedWithHeld(i, x, Role::kScan, Role::kPivot);
      if (i != l) {
        run.Line(7);
        run.Compared(i - 1, i);
        if (run.feld[i - 1] > run.feld[i]) {
          run.Line(8);
          run.Exchange(i - 1, i);
          leftExchanged = true;
        }
      }
      ++i;
      run.Line(9);
      run.Tell(Marker::kVariable, kI, i);
    }
    while (x <= run.feld[j] && j != i) {
      run.Line(10);
      run.ComparedWithHeld(j, x, Role::kScan, Role::kPivot);
      if (j != r) {
        run.Line(11);
        run.Compared(j, j + 1);
        if (run.feld[j] > run.feld[j + 1]) {
          run.Line(12);
          run.Exchange(j + 1, j);
          rightExchanged = true;
        }
      }
      --j;
      run.Line(13);
      run.Tell(Marker::kVariable, kJ, j);
    }
    if (i == j) break;
    run.Line(14);
    run.Exchange(j, i);
  }
  // The scans met: the element there is not below the pivot, which counts as one comparison.
  run.Line(16);
  run.ComparedWithHeld(j, x, Role::kScan, Role::kPivot);
  if (j != r) {
    run.Line(17);
    run.Compared(j, j + 1);
    if (run.feld[j] > run.feld[j + 1]) {
      run.Line(18);
      run.Exchange(j, j + 1);
      rightExchanged = true;
    }
  }
  // Positions i - 1 and j = i are final; a side whose scan never exchanged is sorted already.
  run.Line(19);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPivotPlaced));
  if (i - l > 2 && leftExchanged) {
    if (i - l == 3) {
      run.Line(21);
      run.Compared(l, l + 1);
      if (run.feld[l] > run.feld[l + 1]) run.Exchange(l + 1, l);
    } else {
      BSort(run, l, i - 2, run.feld[(l + i - 2) / 2]);
    }
  }
  if (r - j + 1 > 2 && rightExchanged) {
    if (r - j + 1 == 3) {
      run.Line(25);
      run.Compared(j + 1, j + 2);
      if (run.feld[j + 1] > run.feld[j + 2]) run.Exchange(j + 1, j + 2);
    } else {
      BSort(run, j + 1, r, run.feld[(r + j + 1) / 2]);
    }
  }
  run.Line(27);
  run.Tell(Marker::kReturn, l, r);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void BSortWhole(Run& run) {
  // Split at the value in the middle of the value set.
  BSort(run, 1, run.anzahl, run.feld[(run.anzahl + 1) / 2]);
}
