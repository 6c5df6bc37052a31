// SPDX-License-Identifier: GPL-3.0-or-later
// Comb-Sort, Stooge-Sort, Bitonic-Sort and Oet-Sort: their comparisons follow a fixed scheme of
// distances or pairs, not the values found. Comb-, Stooge- and Oet-Sort exchange by call, the
// others inline; each as it measured faster, pinned to one core in alternating rounds against the
// other shape.
//
// Each algorithm's pseudo-code stands above it: a watched run names its lines by number, from 1
// (Line), and its variables by their place in the list (Marker::kVariable).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "algorithms/comb_gap.h"
#include "data/value_set.h"
#include "platform/extended.h"
#include "platform/inlining.h"
#include "run/element_operations.h"
#include "run/step.h"

inline constexpr std::array<std::string_view, 9> kCombSortCode{{
    "gap := n",
    "wiederhole",
    "  gap := gap / 1,4 abgeschnitten, mindestens 1",
    "  sortiert := wahr",
    "  für i := 1 bis n - gap",
    "    wenn feld[i+gap] < feld[i] dann",
    "      tausche feld[i] und feld[i+gap];  sortiert := falsch",
    "  Nachrichten verarbeiten; wenn stop dann Ende",
    "bis sortiert und gap = 1",
}};
inline constexpr std::array<std::string_view, 2> kCombSortVariables{{"gap", "i"}};

// With the shrink factor `factor`; the list item's is 1.4, a double as the item gives it.
template <ElementOperations Run>
SORT_ALWAYS_INLINE void CombSort(Run& run, double factor) {
  enum : int32_t { kGapVariable, kI };
  const int32_t n = run.anzahl;
  const Extended shrink = Extended::FromDouble(factor);
  int32_t gap = n;
  // Only a watcher reads the pass's number.
  int32_t pass = 0;
  bool sorted = false;
  run.Line(1);
  run.Tell(Marker::kVariable, kGapVariable, gap);
  do {
    const int32_t before = gap;
    gap = NextCombGap(gap, shrink);
    // The pass is told with its gap, which it begins by choosing.
    run.Line(3);
    if (gap != before) {
      run.Tell(Marker::kGap, gap);
      run.Tell(Marker::kVariable, kGapVariable, gap);
      run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kNewGap));
    }
    run.Tell(Marker::kPass, ++pass);
    sorted = true;
    for (int32_t i = 1; i <= n - gap; ++i) {
      run.Line(5);
      run.Tell(Marker::kVariable, kI, i);
      run.Line(6);
      run.Compared(i, i + gap);
      // By call: inlined, mode 1 took 1.13 times as long (mode 0 0.71).
      if (run.feld[i + gap] < run.feld[i]) {
        run.Line(7);
        run.ExchangeByCall(i, i + gap);
        sorted = false;
      }
    }
    run.Line(8);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
    if (run.StoppedAtYieldPoint()) return;
  } while (!sorted || gap != 1);
  // A pass at gap 1 without an exchange: every value stands at its place.
  run.Line(9);
  run.Tell(Marker::kFinal, 1, n);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void CombSortWhole(Run& run) {
  CombSort(run, 1.4);
}

inline constexpr std::array<std::string_view, 10> kStoogeSortCode{{
    "StoogeSort(i, j)",
    "  wenn stop dann zurück",
    "  wenn feld[i] > feld[j] dann",
    "    tausche feld[i] und feld[j];  Nachrichten verarbeiten",
    "  wenn j - i + 1 ≥ 3 dann",
    "    t := (j - i + 1) div 3",
    "    StoogeSort(i, j - t)",
    "    StoogeSort(i + t, j)",
    "    StoogeSort(i, j - t)",
    "Ende",
}};
inline constexpr std::array<std::string_view, 1> kStoogeSortVariables{{"t"}};

