// SPDX-License-Identifier: GPL-3.0-or-later
// Heap-Sort and Heapsort (Bottom-Up) build a max-heap rooted at position 1 (children of k at 2k
// and 2k + 1), then move the root to the end of the shrinking heap and sift the new root down.
// They differ only in the sift. Their yield points lie between complete sifts, where feld holds
// every value exactly once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/inlining.h"
#include "run/element_operations.h"

// Heap-Sort's pseudo-code, its sift written out after it, and the variables a watched run tells,
// numbered by their place.
struct HeapSortCode {
  static constexpr std::array<std::string_view, 26> kLines{
      "l := n div 2 + 1",                                             // 1
      "r := n",                                                       // 2
      "solange l > 1",                                                // 3
      "  l := l - 1",                                                 // 4
      "  versickern(l, r)",                                           // 5
      "Ende",                                                         // 6
      "solange r > 1",                                                // 7
      "  tausche feld[1] und feld[r]",                                // 8
      "  r := r - 1",                                                 // 9
      "  versickern(l, r)",                                           // 10
      "Ende",                                                         // 11
      "prozedur versickern(l, r)",                                    // 12
      "  i := l",                                                     // 13
      "  j := 2 * i",                                                 // 14
      "  x := feld[i]",                                               // 15
      "  solange j ≤ r",                                              // 16
      "    wenn j < r dann",                                          // 17
      "      wenn feld[j] < feld[j + 1] dann j := j + 1  { zählt }",  // 18
      "    Ende",                                                     // 19
      "    wenn feld[j] ≤ x dann verlasse die Schleife  { zählt }",   // 20
      "    feld[i] := feld[j]",                                       // 21
      "    i := j",                                                   // 22
      "    j := 2 * i",                                               // 23
      "  Ende",                                                       // 24
      "  feld[i] := x",                                               // 25
      "Ende",                                                         // 26
  };
  static constexpr std::array<std::string_view, 5> kVariables{"l", "r", "i", "j", "x"};
  enum Variable : int32_t { kL, kR, kI, kJ, kX };
};

// Walks down from l along the larger child while that child exceeds the sifted value; the
// final Place writes the sifted value into the hole, and is made even when nothing moved.
template <ElementOperations Run>
SORT_ALWAYS_INLINE void SiftDown(Run& run, int32_t l, int32_t r) {
  using Code = HeapSortCode;
  int32_t i = l;
  int32_t j = 2 * i;
  run.Tell(Marker::kVariable, Code::kI, i);
  run.Tell(Marker::kVariable, Code::kJ, j);
  run.Line(15);
  const int32_t x = run.Take(i);
  run.Tell(Marker::kVariable, Code::kX, x);
  while (j <= r) {
    if (j < r) {
      run.Line(18);
      run.Compared(j, j + 1, Role::kChild, Role::kChild);
      if (run.feld[j] < run.feld[j + 1]) {
        ++j;
        run.Tell(Marker::kVariable, Code::kJ, j);
      }
    }
    run.Line(20);
    run.ComparedWithHeld(j, x, Role::kChild, Role::kParent);
    if (run.feld[j] <= x) break;
    run.Line(21);
    run.Move(i, j);
    i = j;
    j = 2 * i;
    run.Tell(Marker::kVariable, Code::kI, i);
    run.Tell(Marker::kVariable, Code::kJ, j);
  }
  run.Line(25);
  run.Place(i, x);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void HeapSort(Run& run) {
  using Code = HeapSortCode;
  int32_t l = run.anzahl / 2 + 1;
  int32_t r = run.anzahl;
  run.Tell(Marker::kVariable, Code::kL, l);
  run.Tell(Marker::kVariable, Code::kR, r);
  while (l > 1) {
    --l;
    run.Tell(Marker::kVariable, Code::kL, l);
    run.Tell(Marker::kHeap, l, r, 0);
    SiftDown(run, l, r);
    if (run.StoppedAtYieldPoint()) return;
  }
  run.Tell(Marker::kHeap, 1, r, 1);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kHeapBuilt));
  while (r > 1) {
    run.Line(8);
    run.Exchange(1, r);
    --r;
    run.Tell(Marker::kVariable, Code::kR, r);
    run.Tell(Marker::kHeap, 1, r, 1);
    run.Tell(Marker::kFinal, r + 1, run.anzahl);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kTakenOff));
    SiftDown(run, l, r);
    if (run.StoppedAtYieldPoint()) return;
  }
  // The last value left on the heap is the smallest.
  run.Tell(Marker::kHeap, 1, 0, 1);
  run.Tell(Marker::kFinal, 1, run.anzahl);
}

