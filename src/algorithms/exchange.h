// SPDX-License-Identifier: GPL-3.0-or-later
// Four sorts that change the value set only by exchanging two elements. Each dispatches messages
// once per pass (Shaker-Sort once per double pass) and returns there when a stop is requested.
//
// Each algorithm's pseudo-code stands above it: a watched run names its lines by number, from 1
// (Line), and its variables by their place in the list (Marker::kVariable).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/inlining.h"
#include "run/element_operations.h"

inline constexpr std::array<std::string_view, 7> kJumpSortCode{{
    "für b := n abwärts bis 2",
    "  m := 1",
    "  für j := 1 bis b-1",
    "    wenn feld[j+1] < feld[m] dann",
    "      tausche feld[j+1] und feld[m]",
    "    m := j+1",
    "  tausche feld[m] und feld[b]",
}};
inline constexpr std::array<std::string_view, 3> kJumpSortVariables{{"b", "m", "j"}};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void JumpSort(Run& run) {
  enum : int32_t { kB, kM, kJ };
  const int32_t n = run.anzahl;
  for (int32_t b = n; b >= 2; --b) {
    run.Line(1);
    run.Tell(Marker::kPass, n - b + 1);
    run.Tell(Marker::kVariable, kB, b);
    int32_t m = 1;
    run.Line(2);
    run.Tell(Marker::kVariable, kM, m);
    for (int32_t j = 1; j <= b - 1; ++j) {
      run.Line(3);
      run.Tell(Marker::kVariable, kJ, j);
      run.Line(4);
      run.Compared(j + 1, m);
      if (run.feld[j + 1] < run.feld[m]) {
        run.Line(5);
        run.Exchange(j + 1, m);
      }
      m = j + 1;
      run.Line(6);
      run.Tell(Marker::kVariable, kM, m);
    }
    // m has walked up to b, so this exchanges position b with itself: it only redraws the mark
    // of the pass's largest value, and it still counts as an exchange.
    run.Line(7);
    run.Exchange(m, b);
    // Position b holds the largest of 1..b.
    run.Tell(Marker::kFinal, b, n);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
  }
  // The smallest value is left at 1. Told here, not in the last pass: an expression that picks
  // the last pass out changes how the compiler lays out the instances nobody watches.
  run.Tell(Marker::kFinal, 1, n);
}

inline constexpr std::array<std::string_view, 4> kRippleSortCode{{
    "für i := 1 bis n",
    "  für j := 1 bis n-1",
    "    wenn feld[i] ≤ feld[j] dann",
    "      tausche feld[i] und feld[j]",
}};
inline constexpr std::array<std::string_view, 2> kRippleSortVariables{{"i", "j"}};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void RippleSort(Run& run) {
  enum : int32_t { kI, kJ };
  const int32_t n = run.anzahl;
  for (int32_t i = 1; i <= n; ++i) {
    run.Line(1);
    run.Tell(Marker::kPass, i);
    run.Tell(Marker::kVariable, kI, i);
    // The scan stops short of position n, whose value only the last pass inserts; for j = i the
    // test holds, so each earlier pass exchanges position i with itself.
    for (int32_t j = 1; j <= n - 1; ++j) {
      run.Line(2);
      run.Tell(Marker::kVariable, kJ, j);
      run.Line(3);
      run.Compared(i, j, Role::kFixed, Role::kScan);
      if (run.feld[i] <= run.feld[j]) {
        run.Line(4);
        run.Exchange(i, j);
      }
    }
    // In order, but not final: a later pass may still put a smaller value in front.
    run.Tell(Marker::kOrdered, 1, i);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
  }
}

// The list item's run sorts the whole value set, lo = 1 and hi = n, as the code reads.
inline constexpr std::array<std::string_view, 4> kSimpleSortCode{{
    "für b := n abwärts bis 2",
    "  für j := 1 bis b-1",
    "    wenn feld[j] ≥ feld[b] dann",
    "      tausche feld[j] und feld[b]",
}};
inline constexpr std::array<std::string_view, 2> kSimpleSortVariables{{"b", "j"}};

