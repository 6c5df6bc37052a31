// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstdint>

#include "run/comparison.h"
#include "run/marker.h"

// What an algorithm is written against: the value array and its count, the element operations,
// the counted comparisons and the yield points of the run it works for. Every algorithm is one
// function template over it (algorithms/), and each backing (RunLoop's instances) decides what
// an operation does besides moving values: count, draw into the plot, or tell a watched run's log.
//
// The element operations are the only way an algorithm changes feld among the values of the set:
// - Exchange(i, j): the values at i and j change places (2 moves, also for i = j).
// - ExchangeByCall(i, j): the same, as a call, where a loop measured slower with it inlined.
// - Place(k, v): v, a value the algorithm holds, goes to position k (1 move).
// - Move(to, from): the value at `from` goes to position `to` as well (1 move).
// - Take(i): the value at i, which the algorithm takes into hand; changes and counts nothing.
// - Redraw(k): the mark of position k drawn again, where erasures of its neighbours notched it.
// The comparisons only count: the algorithm looks at feld itself, and tells of each comparison
// that counts, with what each side is to it (Role). Counted() counts one that names no position.
// A yield point may dispatch messages, so feld and anzahl are read afresh after one.
//
// For a watcher, and for nothing else: Tell(marker, a, b, c) says what the algorithm knows from
// here on (see Marker), and Line(n) names the line of the algorithm's pseudo-code that the
// comparisons and moves after it carry out. A backing that nobody watches does nothing with
// either, so their figures must be plain expressions of what the algorithm has at hand.
template <typename Run>
concept ElementOperations = requires(Run& run, int32_t i, int32_t v, Role role, Marker marker) {
  { run.feld[i] } -> std::convertible_to<int32_t>;
  { run.anzahl } -> std::convertible_to<int32_t>;
  run.Exchange(i, i);
  run.ExchangeByCall(i, i);
  run.Place(i, v);
  run.Move(i, i);
  { run.Take(i) } -> std::same_as<int32_t>;
  run.Redraw(i);
  run.Compared(i, i, role, role);
  run.Compared(i, i);
  run.ComparedWithHeld(i, v, role, role);
  run.ComparedWithHeld(i, v);
  run.Counted();
  // A yield point that tells whether the run is to stop, one that does not, and the plain test.
  { run.StoppedAtYieldPoint() } -> std::same_as<bool>;
  run.PassYieldPoint();
  { run.Stopped() } -> std::same_as<bool>;
  // The host's full repaint of the plot from the values as they are.
  run.RepaintDuringRun();
  // Stooge-Sort's watch over the calls that pass no yield point (see StoogeSilence).
  run.StartSilenceWatch();
  { run.SilenceOverdue() } -> std::same_as<bool>;
  run.NoteYieldPointInSilence();
  run.Tell(marker, i, i, i);
  run.Tell(marker, i);
  run.Line(1);
};