// Declared inline: the compiler then inlines levels of the recursion into one frame, with which
// it measured 0.89 to 0.91 of the time of the build before (a frame a level: 1.10).
template <ElementOperations Run>
inline void StoogeSort(Run& run, int32_t i, int32_t j) {
  enum : int32_t { kT };
  if (run.Stopped()) return;
  // The call tells no third: any figure computed for it here changed how the compiler laid out
  // the unwatched instances (by 3 % in either mode), and t follows as a variable.
  run.Line(1);
  run.Tell(Marker::kCall, i, j);
  run.Line(3);
  run.Compared(i, j);
  const bool exchange = run.feld[i] > run.feld[j];
  // By call: inlined in this recursive frame, both modes took 1.37 times as long.
  run.Line(4);
  if (exchange) run.ExchangeByCall(i, j);
  // No stop test here: the next call looks at stop on entry.
  if (exchange || run.SilenceOverdue()) {
    run.PassYieldPoint();
    run.NoteYieldPointInSilence();
  }
  const int32_t length = j - i + 1;
  if (length < 3) {
    run.Line(10);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kRangeDone));
    run.Tell(Marker::kReturn, i, j);
    return;
  }
  const int32_t t = length / 3;
  run.Line(6);
  run.Tell(Marker::kVariable, kT, t);
  StoogeSort(run, i, j - t);
  run.Line(7);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kThirdDone));
  StoogeSort(run, i + t, j);
  run.Line(8);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kThirdDone));
  StoogeSort(run, i, j - t);
  run.Line(9);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kThirdDone));
  run.Line(10);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kRangeDone));
  run.Tell(Marker::kReturn, i, j);
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void StoogeSortWhole(Run& run) {
  run.StartSilenceWatch();
  StoogeSort(run, 1, run.anzahl);
}

// A Bitonic-Sort stopped between stages can leave padding inside the data and values of the set
// beyond it. Trades every padding value in 1..anzahl for a value of the set from anzahl + 1..a,
// by direct writes that are neither drawn nor counted; tells whether it moved anything. anzahl
// is read afresh because a regeneration inside the last yield point may have changed it, while
// partners come only from the padded range fixed at the start, so positions stay inside feld.
template <ElementOperations Run>
bool TradeBackPadding(Run& run, int32_t a) {
  bool traded = false;
  int32_t partner = run.anzahl + 1;
  for (int32_t p = 1; p <= run.anzahl; ++p) {
    if (run.feld[p] != kPaddingValue) continue;
    while (partner <= a && run.feld[partner] == kPaddingValue)
      ++partner;
    if (partner > a) break;
    std::swap(run.feld[p], run.feld[partner]);
    traded = true;
  }
  return traded;
}

template <ElementOperations Run>
void PadForBitonic(Run& run, int32_t a) {
  // A run started inside the yield point of a stopped Bitonic-Sort finds values of the set
  // beyond anzahl; padding over them would lose them, so they are traded back first.
  if (TradeBackPadding(run, a)) run.RepaintDuringRun();
  // The padding lies outside the data: written directly, neither drawn nor counted, and told to
  // a watcher, whose copy of the values no element operation brings it.
  for (int32_t p = run.anzahl + 1; p <= a; ++p)
    run.feld[p] = kPaddingValue;
  run.Line(2);
  run.Tell(Marker::kPadding, run.anzahl + 1, a);
}

template <ElementOperations Run>
void RestoreAfterStoppedBitonic(Run& run, int32_t a) {
  TradeBackPadding(run, a);
  // The direct writes were not drawn, so the whole plot is rebuilt.
  run.RepaintDuringRun();
}

inline constexpr std::array<std::string_view, 22> kBitonicSortCode{{
    "a := 1;  solange a < n: a := 2 · a",
    "feld[n+1] bis feld[a] := 32767 (Auffüllwerte)",
    "BitonicSort(1, a)",
    "BitonicSort(lo, hi)",
    "  s := 2",
    "  solange s ≤ hi - lo + 1",
    "    auf := wahr",
    "    für i := lo bis hi in Schritten von s",
    "      BitonicMerge(i, i + s - 1, auf)",
    "      Nachrichten verarbeiten; wenn stop dann zurück",
    "      auf := nicht auf",
    "    s := 2 · s",
    "Ende",
    "BitonicMerge(lo, hi, auf)",
    "  wenn lo ≥ hi dann zurück",
    "  m := (lo + hi) div 2;  d := m - lo + 1",
    "  für k := lo bis m",
    "    wenn (feld[k+d] < feld[k]) = auf dann",
    "      tausche feld[k] und feld[k+d]",
    "  BitonicMerge(lo, m, auf)",
    "  BitonicMerge(m + 1, hi, auf)",
    "Ende",
}};
inline constexpr std::array<std::string_view, 3> kBitonicSortVariables{{"s", "i", "k"}};