// Over positions lo..hi; the list item's runs the whole value set.
template <ElementOperations Run>
SORT_ALWAYS_INLINE void SimpleSort(Run& run, int32_t lo, int32_t hi) {
  enum : int32_t { kB, kJ };
  for (int32_t b = hi; b >= lo + 1; --b) {
    run.Line(1);
    run.Tell(Marker::kPass, hi - b + 1);
    run.Tell(Marker::kVariable, kB, b);
    for (int32_t j = lo; j <= b - 1; ++j) {
      run.Line(2);
      run.Tell(Marker::kVariable, kJ, j);
      run.Line(3);
      run.Compared(j, b, Role::kScan, Role::kFixed);
      if (run.feld[j] >= run.feld[b]) {
        run.Line(4);
        run.Exchange(j, b);
      }
    }
    // Position b holds the largest of lo..b.
    run.Tell(Marker::kFinal, b, hi);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
  }
  // The smallest value is left at lo.
  run.Tell(Marker::kFinal, lo, hi);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void SimpleSortWhole(Run& run) {
  SimpleSort(run, 1, run.anzahl);
}

inline constexpr std::array<std::string_view, 14> kShakerSortCode{{
    "l := 2; r := n; k := n",
    "wiederhole",
    "  getauscht := falsch",
    "  für j := r abwärts bis l",
    "    wenn feld[j-1] > feld[j] dann",
    "      tausche feld[j-1] und feld[j]",
    "      k := j; getauscht := wahr",
    "  l := k+1",
    "  für j := l bis r",
    "    wenn feld[j-1] > feld[j] dann",
    "      tausche feld[j-1] und feld[j]",
    "      k := j; getauscht := wahr",
    "  r := k-1",
    "bis l > r oder nicht getauscht",
}};
inline constexpr std::array<std::string_view, 5> kShakerSortVariables{
    {"l", "r", "k", "j", "getauscht"}};

template <ElementOperations Run>
SORT_ALWAYS_INLINE void ShakerSort(Run& run) {
  enum : int32_t { kL, kR, kK, kJ, kExchanged };
  // The bounds and the last exchange position carry over from one double pass to the next, so
  // a sweep without exchange narrows the range from an earlier sweep's last exchange.
  int32_t l = 2;
  int32_t r = run.anzahl;
  int32_t k = run.anzahl;
  run.Line(1);
  run.Tell(Marker::kVariable, kL, l);
  run.Tell(Marker::kVariable, kR, r);
  run.Tell(Marker::kVariable, kK, k);
  // A sweep compares the pairs (j - 1, j) for j in l..r, so it spans l - 1..r; the values
  // outside are final, the smallest in front and the largest at the end.
  run.Tell(Marker::kBounds, l - 1, r, -1);
  for (int32_t pass = 1;; ++pass) {
    run.Line(2);
    run.Tell(Marker::kPass, pass);
    bool exchanged = false;
    run.Line(3);
    run.Tell(Marker::kVariable, kExchanged, 0);
    for (int32_t j = r; j >= l; --j) {
      run.Line(4);
      run.Tell(Marker::kVariable, kJ, j);
      run.Line(5);
      run.Compared(j - 1, j);
      if (run.feld[j - 1] > run.feld[j]) {
        run.Line(6);
        run.Exchange(j - 1, j);
        k = j;
        exchanged = true;
        run.Line(7);
        run.Tell(Marker::kVariable, kK, k);
        run.Tell(Marker::kVariable, kExchanged, 1);
      }
    }
    l = k + 1;
    run.Line(8);
    run.Tell(Marker::kVariable, kL, l);
    run.Tell(Marker::kBounds, l - 1, r, 1);
    for (int32_t j = l; j <= r; ++j) {
      run.Line(9);
      run.Tell(Marker::kVariable, kJ, j);
      run.Line(10);
      run.Compared(j - 1, j);
      if (run.feld[j - 1] > run.feld[j]) {
        run.Line(11);
        run.Exchange(j - 1, j);
        k = j;
        exchanged = true;
        run.Line(12);
        run.Tell(Marker::kVariable, kK, k);
        run.Tell(Marker::kVariable, kExchanged, 1);
      }
    }
    r = k - 1;
    run.Line(13);
    run.Tell(Marker::kVariable, kR, r);
    run.Tell(Marker::kBounds, l - 1, r, -1);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
    if (l > r || !exchanged) return;
  }
}
