// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What an algorithm tells a watcher it knows from here on: its pass, the part that is final or
// ordered, the range it works on, its pivot, gap, heap or stage. A marker is a step that changes
// and counts nothing (Step::Kind::kMarker, with the kind in `value`); the figures go in `at`,
// `other` and `old` as each kind says. Only a watched run makes them.
enum class Marker : int32_t {
  // Pass `at` begins (counted from 1), or an odd/even phase of Oet-Sort (see kPhase).
  kPass,
  // Positions at..other hold their final values (none when at > other).
  kFinal,
  // Positions at..other are in order among themselves so far, not yet final.
  kOrdered,
  // Shaker-Sort's bounds: the sweep goes over at..other, upwards when `old` is 1, downwards when
  // it is -1.
  kBounds,
  // The gap `at` of Shell- and Comb-Sort from now on.
  kGap,
  // Binary Insert-Sort's search interval at..other for the value in hand (empty when at > other).
  kSearch,
  // A call of a recursive procedure begins: its range at..other and a third figure in `old`
  // (B-Sort's pivot, Bitonic-Sort's direction 1 ascending or 0 descending, Oet-Sort's level), or
  // Step::kNone. The step's `line` is the line of the procedure's head in the pseudo-code.
  kCall,
  // The innermost call begun and not yet returned returns.
  kReturn,
  // The value `at` a partition splits at, until the next call.
  kPivot,
  // The heap occupies at..other; `old` is 0 while it is being built, 1 once it is whole and the
  // sorting takes values off it.
  kHeap,
  // A stage of Bitonic-Sort: blocks of `at` positions are merged.
  kStage,
  // Oet-Sort's phase `at` (counted from 1) compares the pairs starting at odd positions when
  // `old` is 1, at even ones when it is 0.
  kPhase,
  // The algorithm's variable numbered `at` (its place in the pseudo-code's list of variables)
  // holds `other` from here on.
  kVariable,
  // The algorithm passed a yield point: only a recorded run (RecordRun) tells it.
  kYieldPoint,
  // An event of the algorithm's that a watcher may stop at: `at` holds its Event.
  kEvent,
  // Positions at..other were written with Bitonic-Sort's padding value directly, as no element
  // operation writes: a watcher's copy of the values takes it in.
  kPadding,
};

// The events an algorithm tells with Marker::kEvent, each where it has them.
enum class Event : int32_t {
  // A pass (or double pass, or odd/even phase) has ended.
  kPassDone,
  // A new gap is chosen (Shell-, Comb-Sort).
  kNewGap,
  // A value stands at its final place after a partition (B-Sort), or a partition is done.
  kPivotPlaced,
  kPartitionDone,
  // The heap is built; a value was taken off it to the sorted end.
  kHeapBuilt,
  kTakenOff,
  // A range and each of its thirds are done (Stooge-Sort).
  kRangeDone,
  kThirdDone,
  // A stage of the network is done (Bitonic-Sort).
  kStageDone,
};
