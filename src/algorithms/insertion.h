// SPDX-License-Identifier: GPL-3.0-or-later
// Three insertion sorts, which move values one at a time, and Select-Sort, which exchanges two at
// a time. Shell-Sort dispatches messages after every insertion, the others once per pass; an
// insertion always ends with its held value placed, so a stop never loses one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "algorithms/shell_gap.h"
#include "platform/inlining.h"
#include "run/element_operations.h"

// Insert-Sort's pseudo-code and the variables a watched run tells, numbered by their place.
struct InsertSortCode {
  static constexpr std::array<std::string_view, 10> kLines{
      "für i := 2 bis n",                             // 1
      "  x := feld[i]",                               // 2
      "  feld[0] := x  { Wächter }",                  // 3
      "  j := i - 1",                                 // 4
      "  solange x < feld[j]  { jeder Test zählt }",  // 5
      "    feld[j + 1] := feld[j]",                   // 6
      "    j := j - 1",                               // 7
      "  Ende",                                       // 8
      "  feld[j + 1] := x",                           // 9
      "Ende",                                         // 10
  };
  static constexpr std::array<std::string_view, 3> kVariables{"i", "x", "j"};
  enum Variable : int32_t { kI, kX, kJ };
};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void InsertSort(Run& run) {
  using Code = InsertSortCode;
  const int32_t n = run.anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    run.Tell(Marker::kPass, i - 1);
    // The part the held value goes into, which its line spans.
    run.Tell(Marker::kOrdered, 1, i - 1);
    run.Tell(Marker::kVariable, Code::kI, i);
    run.Line(2);
    const int32_t x = run.Take(i);
    run.Tell(Marker::kVariable, Code::kX, x);
    // The sentinel slot: with x in position 0 the shift loop stops there at the latest, so it
    // needs no bound test. The last sentinel stays there after the run.
    run.Line(3);
    run.Place(0, x);
    int32_t j = i - 1;
    run.Tell(Marker::kVariable, Code::kJ, j);
    run.Line(5);
    run.ComparedWithHeld(j, x, Role::kScan, Role::kHeld);
    while (x < run.feld[j]) {
      run.Line(6);
      run.Move(j + 1, j);
      --j;
      run.Tell(Marker::kVariable, Code::kJ, j);
      run.Line(5);
      run.ComparedWithHeld(j, x, Role::kScan, Role::kHeld);
    }
    run.Line(9);
    run.Place(j + 1, x);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
  }
  run.Tell(Marker::kFinal, 1, n);
}

// Binary Insert-Sort's pseudo-code and the variables a watched run tells.
struct InsertSortBinaryCode {
  static constexpr std::array<std::string_view, 17> kLines{
      "für i := 2 bis n",                                       // 1
      "  x := feld[i]",                                         // 2
      "  lo := 1; hi := i - 1",                                 // 3
      "  zähle einen Vergleich  { für die Suche als Ganzes }",  // 4
      "  solange lo ≤ hi",                                      // 5
      "    mid := (lo + hi) div 2",                             // 6
      "    wenn feld[mid] > x dann  { zählt }",                 // 7
      "      hi := mid - 1",                                    // 8
      "    sonst",                                              // 9
      "      lo := mid + 1",                                    // 10
      "    Ende",                                               // 11
      "  Ende",                                                 // 12
      "  für k := i - 1 abwärts bis lo",                        // 13
      "    feld[k + 1] := feld[k]",                             // 14
      "  Ende",                                                 // 15
      "  feld[lo] := x",                                        // 16
      "Ende",                                                   // 17
  };
  static constexpr std::array<std::string_view, 6> kVariables{"i", "x", "lo", "hi", "mid", "k"};
  enum Variable : int32_t { kI, kX, kLo, kHi, kMid, kK };
};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void InsertSortBinary(Run& run) {
  using Code = InsertSortBinaryCode;
  const int32_t n = run.anzahl;
  for (int32_t i = 2; i <= n; ++i) {
    run.Tell(Marker::kPass, i - 1);
    run.Tell(Marker::kOrdered, 1, i - 1);
    run.Tell(Marker::kVariable, Code::kI, i);
    run.Line(2);
    const int32_t x = run.Take(i);
    run.Tell(Marker::kVariable, Code::kX, x);
    int32_t lo = 1;
    int32_t hi = i - 1;
    run.Tell(Marker::kVariable, Code::kLo, lo);
    run.Tell(Marker::kVariable, Code::kHi, hi);
    run.Tell(Marker::kSearch, lo, hi);
    // Counted for the search as a whole: it compares nothing, so a watched run shows no picture.
    run.Line(4);
    run.Counted();
    while (lo <= hi) {
      const int32_t mid = (lo + hi) / 2;
      run.Tell(Marker::kVariable, Code::kMid, mid);
      // x still stands at position i while the search looks for its place.
      run.Line(7);
      run.Compared(mid, i, Role::kScan, Role::kHeld);
      // Equal values go right, so x lands behind every value equal to it.
      if (run.feld[mid] > x) {
        hi = mid - 1;
        run.Tell(Marker::kVariable, Code::kHi, hi);
      } else {
        lo = mid + 1;
        run.Tell(Marker::kVariable, Code::kLo, lo);
      }
      run.Tell(Marker::kSearch, lo, hi);
    }
    for (int32_t k = i - 1; k >= lo; --k) {
      run.Tell(Marker::kVariable, Code::kK, k);
      run.Line(14);
      run.Move(k + 1, k);
    }
    run.Line(16);
    run.Place(lo, x);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
  }
  run.Tell(Marker::kFinal, 1, n);
}