// Heapsort (Bottom-Up)'s pseudo-code, its sift written out after it, and the variables a watched
// run tells.
struct HeapSortBottomUpCode {
  static constexpr std::array<std::string_view, 30> kLines{
      "für k := n div 2 abwärts bis 1",                          // 1
      "  versickern(k, n)",                                      // 2
      "Ende",                                                    // 3
      "für k := n abwärts bis 2",                                // 4
      "  tausche feld[1] und feld[k]",                           // 5
      "  versickern(1, k - 1)",                                  // 6
      "Ende",                                                    // 7
      "prozedur versickern(l, r)",                               // 8
      "  j := l",                                                // 9
      "  solange 2 * j < r",                                     // 10
      "    wenn feld[2 * j] > feld[2 * j + 1] dann  { zählt }",  // 11
      "      j := 2 * j",                                        // 12
      "    sonst",                                               // 13
      "      j := 2 * j + 1",                                    // 14
      "    Ende",                                                // 15
      "  Ende",                                                  // 16
      "  wenn 2 * j = r dann j := r",                            // 17
      "  solange feld[l] > feld[j]  { zählt nur, wenn wahr }",   // 18
      "    j := j div 2",                                        // 19
      "  Ende",                                                  // 20
      "  x := feld[j]",                                          // 21
      "  feld[j] := feld[l]",                                    // 22
      "  j := j div 2",                                          // 23
      "  solange j ≥ l",                                         // 24
      "    t := feld[j]",                                        // 25
      "    feld[j] := x",                                        // 26
      "    x := t",                                              // 27
      "    j := j div 2",                                        // 28
      "  Ende",                                                  // 29
      "Ende",                                                    // 30
  };
  static constexpr std::array<std::string_view, 6> kVariables{"k", "l", "r", "j", "x", "t"};
  enum Variable : int32_t { kK, kL, kR, kJ, kX, kT };
};

// Finds the leaf at the end of the larger-child path without looking at the sifted value,
// climbs back to where that value belongs, then rotates the path above it one level up.
template <ElementOperations Run>
SORT_ALWAYS_INLINE void SiftDownBottomUp(Run& run, int32_t l, int32_t r) {
  using Code = HeapSortBottomUpCode;
  run.Tell(Marker::kVariable, Code::kL, l);
  run.Tell(Marker::kVariable, Code::kR, r);
  int32_t j = l;
  run.Tell(Marker::kVariable, Code::kJ, j);
  while (2 * j < r) {
    run.Line(11);
    run.Compared(2 * j, 2 * j + 1, Role::kChild, Role::kChild);
    j = run.feld[2 * j] > run.feld[2 * j + 1] ? 2 * j : 2 * j + 1;
    run.Tell(Marker::kVariable, Code::kJ, j);
  }
  if (2 * j == r) {
    j = r;
    run.Tell(Marker::kVariable, Code::kJ, j);
  }
  // The comparison that ends the climb is not counted; at j = l it ends at the latest.
  while (run.feld[l] > run.feld[j]) {
    run.Line(18);
    run.Compared(l, j, Role::kRoot, Role::kPath);
    j /= 2;
    run.Tell(Marker::kVariable, Code::kJ, j);
  }
  run.Line(21);
  int32_t x = run.Take(j);
  run.Tell(Marker::kVariable, Code::kX, x);
  run.Line(22);
  run.Move(j, l);
  for (j /= 2; j >= l; j /= 2) {
    run.Tell(Marker::kVariable, Code::kJ, j);
    run.Line(25);
    const int32_t t = run.Take(j);
    run.Tell(Marker::kVariable, Code::kT, t);
    run.Line(26);
    run.Place(j, x);
    x = t;
    run.Tell(Marker::kVariable, Code::kX, x);
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void HeapSortBottomUp(Run& run) {
  using Code = HeapSortBottomUpCode;
  // The construction has no yield point: a stop request waits until the heap is complete.
  for (int32_t k = run.anzahl / 2; k >= 1; --k) {
    run.Tell(Marker::kVariable, Code::kK, k);
    run.Tell(Marker::kHeap, k, run.anzahl, 0);
    SiftDownBottomUp(run, k, run.anzahl);
  }
  run.Tell(Marker::kHeap, 1, run.anzahl, 1);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kHeapBuilt));
  if (run.StoppedAtYieldPoint()) return;
  for (int32_t k = run.anzahl; k >= 2; --k) {
    run.Tell(Marker::kVariable, Code::kK, k);
    run.Line(5);
    run.Exchange(1, k);
    run.Tell(Marker::kHeap, 1, k - 1, 1);
    run.Tell(Marker::kFinal, k, run.anzahl);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kTakenOff));
    SiftDownBottomUp(run, 1, k - 1);
    if (run.StoppedAtYieldPoint()) return;
  }
  // The last value left on the heap is the smallest.
  run.Tell(Marker::kHeap, 1, 0, 1);
  run.Tell(Marker::kFinal, 1, run.anzahl);
}