// A block of one position is merged already: its call tells nothing.
template <ElementOperations Run>
void BitonicMerge(Run& run, int32_t lo, int32_t hi, bool ascending) {
  enum : int32_t { kK = 2 };
  if (lo >= hi) return;
  run.Line(14);
  run.Tell(Marker::kCall, lo, hi, ascending ? 1 : 0);
  const int32_t m = (lo + hi) / 2;
  const int32_t d = m - lo + 1;
  for (int32_t i = lo; i <= m; ++i) {
    run.Line(17);
    run.Tell(Marker::kVariable, kK, i);
    run.Line(18);
    run.Compared(i, i + d);
    // A descending block also exchanges equal values: unchanged, but counted and redrawn.
    run.Line(19);
    if ((run.feld[i + d] < run.feld[i]) == ascending) run.Exchange(i, i + d);
  }
  BitonicMerge(run, lo, m, ascending);
  BitonicMerge(run, m + 1, hi, ascending);
  run.Line(22);
  run.Tell(Marker::kReturn, lo, hi);
}

template <ElementOperations Run>
void BitonicSort(Run& run, int32_t lo, int32_t hi) {
  enum : int32_t { kS, kI };
  for (int32_t s = 2; s <= hi - lo + 1; s *= 2) {
    run.Line(6);
    run.Tell(Marker::kStage, s);
    run.Tell(Marker::kVariable, kS, s);
    bool ascending = true;
    for (int32_t i = lo; i <= hi; i += s) {
      run.Line(8);
      run.Tell(Marker::kVariable, kI, i);
      BitonicMerge(run, i, i + s - 1, ascending);
      run.Line(10);
      if (run.StoppedAtYieldPoint()) return;
      ascending = !ascending;
    }
    run.Line(12);
    run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kStageDone));
  }
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void BitonicSortWhole(Run& run) {
  // The padded length: the least power of two that is not below anzahl.
  int32_t a = 1;
  while (a < run.anzahl)
    a *= 2;
  PadForBitonic(run, a);
  BitonicSort(run, 1, a);
  if (run.Stopped()) RestoreAfterStoppedBitonic(run, a);
}

inline constexpr std::array<std::string_view, 12> kOetSortCode{{
    "OetSort(lo, hi, k)",
    "  wenn lo > k dann zurück",
    "  OetSort(lo, hi, k - 1)",
    "  OetPass(lo + k mod 2, hi)",
    "  Nachrichten verarbeiten",
    "Ende",
    "OetPass(i, hi)",
    "  wenn stop oder hi ≤ i dann zurück",
    "  OetPass(i + 2, hi)",
    "  wenn feld[i] > feld[i+1] dann",
    "    tausche feld[i] und feld[i+1]",
    "Ende",
}};
inline constexpr std::array<std::string_view, 2> kOetSortVariables{{"k", "i"}};

template <ElementOperations Run>
void OetPass(Run& run, int32_t i, int32_t hi) {
  enum : int32_t { kI = 1 };
  if (run.Stopped()) return;
  if (hi <= i) return;
  // Recursing first compares the pairs of a pass from right to left.
  OetPass(run, i + 2, hi);
  run.Line(10);
  run.Tell(Marker::kVariable, kI, i);
  run.Compared(i, i + 1);
  // By call: inlined in this recursive frame, mode 0 took 1.64 times as long, mode 1 1.42.
  run.Line(11);
  if (run.feld[i] > run.feld[i + 1]) run.ExchangeByCall(i, i + 1);
}

// Declared inline, so that the compiler inlines levels of this recursion into one frame in every
// build: ThreadSanitizer's shadow stack holds 64Ki calls, which nested runs on 16000 values fill
// when each level is a frame of its own.
template <ElementOperations Run>
inline void OetSort(Run& run, int32_t lo, int32_t hi, int32_t k) {
  enum : int32_t { kK };
  if (lo > k) return;
  OetSort(run, lo, hi, k - 1);
  // Phase k compares the pairs from lo + k mod 2 on: odd positions or even ones.
  run.Line(4);
  run.Tell(Marker::kPhase, k, Step::kNone, (lo + k % 2) % 2);
  run.Tell(Marker::kVariable, kK, k);
  OetPass(run, lo + k % 2, hi);
  run.Line(5);
  run.Tell(Marker::kEvent, static_cast<int32_t>(Event::kPassDone));
  // No stop test: after a stop every remaining level still passes its yield point on its way out.
  run.PassYieldPoint();
}

template <ElementOperations Run>
SORT_ALWAYS_INLINE void OetSortWhole(Run& run) {
  OetSort(run, 1, run.anzahl, run.anzahl);
}