// Shell-Sort's pseudo-code and the variables a watched run tells. The program's test of h <= 1
// before the first gap and its test of h > 1 after each pass make one loop.
struct ShellSortCode {
  static constexpr std::array<std::string_view, 13> kLines{
      "h := n",                                                       // 1
      "solange h > 1",                                                // 2
      "  wenn h < 5 dann h := 1 sonst h := (5 * h - 1) div 11",       // 3
      "  für i := n - h abwärts bis 1",                               // 4
      "    x := feld[i]",                                             // 5
      "    j := i + h",                                               // 6
      "    solange j ≤ n und feld[j] < x  { zählt nur, wenn wahr }",  // 7
      "      feld[j - h] := feld[j]",                                 // 8
      "      j := j + h",                                             // 9
      "    Ende",                                                     // 10
      "    feld[j - h] := x",                                         // 11
      "  Ende",                                                       // 12
      "Ende",                                                         // 13
  };
  static constexpr std::array<std::string_view, 4> kVariables{"h", "i", "x", "j"};
  enum Variable : int32_t { kH, kI, kX, kJ };
};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void ShellSort(Run& run) {
  using Code = ShellSortCode;
  const int32_t n = run.anzahl;
  int32_t h = n;
  run.Tell(Marker::kVariable, Code::kH, h);
  if (h <= 1) return;
  // A pass is the insertions of one gap; only a watcher counts them.
  int32_t pass = 0;
  do {
    h = NextShellGap(h);
    ++pass;
    run.Tell(Marker::kPass, pass);
    run.Tell(Marker::kGap, h);
    run.Tell(Marker::kVariable, Code::kH, h);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kNewGap));
    // Elements are taken from right to left, each inserted into the ordered chain to its right.
    for (int32_t i = n - h; i >= 1; --i) {
      run.Tell(Marker::kVariable, Code::kI, i);
      run.Line(5);
      const int32_t x = run.Take(i);
      run.Tell(Marker::kVariable, Code::kX, x);
      int32_t j = i + h;
      run.Tell(Marker::kVariable, Code::kJ, j);
      // Only a comparison that moves a value counts; the one that ends the chain does not.
      while (j <= n && run.feld[j] < x) {
        run.Line(7);
        run.ComparedWithHeld(j, x, Role::kScan, Role::kHeld);
        run.Line(8);
        run.Move(j - h, j);
        j += h;
        run.Tell(Marker::kVariable, Code::kJ, j);
      }
      run.Line(11);
      run.Place(j - h, x);
      if (run.StoppedAtYieldPoint()) return;
    }
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
  } while (h > 1);
  run.Tell(Marker::kFinal, 1, n);
}

// Select-Sort's pseudo-code and the variables a watched run tells.
struct SelectSortCode {
  static constexpr std::array<std::string_view, 11> kLines{
      "für i := 1 bis n",                      // 1
      "  m := feld[i]",                        // 2
      "  k := i",                              // 3
      "  für j := n abwärts bis i + 1",        // 4
      "    wenn m > feld[j] dann  { zählt }",  // 5
      "      k := j",                          // 6
      "      m := feld[j]",                    // 7
      "    Ende",                              // 8
      "  Ende",                                // 9
      "  tausche feld[i] und feld[k]",         // 10
      "Ende",                                  // 11
  };
  static constexpr std::array<std::string_view, 4> kVariables{"i", "m", "k", "j"};
  enum Variable : int32_t { kI, kM, kK, kJ };
};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void SelectSort(Run& run) {
  using Code = SelectSortCode;
  const int32_t n = run.anzahl;
  for (int32_t i = 1; i <= n; ++i) {
    run.Tell(Marker::kPass, i);
    run.Tell(Marker::kFinal, 1, i - 1);
    run.Tell(Marker::kVariable, Code::kI, i);
    int32_t m = run.feld[i];
    int32_t k = i;
    run.Tell(Marker::kVariable, Code::kM, m);
    run.Tell(Marker::kVariable, Code::kK, k);
    // From the right with a strict test: the rightmost of equal smallest values is chosen, and
    // position i keeps k = i when it already holds the smallest.
    for (int32_t j = n; j >= i + 1; --j) {
      run.Tell(Marker::kVariable, Code::kJ, j);
      // m, the smallest so far, stands at position k.
      run.Line(5);
      run.Compared(k, j, Role::kMinimum, Role::kScan);
      if (m > run.feld[j]) {
        k = j;
        m = run.feld[j];
        run.Tell(Marker::kVariable, Code::kK, k);
        run.Tell(Marker::kVariable, Code::kM, m);
      }
    }
    // Every pass exchanges, k = i included, so every pass counts 2.
    run.Line(10);
    run.Exchange(i, k);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
  }
  run.Tell(Marker::kFinal, 1, n);
}
